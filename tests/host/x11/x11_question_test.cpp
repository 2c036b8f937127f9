// X11 questions: message boxes and popup menus are windows on the screen, answered by the
// user's keys and clicks (XTEST) while the asking thread waits in MessageBoxA / TrackPopupMenu.
#include "xvfb_fixture.h"

#include <X11/keysym.h>

#include <atomic>

namespace {

// The user, on a thread of its own: once the question's window is there it gives its input.
// Should the question stay open, it ends the asking thread's loop with WM_QUIT, so a broken
// answer fails the test instead of hanging it.
class User {
public:
    User(std::function<bool()> act) : asker_(GetCurrentThreadId()) {
        thread_ = std::thread([this, act] {
            acted_ = act();
            if (!waitUntil([this] { return answered_.load(); }))
                PostThreadMessageA(asker_, WM_QUIT, 0, 0);
        });
    }
    ~User() { finish(); }
    void answered() { answered_ = true; }
    // Whether the user could give all the input; waits until the user is done.
    bool finish() {
        if (thread_.joinable())
            thread_.join();
        return acted_;
    }

private:
    DWORD asker_;
    std::atomic<bool> answered_{false};
    std::atomic<bool> acted_{false};
    std::thread thread_;
};

class X11QuestionTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        owner_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100, nullptr, "owner");
        ASSERT_NE(owner_, nullptr);
        ASSERT_NE(viewableXWindow("owner"), 0u);
        pumpUntil([&] { return !GetUpdateRect(owner_, nullptr, FALSE); });
    }

    // Taps the keys once `ready` holds.
    std::function<bool()> keysWhen(std::function<bool()> ready, std::vector<KeySym> keys) {
        return [this, ready, keys] {
            if (!waitUntil(ready))
                return false;
            for (KeySym symbol : keys)
                tap(symbol);
            return true;
        };
    }

    // The box is up and has the keyboard.
    std::function<bool()> boxHasKeyboard(const std::string &caption) {
        return [this, caption] {
            XWindow box = findXWindow(caption);
            XWindow focused;
            int revert;
            XGetInputFocus(x_, &focused, &revert);
            return box && focused == box;
        };
    }

    HWND owner_ = nullptr;
};

TEST_F(X11QuestionTest, MessageBoxIsAnsweredWithKeys) {
    struct Case {
        UINT style;
        std::vector<KeySym> keys;
        int answer;
    };
    const Case cases[] = {
        {MB_OKCANCEL, {XK_Return}, IDOK},
        {MB_YESNO | MB_DEFBUTTON2, {XK_Return}, IDNO},
        {MB_OKCANCEL, {XK_Escape}, IDCANCEL},
        {MB_OK | MB_ICONINFORMATION, {XK_Escape}, IDOK},
        {MB_YESNOCANCEL | MB_ICONQUESTION, {XK_Tab, XK_Return}, IDNO},
        {MB_YESNOCANCEL, {XK_Tab, XK_Tab, XK_Tab, XK_Return}, IDYES},
        {MB_YESNO, {XK_Escape, XK_n}, IDNO}, // Escape does nothing without Cancel
        {MB_ABORTRETRYIGNORE | MB_ICONHAND, {XK_i}, IDIGNORE},
    };
    int number = 0;
    for (const Case &c : cases) {
        std::string caption = "question " + std::to_string(++number);
        SCOPED_TRACE(caption);
        std::atomic<bool> ownerDisabled{false};
        auto giveKeys = keysWhen(boxHasKeyboard(caption), c.keys);
        User user([&] {
            ownerDisabled = waitUntil(boxHasKeyboard(caption)) && !IsWindowEnabled(owner_);
            return giveKeys();
        });
        int answer = MessageBoxA(owner_, "A question long enough to be wrapped over more than one line of the box "
                                         "before its buttons.",
                                 caption.c_str(), c.style);
        user.answered();
        EXPECT_TRUE(user.finish());
        EXPECT_EQ(answer, c.answer);
        EXPECT_TRUE(ownerDisabled);
        EXPECT_TRUE(IsWindowEnabled(owner_));
        EXPECT_EQ(FindWindowA(nullptr, caption.c_str()), nullptr);
    }
}

TEST_F(X11QuestionTest, MessageBoxRunsSentMessages) {
    setHandler([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        return message == WM_USER ? 42 : DefWindowProcA(window, message, wParam, lParam);
    });
    std::atomic<LRESULT> sent{0};
    User user([&] {
        if (!waitUntil(boxHasKeyboard("while asking")))
            return false;
        sent = SendMessageA(owner_, WM_USER, 0, 0); // runs on the asking thread, inside the box's loop
        tap(XK_Return);
        return true;
    });
    EXPECT_EQ(MessageBoxA(owner_, "text", "while asking", MB_OK), IDOK);
    user.answered();
    EXPECT_TRUE(user.finish());
    EXPECT_EQ(sent, 42);
}

class X11PopupMenuTest : public X11QuestionTest {
protected:
    void SetUp() override {
        X11QuestionTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        HMENU more = CreatePopupMenu();
        AppendMenuA(more, MF_STRING, 200, "Sub &one");
        AppendMenuA(more, MF_STRING, 201, "Sub &two");
        menu_ = CreatePopupMenu();
        AppendMenuA(menu_, MF_STRING, 100, "&Open");
        AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu_, MF_STRING | MF_CHECKED, 101, "&Checked");
        AppendMenuA(menu_, MF_STRING | MF_GRAYED, 102, "&Gray");
        AppendMenuA(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More");
        AppendMenuA(menu_, MF_STRING, 103, "&Last\tCtrl+L");
    }
    void TearDown() override {
        if (menu_)
            DestroyMenu(menu_);
        X11QuestionTest::TearDown();
    }

    UINT track(std::function<bool()> act) {
        User user(std::move(act));
        UINT chosen = static_cast<UINT>(TrackPopupMenu(menu_, TPM_RETURNCMD, kX, kY, 0, owner_, nullptr));
        user.answered();
        EXPECT_TRUE(user.finish());
        return chosen;
    }

    static constexpr int kX = 400, kY = 300; // screen point of the menu's corner
    HMENU menu_ = nullptr;
};

TEST_F(X11PopupMenuTest, KeysChooseAndDismiss) {
    struct Case {
        std::vector<KeySym> keys;
        UINT chosen;
    };
    const Case cases[] = {
        {{XK_Down, XK_Return}, 100},
        {{XK_Down, XK_Down, XK_Return}, 101},                    // past the separator
        {{XK_Up, XK_Return}, 103},                               // up from nothing wraps to the last
        {{XK_Up, XK_Up, XK_Right, XK_Down, XK_Return}, 201},     // into the submenu
        {{XK_Up, XK_Up, XK_Return, XK_Return}, 200},             // Enter opens it too
        {{XK_Up, XK_Up, XK_Right, XK_Left, XK_Escape}, 0},       // out again, then dismissed
        {{XK_Down, XK_Down, XK_Down, XK_Return, XK_Escape}, 0},  // a grayed item cannot be chosen
        {{XK_l}, 103},                                           // the underlined letter
        {{XK_Escape}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        EXPECT_EQ(track(keysWhen([this] { return menuHasKeyboard(); }, c.keys)), c.chosen);
        EXPECT_TRUE(waitUntil([this] { return !menuHasKeyboard(); })); // the grab ends with the menu
    }
}

TEST_F(X11PopupMenuTest, ClicksChooseAndDismiss) {
    struct Case {
        int x, y; // screen point clicked
        UINT chosen;
    };
    const Case cases[] = {
        {kX + 20, kY + 8, 100}, // on the first item
        {100, 700, 0},          // outside the menu and every window of the process
        {30, 40, 0},            // on the owner window
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        UINT chosen = track([&] {
            if (!waitUntil([this] { return menuHasKeyboard(); }))
                return false;
            moveTo(c.x, c.y);
            button(Button1, true);
            button(Button1, false);
            return true;
        });
        EXPECT_EQ(chosen, c.chosen);
    }
    EXPECT_TRUE(recordedOf(owner_, WM_LBUTTONDOWN).empty()); // the dismissing click is the menu's
}

TEST_F(X11PopupMenuTest, SubmenuOpensBesideItsItem) {
    XWindowAttributes first{}, second{};
    UINT chosen = track([&] {
        if (!waitUntil([this] { return menuHasKeyboard(); }))
            return false;
        tap(XK_Up);
        tap(XK_Up);
        tap(XK_Right);
        // Two override-redirect windows of the process are mapped now: the levels.
        bool open = waitUntil([&] {
            XWindow top = 0, sub = 0;
            XWindow root, parent, *children = nullptr;
            unsigned count = 0;
            XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count);
            for (unsigned i = 0; i < count; ++i) {
                XWindowAttributes shown = attributes(children[i]);
                if (shown.override_redirect && shown.map_state == IsViewable)
                    (top ? sub : top) = children[i];
            }
            XFree(children);
            if (sub) {
                first = attributes(top);
                second = attributes(sub);
            }
            return sub != 0;
        });
        tap(XK_Escape);
        tap(XK_Escape);
        return open;
    });
    EXPECT_EQ(chosen, 0u);
    EXPECT_EQ(first.x, kX);
    EXPECT_EQ(first.y, kY);
    EXPECT_GT(second.x, first.x + first.width / 2); // to the right
    EXPECT_GT(second.y, first.y);                    // level with "More", below the top
}

} // namespace
