/* scene_window.h — what the library's example programs share: windows whose messages go to the
 * library's handlers, so that the user can navigate each scene with mouse and keys and open its
 * scene menu, and, headless, the picture written to a BMP file once every window has painted.
 *
 * An example describes itself in a SceneExample record (its name, its windows, the function that
 * builds a window's scene) and hands it to runSceneExample from main. The window procedure below
 * is what an application of the embedded mode writes: WM_CREATE to seOnCreate, then the scene is
 * built; WM_PAINT to seOnPaint; the input and window messages to the other se… handlers;
 * WM_DESTROY to seOnDestroy, which takes the scene down and ends the message loop.
 *
 * Included by one source file of each program (the functions are static inline).
 */
#ifndef SCENE_WINDOW_H
#define SCENE_WINDOW_H

#include <Dizivava.h>

#include "window_picture.h"

#define SCENE_WINDOWS_MAX 4

typedef struct SceneExample {
    const char *name;  /* the program's name: its picture is "<name>.bmp" unless argv[1] names one */
    const char *title; /* the windows' title and the scenes' name */
    int width, height; /* each window's size */
    int windows;       /* how many windows, side by side: 1 … SCENE_WINDOWS_MAX (0 counts as 1) */
    /* Builds the scene of window `index`; it is the current scene when this is called. */
    void (*buildScene)(HWND window, int index);
    /* Optional: sees every message before the library; returns TRUE when it took it (*result). */
    BOOL (*onMessage)(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result);
} SceneExample;

/* A point or direction for the node functions. */
static inline Vec3 vec3(float x, float y, float z) {
    Vec3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

static struct {
    const SceneExample *example;
    const char *picturePath;
    HWND windows[SCENE_WINDOWS_MAX];
    int created;
    int painted; /* one bit per window that has painted */
    int written; /* the picture is written (headless) */
    int failed;
} sceneRun;

static inline int sceneWindowCount(void) {
    const int windows = sceneRun.example->windows;
    return windows < 1 ? 1 : windows > SCENE_WINDOWS_MAX ? SCENE_WINDOWS_MAX : windows;
}

/* Hands the messages the library handles to its se… handlers. Returns TRUE when it took one. */
static inline BOOL forwardToScene(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) {
    switch (message) {
    case WM_SIZE:
        *result = seOnSize(window);
        return TRUE;
    case WM_MOVE:
        *result = seOnMove(window);
        return TRUE;
    case WM_ERASEBKGND:
        *result = seOnEraseBkgnd(window);
        return TRUE;
    case WM_KEYDOWN:
        *result = seOnKeyDown(window, wParam, lParam);
        return TRUE;
    case WM_KEYUP:
        *result = seOnKeyUp(window, wParam, lParam);
        return TRUE;
    case WM_CHAR:
        *result = seOnChar(window, wParam, lParam);
        return TRUE;
    case WM_LBUTTONDOWN:
        *result = seOnLButtonDown(window, wParam, lParam);
        return TRUE;
    case WM_LBUTTONUP:
        *result = seOnLButtonUp(window, wParam, lParam);
        return TRUE;
    case WM_MBUTTONDOWN:
        *result = seOnMButtonDown(window, wParam, lParam);
        return TRUE;
    case WM_RBUTTONDOWN:
        *result = seOnRButtonDown(window, wParam, lParam);
        return TRUE;
    case WM_MOUSEMOVE:
        *result = seOnMouseMove(window, wParam, lParam);
        return TRUE;
    case WM_COMMAND: /* the scene menu's commands */
        *result = seOnCommand(window, wParam, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

/* Headless: the windows' pictures side by side in one file, then every window closed, as a person
 * would. */
static inline void writeScenePicture(void) {
    int i;
    if (!isHeadless()) {
        return;
    }
    if (writeWindowsPicture(sceneRun.windows, sceneWindowCount(), sceneRun.picturePath)) {
        printf("%s: wrote %s\n", sceneRun.example->name, sceneRun.picturePath);
    } else {
        fprintf(stderr, "%s: writing the picture failed\n", sceneRun.example->name);
        sceneRun.failed = 1;
    }
    for (i = 0; i < sceneWindowCount(); ++i) {
        PostMessageA(sceneRun.windows[i], WM_CLOSE, 0, 0);
    }
}

static inline int sceneWindowIndex(HWND window) {
    int i;
    for (i = 0; i < sceneRun.created; ++i) {
        if (sceneRun.windows[i] == window) {
            return i;
        }
    }
    return -1;
}

static LRESULT CALLBACK sceneWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    int index;

    if (sceneRun.example->onMessage &&
        sceneRun.example->onMessage(window, message, wParam, lParam, &result)) {
        return result;
    }
    switch (message) {
    case WM_CREATE:
        if (seOnCreate(window, sceneRun.example->title) == NULL) {
            fprintf(stderr, "%s: seOnCreate failed\n", sceneRun.example->name);
            sceneRun.failed = 1;
            return -1;
        }
        index = sceneRun.created++;
        sceneRun.windows[index] = window;
        sceneRun.example->buildScene(window, index);
        return 0;
    case WM_PAINT:
        seOnPaint(window);
        index = sceneWindowIndex(window);
        if (index >= 0) {
            sceneRun.painted |= 1 << index;
        }
        if (!sceneRun.written && sceneRun.painted == (1 << sceneWindowCount()) - 1) {
            sceneRun.written = 1;
            writeScenePicture();
        }
        return 0;
    case WM_CLOSE: {
        /* One window closed ends the program: every window goes. */
        int i;
        for (i = 0; i < sceneRun.created; ++i) {
            if (IsWindow(sceneRun.windows[i])) {
                DestroyWindow(sceneRun.windows[i]);
            }
        }
        return 0;
    }
    case WM_DESTROY:
        seOnDestroy(window);
        return 0;
    default:
        if (forwardToScene(window, message, wParam, lParam, &result)) {
            return result;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

/* Opens the example's windows side by side and runs the message loop until they are closed.
 * Returns the program's exit code: 0, or 1 after naming the step that failed. */
static inline int runSceneExample(const SceneExample *example, int argc, char **argv) {
    static char defaultPath[260];
    WNDCLASSA windowClass;
    MSG message;
    int i;

    setvbuf(stdout, NULL, _IOLBF, 0); /* what the program reports shows at once, line by line */
    sceneRun.example = example;
    snprintf(defaultPath, sizeof defaultPath, "%s.bmp", example->name);
    sceneRun.picturePath = argc > 1 ? argv[1] : defaultPath;

    memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = sceneWindowProcedure;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.lpszClassName = example->name;
    if (RegisterClassA(&windowClass) == 0) {
        fprintf(stderr, "%s: RegisterClassA failed\n", example->name);
        return 1;
    }
    for (i = 0; i < sceneWindowCount(); ++i) {
        if (CreateWindowExA(0, example->name, example->title, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            40 + i * (example->width + 20), 40, example->width, example->height, NULL, NULL,
                            NULL, NULL) == NULL) {
            fprintf(stderr, "%s: CreateWindowExA failed\n", example->name);
            return 1;
        }
    }
    if (!isHeadless()) {
        printf("%s: close the window to end\n", example->name);
    }
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return sceneRun.failed;
}

#endif /* SCENE_WINDOW_H */
