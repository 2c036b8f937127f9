/* host_window.c — the host's window system from an application's side.
 *
 * Registers a window class, opens a visible 320×200 window titled "Dizivava host", posts itself
 * a few messages and runs the message loop, reporting on standard output what arrives:
 * WM_CREATE, WM_SIZE, the posted messages, WM_PAINT, WM_CLOSE, WM_DESTROY. It validates the
 * window on WM_PAINT (nothing is drawn yet). Headless it then closes itself, as a person would;
 * on a real display it waits for the window to be closed. `make demo` runs it until the
 * library draws its own picture.
 *
 * Exits 0 when everything expected arrived in order, 1 otherwise.
 */
#include <windows.h>
#include <host_test.h>

#include <stdio.h>
#include <string.h>

#define WIDTH 320
#define HEIGHT 200
#define POSTED_COUNT 3
#define WM_APP_GREETING (WM_APP + 1) /* posted POSTED_COUNT times, wParam 1, 2, 3 */

/* What the window has seen; checked when the loop ends. */
static struct {
    int created;
    int sizedRight;
    int posted;   /* WM_APP_GREETING messages, counted in order */
    int painted;  /* WM_PAINT messages */
    int postedBeforePaint;
    int closed;
    int destroyed;
    int failures;
} seen;

static int isHeadless(void) {
    return strcmp(dzhostDisplayName(), "headless") == 0;
}

static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const CREATESTRUCTA *create = (const CREATESTRUCTA *)lParam;
        printf("WM_CREATE    \"%s\" %dx%d\n", create->lpszName, create->cx, create->cy);
        seen.created = 1;
        return 0;
    }
    case WM_SIZE:
        printf("WM_SIZE      %ux%u\n", (unsigned)LOWORD(lParam), (unsigned)HIWORD(lParam));
        if (LOWORD(lParam) == WIDTH && HIWORD(lParam) == HEIGHT) {
            seen.sizedRight = 1;
        }
        return 0;
    case WM_APP_GREETING:
        printf("WM_APP+1     posted message %u of %d\n", (unsigned)wParam, POSTED_COUNT);
        if (wParam != (WPARAM)(seen.posted + 1)) {
            puts("             out of order");
            ++seen.failures;
        }
        ++seen.posted;
        return 0;
    case WM_PAINT: {
        RECT update;
        if (GetUpdateRect(window, &update, FALSE)) {
            printf("WM_PAINT     update (%ld,%ld)-(%ld,%ld)\n", (long)update.left, (long)update.top,
                   (long)update.right, (long)update.bottom);
        } else {
            puts("WM_PAINT     no update region");
        }
        if (seen.painted == 0) {
            seen.postedBeforePaint = seen.posted;
        }
        ++seen.painted;
        ValidateRect(window, NULL);
        if (isHeadless() && seen.painted == 1) {
            /* Nobody can close a headless window: close it the way a window manager would. */
            puts("             headless: closing the window");
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
        return 0;
    }
    case WM_CLOSE:
        puts("WM_CLOSE");
        seen.closed = 1;
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        puts("WM_DESTROY");
        seen.destroyed = 1;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

static void check(int condition, const char *what) {
    if (!condition) {
        printf("host_window: missing: %s\n", what);
        ++seen.failures;
    }
}

int main(void) {
    WNDCLASSA windowClass;
    HWND window;
    MSG message;
    BOOL got;
    int i;

    setvbuf(stdout, NULL, _IOLBF, 0);
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.lpszClassName = "DizivavaHostWindow";
    if (RegisterClassA(&windowClass) == 0) {
        puts("host_window: RegisterClassA failed");
        return 1;
    }

    window = CreateWindowExA(0, windowClass.lpszClassName, "Dizivava host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             100, 100, WIDTH, HEIGHT, NULL, NULL, NULL, NULL);
    if (window == NULL) {
        puts("host_window: CreateWindowExA failed");
        return 1;
    }
    printf("host_window: display %s\n", dzhostDisplayName());
    if (!isHeadless()) {
        puts("host_window: close the window to end");
    }

    for (i = 1; i <= POSTED_COUNT; ++i) {
        PostMessageA(window, WM_APP_GREETING, (WPARAM)i, 0);
    }

    while ((got = GetMessageA(&message, NULL, 0, 0)) != 0) {
        if (got == -1) {
            puts("host_window: GetMessageA failed");
            return 1;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    printf("WM_QUIT      exit code %d\n", (int)message.wParam);

    check(seen.created, "WM_CREATE");
    check(seen.sizedRight, "WM_SIZE 320x200");
    check(seen.posted == POSTED_COUNT, "the posted messages");
    check(seen.painted >= 1, "WM_PAINT");
    check(seen.postedBeforePaint == POSTED_COUNT, "posted messages before WM_PAINT");
    check(seen.closed, "WM_CLOSE");
    check(seen.destroyed, "WM_DESTROY");
    check(!IsWindow(window), "the window destroyed");
    if (seen.failures != 0) {
        return 1;
    }
    puts("host_window: all expected messages arrived");
    return (int)message.wParam;
}
