// TrackPopupMenu: the responder chooses, the owner window hears of the choice.
#include "host_fixture.h"

#include <host_test.h>
#include <windows.h>

#include <vector>

namespace {

// 101 is checked and can be chosen. 102 is grayed and cannot.
const HOSTMENUITEM kShade[] = {
    {MF_STRING | MF_CHECKED, 101, "Smooth", nullptr}, {MF_STRING | MF_GRAYED, 102, "Flat", nullptr}, {}};
const HOSTMENUITEM kLocked[] = {{MF_STRING, 301, "Inside a grayed popup", nullptr}, {}};
// Index 2 is the Shade Mode popup, so command 101 lies one level below threeD_. The separator's id
// is 0.
const HOSTMENUITEM kThreeD[] = {{MF_STRING, 1, "Stop Motion", nullptr},
                                {MF_SEPARATOR, 0, nullptr, nullptr},
                                {MF_POPUP, 0, "Shade Mode", kShade},
                                {MF_POPUP | MF_GRAYED, 0, "Locked", kLocked},
                                {}};
// Command 2 belongs to the other bar popup, so it cannot be reached from threeD_.
const HOSTMENUITEM kTwoD[] = {{MF_STRING, 2, "Save As ", nullptr}, {}};
const HOSTMENUITEM kBar[] = {{MF_POPUP, 0, "3D", kThreeD}, {MF_POPUP, 0, "2D", kTwoD}, {}};
const HOSTMENURESOURCE kMenus[] = {{1, kBar}};
const HOSTRESOURCES kResources = {kMenus, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// What the popup responder was asked, and what it answers.
struct PopupScript {
    UINT answer = 0;
    bool destroyMenu = false; // the owner destroys the menu while it is open
    int asked = 0;
    HMENU menu = nullptr;
    UINT flags = 0;
    int x = 0;
    int y = 0;
    HWND owner = nullptr;
    int initMenuPopupsBeforeAsking = 0;
};

// Global because ownerProcedure has no context of its own. SetUp clears it for each test.
std::vector<MSG> initMenuPopups; // WM_INITMENUPOPUP as the owner received it

UINT answerPopup(void *context, HMENU menu, UINT flags, int x, int y, HWND owner) {
    auto *script = static_cast<PopupScript *>(context);
    ++script->asked;
    script->menu = menu;
    script->flags = flags;
    script->x = x;
    script->y = y;
    script->owner = owner;
    script->initMenuPopupsBeforeAsking = static_cast<int>(initMenuPopups.size());
    // Destroying the menu inside the callback checks how TrackPopupMenu behaves when its menu is
    // gone by the time the answer arrives.
    if (script->destroyMenu)
        DestroyMenu(menu);
    return script->answer;
}

LRESULT CALLBACK ownerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITMENUPOPUP)
        initMenuPopups.push_back(MSG{window, message, wParam, lParam, 0, {}});
    return DefWindowProcA(window, message, wParam, lParam);
}

class PopupMenuTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        initMenuPopups.clear();
        module_ = dzhostRegisterModule("PopupMenuTest.dll", &kResources);
        // threeD_ is the first popup of bar 1. Tests pass it to TrackPopupMenu.
        bar_ = LoadMenuA(module_, MAKEINTRESOURCE(1));
        ASSERT_NE(bar_, nullptr);
        threeD_ = GetSubMenu(bar_, 0);

        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = ownerProcedure;
        windowClass.lpszClassName = "PopupMenuOwner";
        // Registered in each test and unregistered in TearDown, so the next SetUp can register the
        // class again without this assertion failing.
        ASSERT_NE(RegisterClassA(&windowClass), 0);
        owner_ = CreateWindowExA(0, "PopupMenuOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(owner_, nullptr);

        DZHOSTRESPONDER responder = {};
        responder.context = &script_;
        responder.popupMenu = answerPopup;
        dzhostSetResponder(&responder);
    }
    void TearDown() override {
        // The responder goes first. The owner window is destroyed before its class is
        // unregistered.
        dzhostSetResponder(nullptr);
        DestroyWindow(owner_);
        UnregisterClassA("PopupMenuOwner", nullptr);
        DestroyMenu(bar_);
        dzhostUnregisterModule(module_);
        HostTest::TearDown();
    }

    // The commands waiting in the owner's queue, taken out.
    std::vector<MSG> takeCommands() {
        std::vector<MSG> commands;
        MSG message;
        // The WM_COMMAND-only range with PM_REMOVE drains the commands posted to the owner and
        // leaves other messages queued.
        while (PeekMessageA(&message, owner_, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            commands.push_back(message);
        return commands;
    }

    PopupScript script_;
    HMODULE module_ = nullptr;
    HMENU bar_ = nullptr;
    HMENU threeD_ = nullptr;
    HWND owner_ = nullptr;
};

TEST_F(PopupMenuTest, TheChosenCommandIsPostedToTheOwner) {
    script_.answer = 101; // inside the "Shade Mode" popup
    // TRUE means a command was chosen. The flags and the point reach the responder unchanged.
    EXPECT_EQ(TrackPopupMenu(threeD_, TPM_RIGHTBUTTON, 40, 50, 0, owner_, nullptr), TRUE);

    EXPECT_EQ(script_.asked, 1);
    EXPECT_EQ(script_.menu, threeD_);
    EXPECT_EQ(script_.flags, static_cast<UINT>(TPM_RIGHTBUTTON));
    EXPECT_EQ(script_.x, 40);
    EXPECT_EQ(script_.y, 50);
    EXPECT_EQ(script_.owner, owner_);

    std::vector<MSG> commands = takeCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].hwnd, owner_);
    // The chosen id is in the low word, with 0 in the high word and 0 for lParam.
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(101, 0));
    EXPECT_EQ(commands[0].lParam, 0);
}

TEST_F(PopupMenuTest, TheOwnerIsToldBeforeTheMenuOpensUnlessTPM_NONOTIFY) {
    TrackPopupMenu(threeD_, 0, 0, 0, 0, owner_, nullptr);
    // The owner had received one WM_INITMENUPOPUP before the responder was asked.
    EXPECT_EQ(script_.initMenuPopupsBeforeAsking, 1);
    ASSERT_EQ(initMenuPopups.size(), 1u);
    EXPECT_EQ(initMenuPopups[0].wParam, reinterpret_cast<WPARAM>(threeD_));

    // TPM_NONOTIFY skips the notification, so the count stays at 1.
    TrackPopupMenu(threeD_, TPM_NONOTIFY, 0, 0, 0, owner_, nullptr);
    EXPECT_EQ(initMenuPopups.size(), 1u);
}

TEST_F(PopupMenuTest, TPM_RETURNCMDReturnsTheCommandAndPostsNothing) {
    script_.answer = 1;
    // With TPM_RETURNCMD the chosen id is the return value, and nothing is posted.
    EXPECT_EQ(TrackPopupMenu(threeD_, TPM_RETURNCMD, 0, 0, 0, owner_, nullptr), 1);
    EXPECT_TRUE(takeCommands().empty());
}

// Any answer the opened menu cannot yield counts as 0: both return forms report a dismissal, and
// nothing is posted.
TEST_F(PopupMenuTest, AnswersTheMenuDoesNotOfferAreDismissals) {
    struct Case {
        UINT answer;
        const char *why;
    } cases[] = {{0, "dismissed"},
                 {999, "no such command"},
                 {2, "in another popup"},
                 {102, "grayed"},
                 {301, "in a grayed popup"}};
    for (const Case &c : cases) {
        script_.answer = c.answer;
        EXPECT_EQ(TrackPopupMenu(threeD_, 0, 0, 0, 0, owner_, nullptr), FALSE) << c.why;
        EXPECT_EQ(TrackPopupMenu(threeD_, TPM_RETURNCMD, 0, 0, 0, owner_, nullptr), 0) << c.why;
        EXPECT_TRUE(takeCommands().empty()) << c.why;
    }
}

TEST_F(PopupMenuTest, AMenuDestroyedWhileOpenIsDismissed) {
    script_.answer = 1;
    script_.destroyMenu = true;
    EXPECT_EQ(TrackPopupMenu(threeD_, 0, 0, 0, 0, owner_, nullptr), FALSE);
    EXPECT_TRUE(takeCommands().empty());
}

// Stale handles come from creating and then destroying a window and a menu. Each bad argument
// fails with its own error, and the responder is never asked.
TEST_F(PopupMenuTest, BadMenuOrOwnerFailsWithoutAsking) {
    HWND gone =
        CreateWindowExA(0, "PopupMenuOwner", "gone", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    HMENU stale = CreatePopupMenu();
    DestroyMenu(stale);
    struct Case {
        HMENU menu;
        HWND owner;
        DWORD error;
    } cases[] = {{stale, owner_, ERROR_INVALID_MENU_HANDLE},
                 {nullptr, owner_, ERROR_INVALID_MENU_HANDLE},
                 {threeD_, gone, ERROR_INVALID_WINDOW_HANDLE},
                 {threeD_, nullptr, ERROR_INVALID_WINDOW_HANDLE}};
    script_.answer = 1;
    for (const Case &c : cases) {
        SetLastError(0);
        EXPECT_EQ(TrackPopupMenu(c.menu, TPM_RETURNCMD, 0, 0, 0, c.owner, nullptr), 0);
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(script_.asked, 0);
}

TEST_F(PopupMenuTest, WithoutAPopupAnswerTheHeadlessDisplayDismisses) {
    DZHOSTRESPONDER boxesOnly = {};
    boxesOnly.context = &script_;
    // A responder without a popupMenu function and no responder at all are both treated as a
    // dismissal.
    for (const DZHOSTRESPONDER *responder : {static_cast<const DZHOSTRESPONDER *>(&boxesOnly), static_cast<const DZHOSTRESPONDER *>(nullptr)}) {
        dzhostSetResponder(responder);
        EXPECT_EQ(TrackPopupMenu(threeD_, TPM_RETURNCMD, 0, 0, 0, owner_, nullptr), 0);
        EXPECT_EQ(TrackPopupMenu(threeD_, 0, 0, 0, 0, owner_, nullptr), FALSE);
    }
    EXPECT_TRUE(takeCommands().empty());
    EXPECT_EQ(script_.asked, 0);
}

} // namespace
