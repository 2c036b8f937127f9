/* app.c — a program built against an installed host, the way an application outside this
 * repository builds: `cc app.c $(pkg-config --cflags --libs dzhost)`, plain C99.
 *
 * It uses a few kernel calls (global memory, events) and a window with a posted-message loop,
 * and prints "dzhost install: ok" when every result was the expected one.
 */
#include <windows.h>

#include <stdio.h>
#include <string.h>

/* A private message number above WM_APP, posted by windowAndMessages and counted by procedure. */
#define WM_APP_STEP (WM_APP + 7)
#define STEPS 3

/* Counts the WM_APP_STEP messages dispatched to procedure. The counter starts at 0 as a static. */
static int steps;
/* Each failed expectation increments this counter, and main turns any nonzero value into exit
   status 1. */
static int failures;

/* Prints the name of a failed check but keeps running, so one run reports every failure. */
static void expect(int condition, const char *what) {
    if (!condition) {
        printf("dzhost install: failed: %s\n", what);
        ++failures;
    }
}

static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_APP_STEP:
        ++steps;
        /* Posts are expected to arrive in posting order. The n-th message must therefore carry
           wParam n and lParam 10 × n; for example, the second carries 2 and 20. */
        expect(wParam == (WPARAM)steps && lParam == (LPARAM)(10 * steps), "posted parameters");
        /* After the third step the window destroys itself, which sends WM_DESTROY and ends the
           message loop. */
        if (steps == STEPS) {
            DestroyWindow(window);
        }
        return 0;
    case WM_DESTROY:
        /* PostQuitMessage(42) makes GetMessageA return 0 with a WM_QUIT message whose wParam is
           42, which windowAndMessages checks. */
        PostQuitMessage(42);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

static void globalMemory(void) {
    /* GHND allocates moveable memory that is zero-initialised, so all 64 bytes must read as zero
       once the block is locked. */
    HGLOBAL block = GlobalAlloc(GHND, 64);
    unsigned char *bytes;
    int i, zero = 1;

    expect(block != NULL, "GlobalAlloc");
    if (block == NULL) {
        return;
    }
    expect(GlobalSize(block) == 64, "GlobalSize");
    bytes = (unsigned char *)GlobalLock(block);
    expect(bytes != NULL, "GlobalLock");
    if (bytes != NULL) {
        for (i = 0; i < 64; ++i) {
            zero = zero && bytes[i] == 0;
        }
        expect(zero, "GHND zeroes the block");
        /* Writing 0xAB after the check exercises write access through the lock before the block is
           unlocked and freed. */
        memset(bytes, 0xAB, 64);
        GlobalUnlock(block);
    }
    /* GlobalFree returns NULL on success and the handle on failure. */
    expect(GlobalFree(block) == NULL, "GlobalFree");
}

static void events(void) {
    /* The event is auto-reset (second argument FALSE) and starts unsignalled (third argument
       FALSE). */
    HANDLE event = CreateEventA(NULL, FALSE, FALSE, NULL);

    expect(event != NULL, "CreateEventA");
    if (event == NULL) {
        return;
    }
    /* A zero timeout only polls the event, so an unset event reports WAIT_TIMEOUT at once. */
    expect(WaitForSingleObject(event, 0) == WAIT_TIMEOUT, "an unset event times out");
    expect(SetEvent(event), "SetEvent");
    expect(WaitForSingleObject(event, 0) == WAIT_OBJECT_0, "a set event is signalled");
    /* A successful wait on an auto-reset event resets it, so the next poll times out again. */
    expect(WaitForSingleObject(event, 0) == WAIT_TIMEOUT, "an auto-reset event resets");
    expect(CloseHandle(event), "CloseHandle");
}

static void windowAndMessages(void) {
    WNDCLASSA windowClass;
    HWND handle;
    MSG message;
    BOOL got;
    int i;

    /* The class is zeroed so that only the procedure and name are set. No style, icon, cursor or
       brush is needed for a window that is never shown. */
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = "InstallCheck";
    expect(RegisterClassA(&windowClass) != 0, "RegisterClassA");
    /* Without WS_VISIBLE the window is never shown; it exists only as a target for posted
       messages. */
    handle = CreateWindowExA(0, "InstallCheck", "install check", WS_OVERLAPPEDWINDOW, 0, 0, 64, 48, NULL, NULL,
                             NULL, NULL);
    expect(handle != NULL, "CreateWindowExA");
    if (handle == NULL) {
        return;
    }
    /* All three messages are queued before the loop starts, so the loop must deliver them in order
       from the queue. */
    for (i = 1; i <= STEPS; ++i) {
        expect(PostMessageA(handle, WM_APP_STEP, (WPARAM)i, (LPARAM)(10 * i)), "PostMessageA");
    }
    /* GetMessageA returns 0 for WM_QUIT and -1 on error. The loop stops on either, and the check
       below tells the two apart. */
    while ((got = GetMessageA(&message, NULL, 0, 0)) > 0) {
        DispatchMessageA(&message);
    }
    expect(got == 0, "GetMessageA ends with WM_QUIT");
    /* After the loop, message still holds the WM_QUIT that ended it. */
    expect(message.message == WM_QUIT && message.wParam == 42, "the exit code of PostQuitMessage");
    expect(steps == STEPS, "every posted message dispatched");
    /* procedure destroyed the window on the last step, so the handle must no longer be valid. */
    expect(!IsWindow(handle), "DestroyWindow");
}

int main(void) {
    globalMemory();
    events();
    windowAndMessages();
    /* Any failed check gives exit status 1 and no success line, so the build script can test
       either one. */
    if (failures != 0) {
        return 1;
    }
    puts("dzhost install: ok");
    return 0;
}
