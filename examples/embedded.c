/* embedded.c — a Dizivava scene in the embedded mode: the application owns its window and its
 * message loop and hands the window's messages to the library.
 *
 * The window procedure forwards WM_CREATE to seOnCreate, which puts a scene on the window, and
 * WM_DESTROY to seOnDestroy, which destroys the scene and ends the message loop. Between the
 * two the program builds a small node tree in the scene. Headless, the program closes its
 * window itself once it is built; on a real display it waits for the window to be closed.
 *
 * Prints "embedded: ok" and exits 0 when the scene was made and taken down as expected.
 */
#include <Dizivava.h>
#include <host_test.h>

#include <stdio.h>
#include <string.h>

static struct {
    cScene *scene;
    int destroyResult;
    int failures;
} run = {NULL, -1, 0};

static void check(int condition, const char *what) {
    if (!condition) {
        printf("embedded: %s failed\n", what);
        ++run.failures;
    }
}

static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        run.scene = seOnCreate(window, "Embedded example");
        return run.scene ? 0 : -1;
    case WM_DESTROY:
        run.destroyResult = seOnDestroy(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

/* A group with a nested group inside it, closed again. */
static void buildScene(void) {
    cNode *outer = snGroup();
    cNode *inner = snGroup();
    check(outer != NULL && inner != NULL, "snGroup");
    check(smGroupEnd() == outer, "closing the inner group");
    smGroupEnd();
    check(smGetHWND(run.scene) != NULL, "smGetHWND");
    check(smGetHGLRC(run.scene) != NULL, "smGetHGLRC");
    check(smDelNode(outer) == NULL, "smDelNode of the only node");
}

int main(void) {
    WNDCLASSA windowClass;
    HWND window;
    MSG message;

    memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.lpszClassName = "EmbeddedScene";
    if (!RegisterClassA(&windowClass)) {
        puts("embedded: RegisterClassA failed");
        return 1;
    }
    window = CreateWindowExA(0, "EmbeddedScene", "Dizivava embedded", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, NULL, NULL, NULL, NULL);
    if (window == NULL || run.scene == NULL) {
        puts("embedded: no scene on the window");
        return 1;
    }
    check(smGetHWND(run.scene) == window, "the scene's window");
    buildScene();

    if (strcmp(dzhostDisplayName(), "headless") == 0) {
        PostMessageA(window, WM_CLOSE, 0, 0); /* nobody else can close a headless window */
    }
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    check(run.destroyResult == 0, "seOnDestroy");
    check(message.wParam == 0, "the quit code");
    if (run.failures != 0) {
        return 1;
    }
    puts("embedded: ok");
    return 0;
}
