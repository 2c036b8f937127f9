// The window thread and the library's windows: start, the windows it creates, show, hide, size
// and delete, the end of the thread with its last window and its restart.
#include "window_mode_fixture.h"

#include "scene/module.h"
#include "template_writer.h"

#include <cstring>
#include <string>

namespace {

int countBoxes(const std::vector<ShownBox> &shown, const std::string &text) {
    int count = 0;
    for (const ShownBox &box : shown) {
        count += box.text == text ? 1 : 0;
    }
    return count;
}

const char notInitialized[] = "Dizivava Window is not initialized!";

} // namespace

TEST_F(WindowModeTest, TheFirstWindowStartsTheThreadAndTheSecondUsesIt) {
    cWind *first = window("first");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(windowModeFlag);
    ASSERT_TRUE(IsWindow(threadWindow));
    EXPECT_EQ(FindWindowA("DummyThread", "Dummy"), threadWindow);
    EXPECT_FALSE(IsWindowVisible(threadWindow));
    ASSERT_TRUE(IsWindow(first->hwnd));
    EXPECT_FALSE(IsWindowVisible(first->hwnd)) << "created hidden";
    EXPECT_EQ(first->visible, 0);
    EXPECT_EQ(first->right - first->left, 200);
    EXPECT_EQ(first->bottom - first->top, 100);
    const DWORD thread = GetWindowThreadProcessId(threadWindow, nullptr);
    EXPECT_NE(thread, GetCurrentThreadId());
    cWind *second = window("second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetWindowThreadProcessId(second->hwnd, nullptr), thread);
    WNDCLASSA sceneClass = {};
    EXPECT_TRUE(GetClassInfoA(libraryModule, "Dizivava", &sceneClass)) << "names compare without case";
    EXPECT_EQ(sceneClass.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_OWNDC));
    EXPECT_NE(sceneClass.hIcon, nullptr);
    EXPECT_TRUE(boxes().empty());
}

// Each build loads its own module for its resources.
TEST_F(WindowModeTest, TheModuleIsTheBuildThatRuns) {
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(libraryModule, GetModuleHandleA("Ruzizuzi20d.dll"));
}

TEST_F(WindowModeTest, ShowTwiceShowsOnceAndAHiddenWindowKeepsItsSize) {
    cWind *made = window();
    ASSERT_NE(made, nullptr);
    swSizeWind(made, 50, 60, 300, 150);
    RECT rect;
    GetWindowRect(made->hwnd, &rect);
    EXPECT_EQ(rect.right - rect.left, 200) << "a hidden window is not sized";
    const int presented = dzhostPresentCount(made->hwnd);
    swShowWind(made);
    EXPECT_TRUE(IsWindowVisible(made->hwnd));
    EXPECT_EQ(made->visible, 1);
    const int afterFirst = dzhostPresentCount(made->hwnd);
    EXPECT_GT(afterFirst, presented) << "painted at once";
    swShowWind(made);
    EXPECT_EQ(dzhostPresentCount(made->hwnd), afterFirst);
    swSizeWind(made, 50, 60, 300, 150);
    GetWindowRect(made->hwnd, &rect);
    EXPECT_EQ(rect.left, 50);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(made->right - made->left, 200) << "the object keeps the rectangle asked for";
    swHideWind(made);
    EXPECT_FALSE(IsWindowVisible(made->hwnd));
    EXPECT_EQ(made->visible, 0);
}

TEST_F(WindowModeTest, CallsBeforeTheFirstWindowShowTheNotInitializedBox) {
    swShowWind(nullptr);
    swHideWind(nullptr);
    swSizeWind(nullptr, 0, 0, 1, 1);
    swDeleteWind(nullptr);
    EXPECT_EQ(swCreateScene(nullptr), nullptr);
    EXPECT_EQ(swEventExists(0), 0);
    EXPECT_EQ(swGetEvent(0), nullptr);
    eventRecord.x = 17;
    EventRecord record = {};
    swWaitForEvent(&record, 1, 0);
    EXPECT_EQ(record.x, 17) << "the record as it is, at once";
    EXPECT_EQ(countBoxes(boxes(), notInitialized), 8);
    EXPECT_EQ(boxes()[0].caption, "Dizivava Error Message");
    EXPECT_EQ(boxes()[0].style, static_cast<UINT>(MB_SETFOREGROUND));
    EXPECT_FALSE(windowModeFlag);
}

TEST_F(WindowModeTest, ANullWindowGetsNoSceneAndChangesNothing) {
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(swCreateScene(nullptr), nullptr);
    EXPECT_EQ(countBoxes(boxes(), notInitialized), 1);
    swShowWind(nullptr);
    swHideWind(nullptr);
    swSizeWind(nullptr, 0, 0, 10, 10);
    swDeleteWind(nullptr);
    EXPECT_TRUE(windowThreadRunning());
}

TEST_F(WindowModeTest, ATitleIsCutTo63Characters) {
    const std::string longTitle(100, 't');
    cWind *made = window(longTitle.c_str());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::strlen(made->title), 63u);
    char shown[128] = {};
    GetWindowTextA(made->hwnd, shown, sizeof shown);
    EXPECT_EQ(std::string(shown), std::string(63, 't'));
}

TEST_F(WindowModeTest, AWindowThatCannotBeCreatedGivesNull) {
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(swCreateWind("child", 10, 10, 0, 0, WS_CHILD), nullptr);
    EXPECT_EQ(countBoxes(boxes(), "swCreateWind: Window creation failed!"), 1);
    EXPECT_EQ(windowBeingCreated, nullptr);
}

// A thread that fails before it is ready (here its thread window refuses to be created) does not
// leave swCreateWind waiting; the mode stays off and a later call starts a thread that works.
TEST_F(WindowModeTest, AThreadThatFailsBeforeItIsReadyGivesNull) {
    WNDCLASSA refusing = {};
    refusing.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        return message == WM_CREATE ? -1 : DefWindowProcA(window, message, wParam, lParam);
    };
    refusing.lpszClassName = "DummyThread";
    UnregisterClassA("DummyThread", libraryModule); // left by an earlier thread of the process
    ASSERT_NE(RegisterClassA(&refusing), 0);
    EXPECT_EQ(swCreateWind("never", 10, 10, 0, 0, 0), nullptr);
    EXPECT_EQ(countBoxes(boxes(), notInitialized), 1);
    EXPECT_FALSE(windowModeFlag);
    ASSERT_TRUE(UnregisterClassA("DummyThread", nullptr));
    EXPECT_NE(window(), nullptr);
}

// Closing one window leaves the others running; the last one ends the thread, after which the
// marshalled calls do nothing and return 0, and a new window starts a new thread.
TEST_F(WindowModeTest, TheThreadEndsWithItsLastSceneWindowAndStartsAgain) {
    cWind *first = nullptr;
    cScene *firstScene = shownScene(first);
    ASSERT_NE(firstScene, nullptr);
    cWind *second = window("second");
    cScene *secondScene = swCreateScene(second);
    ASSERT_NE(secondScene, nullptr);
    const HWND oldThreadWindow = threadWindow;
    dzhostInjectClose(first->hwnd); // as the user closes it
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(first->hwnd); }));
    EXPECT_TRUE(windowThreadRunning());
    EXPECT_EQ(smGetHWND(secondScene), second->hwnd) << "the other window still answers";
    smCurrentScene(secondScene);
    EXPECT_EQ(smDrawMode(VX_LINE), 1);
    swDeleteWind(second);
    EXPECT_FALSE(windowThreadRunning());
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(oldThreadWindow); }));
    EXPECT_TRUE(windowModeFlag) << "the mode stays on";
    EXPECT_EQ(smDrawMode(VX_FILL), 0) << "no thread, no effect";
    EXPECT_EQ(swEventExists(0), 0);
    cWind *third = window("third");
    ASSERT_NE(third, nullptr);
    EXPECT_NE(threadWindow, oldThreadWindow);
    cScene *thirdScene = swCreateScene(third);
    ASSERT_NE(thirdScene, nullptr);
    EXPECT_EQ(smDrawMode(VX_LINE), 1);
    EXPECT_EQ(thirdScene->drawMode, VX_LINE);
}

// Until a scene is current the loop discards what it takes: input goes nowhere and a paint
// validates its window instead of coming back; marshalled calls run all the same.
TEST_F(WindowModeTest, MessagesBeforeASceneAreDiscarded) {
    cWind *first = window();
    ASSERT_NE(first, nullptr);
    swShowWind(first);
    EXPECT_TRUE(IsWindowVisible(first->hwnd));
    // A paint comes after the input before it: once it is validated, the click is gone.
    click(first->hwnd, WM_LBUTTONDOWN, WM_LBUTTONUP, 5, 5);
    InvalidateRect(first->hwnd, nullptr, TRUE);
    ASSERT_TRUE(waitUntil([&] { return !GetUpdateRect(first->hwnd, nullptr, FALSE); }));
    cScene *scene = swCreateScene(first);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(swEventExists(0), 0) << "the click before the scene is not queued";
    // With a scene current, a paint of a window without one validates it too.
    cWind *bare = window("bare");
    swShowWind(bare);
    InvalidateRect(bare->hwnd, nullptr, TRUE);
    ASSERT_TRUE(waitUntil([&] { return !GetUpdateRect(bare->hwnd, nullptr, FALSE); }));
}

// The console window is the top-level window of the NT family's console class whose title is
// the console title; without one it stays null.
TEST_F(WindowModeTest, TheConsoleWindowIsFoundByItsClassAndTitle) {
    WNDCLASSA consoleClass = {};
    consoleClass.lpfnWndProc = DefWindowProcA;
    consoleClass.lpszClassName = "ConsoleWindowClass";
    RegisterClassA(&consoleClass);
    char title[256] = {};
    GetConsoleTitleA(title, sizeof title);
    HWND console = CreateWindowExA(0, "ConsoleWindowClass", title, WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                                   nullptr, nullptr, nullptr);
    ASSERT_NE(console, nullptr);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(platform, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_EQ(consoleWindow, console);
    DestroyWindow(console);
}

// A new window right after the last one went starts a new thread, however close the two are.
TEST_F(WindowModeTest, ThreadsFollowEachOtherAtOnce) {
    for (int round = 0; round < 20; ++round) {
        cWind *made = swCreateWind("round", 50, 50, 0, 0, WS_OVERLAPPEDWINDOW);
        ASSERT_NE(made, nullptr) << "round " << round;
        cScene *scene = swCreateScene(made);
        ASSERT_NE(scene, nullptr) << "round " << round;
        EXPECT_EQ(smGetHWND(scene), made->hwnd);
        swDeleteWind(made);
        EXPECT_FALSE(windowThreadRunning());
    }
    EXPECT_TRUE(boxes().empty());
}

namespace {

std::atomic<int> dialogCommand{0};

INT_PTR CALLBACK recordingDialog(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) {
        dialogCommand = LOWORD(wParam);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

// Makes a modeless dialog owned by the scene's window when first drawn, so on the window thread.
struct DialogMaker : cNode {
    DialogMaker(LPCDLGTEMPLATEA dialogTemplate, HWND owner)
        : cNode(1003), dialogTemplate(dialogTemplate), owner(owner) {}
    void draw() override {
        if (dialog == nullptr) {
            dialog = CreateDialogIndirectParamA(nullptr, dialogTemplate, owner, recordingDialog, 0);
        }
    }
    LPCDLGTEMPLATEA dialogTemplate;
    HWND owner;
    std::atomic<HWND> dialog{nullptr};
};

} // namespace

// The current scene's light dialog, then its view dialog, take their keyboard messages before the
// loop translates and dispatches them: Escape in the dialog is its Cancel button.
TEST_F(WindowModeTest, TheSceneDialogsTakeTheirKeysFirst) {
    cWind *made = nullptr;
    cScene *scene = shownScene(made);
    ASSERT_NE(scene, nullptr);
    TemplateWriter writer(WS_POPUP | WS_VISIBLE, 0, 0, 100, 40, "dialog", "", 0, 1);
    writer.item(0x0080, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 5, 5, 40, 14);
    auto *maker = new DialogMaker(writer.get(), made->hwnd);
    smAddNode(maker);
    smRefreshScene(scene);
    const HWND dialog = maker->dialog;
    ASSERT_NE(dialog, nullptr);
    for (HWND cScene::*field : {&cScene::lightDialog, &cScene::viewDialog}) {
        scene->lightDialog = scene->viewDialog = nullptr;
        scene->*field = dialog;
        dialogCommand = 0;
        type(dialog, VK_ESCAPE);
        EXPECT_TRUE(waitUntil([] { return dialogCommand == IDCANCEL; }));
    }
    scene->lightDialog = scene->viewDialog = nullptr;
    dialogCommand = 0;
    type(dialog, VK_ESCAPE);
    settle();
    EXPECT_EQ(dialogCommand, 0) << "a dialog that is not the scene's gets its keys as any window";
}
