// The window thread: its start, its two window classes and hidden thread window, and its
// message loop. Every marshalled call reaches the thread window as a sent message, which the
// host runs inside the loop's wait for the next message.
#include "windowmode/thread.h"

#include "interaction/scene_dialogs.h"
#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/error_box.h"
#include "scene/guard.h"
#include "scene/module.h"
#include "scene/window_mode.h"
#include "windowmode/cwind_wm_user.h"
#include "windowmode/event_wait.h"

#include <algorithm>
#include <atomic>
#include <vector>

HANDLE windowEvent = nullptr;
HWND consoleWindow = nullptr;
DWORD platform = 0;
cWind *windowBeingCreated = nullptr;

namespace {

constexpr WORD iconId = 101;

// How the start of the latest thread went: a starting thread waits until it is no longer pending.
enum class Start { pending, ready, failed };
std::atomic<Start> startState{Start::pending};
// Set when the latest thread is ready, cleared when its last scene window goes (by that thread).
std::atomic<bool> threadRunning{false};
// The scene windows of this thread. An ending thread and its successor may overlap for a moment.
thread_local std::vector<HWND> sceneWindows;

void registerWindowClass(const char *name, UINT style) {
    WNDCLASSA windowClass = {};
    windowClass.style = style;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = libraryModule;
    windowClass.hIcon = LoadIconA(libraryModule, MAKEINTRESOURCE(iconId));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = name;
    // A class left from an earlier thread of the process is still registered and serves again.
    if (RegisterClassA(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        showErrorBox("RegisterWinClass failed");
    }
}

// Translates and dispatches until the thread's last scene window is gone. The previous
// dispatched message tells a key press without a character from one with a character.
void runMessageLoop() {
    MSG message;
    UINT previous = 0;
    for (;;) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == -1) {
            return;
        }
        if (got == 0) {
            // Destroying one scene window posts the quit message; the others keep the thread.
            if (sceneWindows.empty()) {
                return;
            }
            continue;
        }
        if (CURRENT_SCENE == nullptr) {
            // Discarded; a discarded paint would come back at once while its window is invalid.
            if (message.message == WM_PAINT) {
                ValidateRect(message.hwnd, nullptr);
            }
            continue;
        }
        // The modeless light and view dialogs of the current scene take their keyboard first.
        if (passToSceneDialogs(CURRENT_SCENE, message)) {
            continue;
        }
        if (previous == WM_KEYDOWN && message.message != WM_CHAR) {
            noteKeyWithoutCharacter();
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
        previous = message.message;
    }
}

void windowThread(void *) {
    registerWindowClass("DummyThread", CS_HREDRAW | CS_VREDRAW);
    registerWindowClass("DIZIVAVA", CS_HREDRAW | CS_VREDRAW | CS_OWNDC);
    HWND hDummy = CreateWindowExA(0, "DummyThread", "Dummy", WS_OVERLAPPEDWINDOW, 20, 100, 300, 300, nullptr,
                                  nullptr, libraryModule, nullptr);
    DZ_ASSERT(hDummy != NULL);
    threadWindow = hDummy;
    if (hDummy == nullptr) {
        startState = Start::failed;
        SetEvent(windowEvent);
        return;
    }
    CURRENT_SCENE = nullptr;
    threadRunning = true;
    startState = Start::ready;
    SetEvent(windowEvent);
    runMessageLoop();
}

} // namespace

bool windowThreadRunning() {
    return threadRunning;
}

bool startWindowThread() {
    return guarded("InitThread", [] {
        takeLibraryModule();
        char title[256] = {};
        GetConsoleTitleA(title, sizeof title);
        OSVERSIONINFOA version = {};
        version.dwOSVersionInfoSize = sizeof version;
        GetVersionExA(&version);
        platform = version.dwPlatformId;
        consoleWindow = FindWindowA(platform == VER_PLATFORM_WIN32_NT ? "ConsoleWindowClass" : "tty", title);
        if (windowEvent == nullptr) {
            windowEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        }
        startState = Start::pending;
        if (windowEvent == nullptr || _beginthread(windowThread, 0, nullptr) == static_cast<uintptr_t>(-1)) {
            return false;
        }
        // A signal left from an earlier thread's end wakes this wait too; the state tells.
        while (startState == Start::pending) {
            WaitForSingleObject(windowEvent, INFINITE);
        }
        if (startState == Start::failed) {
            return false;
        }
        windowModeFlag = 1;
        return true;
    });
}

void showNotInitialized() {
    showErrorBox("Dizivava Window is not initialized!");
}

void sceneWindowCreated(HWND window) {
    sceneWindows.push_back(window);
}

void sceneWindowDestroyed(HWND window) {
    const auto found = std::find(sceneWindows.begin(), sceneWindows.end(), window);
    if (found == sceneWindows.end()) {
        return;
    }
    sceneWindows.erase(found);
    if (sceneWindows.empty()) {
        // The thread ends: from here on a swCreateWind starts a new one, and a waiting program
        // is released.
        threadRunning = false;
        releaseProgramAtThreadEnd();
        PostQuitMessage(0);
    }
}
