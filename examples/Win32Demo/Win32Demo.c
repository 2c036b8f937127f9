/* Win32Demo.c — Dizivava in a plain Win32 program: the embedded mode with a window procedure of
 * the application's own.
 *
 * The application registers its window class, creates the window and runs the message loop. Its
 * window procedure hands the window's messages to the library: WM_CREATE to seOnCreate, which
 * puts a scene on the window (the program then builds the scene), WM_PAINT to seOnPaint, the
 * size, move and erase messages and all mouse and key input to the matching se… handlers (they
 * navigate: drag with the left button to turn the scene, the middle button resets it, the right
 * button opens the scene menu), and WM_DESTROY to seOnDestroy, which destroys the scene and ends
 * the message loop. Headless the program writes its picture to Win32Demo.bmp and ends.
 */
#include <Dizivava.h>

#include "scene_window.h" /* vec3, and the headless picture of window_picture.h */

static const char *picturePath = "Win32Demo.bmp";

/* A table with a ball and a cone on it, seen slightly from above; a caption over the picture. */
static void buildScene(void) {
    int leg;

    snRotate(NULL, 20.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    snRotate(NULL, -30.0f, vec3(0.0f, 1.0f, 0.0f), 0.0f);
    snColorRGB(NULL, 0.6f, 0.4f, 0.2f); /* the table top and four legs */
    snBox(NULL, vec3(-1.5f, -0.1f, -1.0f), vec3(1.5f, 0.1f, 1.0f), VX_OUTSIDE);
    for (leg = 0; leg < 4; ++leg) {
        const float x = leg % 2 ? 1.3f : -1.3f, z = leg / 2 ? 0.8f : -0.8f;
        snBox(NULL, vec3(x - 0.1f, -1.3f, z - 0.1f), vec3(x + 0.1f, -0.1f, z + 0.1f), VX_OUTSIDE);
    }
    snPushMatrix(); /* a red ball */
    snTranslate(NULL, vec3(-0.6f, 0.55f, 0.0f));
    snColorRGB(NULL, 0.9f, 0.15f, 0.1f);
    snSphere(NULL, 0.45f, 32, 16, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();
    snPushMatrix(); /* a blue cone standing on the table */
    snTranslate(NULL, vec3(0.7f, 0.1f, 0.0f));
    snRotate(NULL, -90.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    snColorRGB(NULL, 0.2f, 0.35f, 0.95f);
    snCylinder(NULL, 1.0f, 0.4f, 0.0f, TRUE, FALSE, 32, 4, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();

    smRelToPos2D(FALSE);
    snPen2D(NULL, smCreatePen2D(1.0f, 1.0f, 1.0f, 1, PS_SOLID));
    snBackMode2D(NULL, TRANSPARENT);
    snText2D(NULL, "Win32 demo: drag to turn, right button for the menu", 8, 8);
}

static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (seOnCreate(window, "Win32 demo") == NULL) {
            return -1; /* the library has said why */
        }
        buildScene();
        return 0;
    case WM_PAINT:
        seOnPaint(window);
        if (!writePictureIfHeadless("Win32Demo", window, picturePath, writeWindowPicture)) {
            fprintf(stderr, "Win32Demo: writing the picture failed\n");
        }
        return 0;
    case WM_ERASEBKGND:
        return seOnEraseBkgnd(window);
    case WM_SIZE:
        return seOnSize(window);
    case WM_MOVE:
        return seOnMove(window);
    case WM_LBUTTONDOWN:
        return seOnLButtonDown(window, wParam, lParam);
    case WM_LBUTTONUP:
        return seOnLButtonUp(window, wParam, lParam);
    case WM_MBUTTONDOWN:
        return seOnMButtonDown(window, wParam, lParam);
    case WM_RBUTTONDOWN:
        return seOnRButtonDown(window, wParam, lParam);
    case WM_MOUSEMOVE:
        return seOnMouseMove(window, wParam, lParam);
    case WM_COMMAND: /* the scene menu's commands */
        return seOnCommand(window, wParam, lParam);
    case WM_KEYDOWN:
        return seOnKeyDown(window, wParam, lParam);
    case WM_KEYUP:
        return seOnKeyUp(window, wParam, lParam);
    case WM_CHAR:
        return seOnChar(window, wParam, lParam);
    case WM_DESTROY:
        seOnDestroy(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

int main(int argc, char **argv) {
    WNDCLASSA windowClass;
    MSG message;

    if (argc > 1) {
        picturePath = argv[1];
    }
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW; /* a window of its own DC, as OpenGL wants */
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.lpszClassName = "Win32Demo";
    if (RegisterClassA(&windowClass) == 0 ||
        CreateWindowExA(0, "Win32Demo", "Dizivava Win32 demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 480,
                        360, NULL, NULL, NULL, NULL) == NULL) {
        fprintf(stderr, "Win32Demo: the window could not be made\n");
        return 1;
    }
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return (int)message.wParam;
}
