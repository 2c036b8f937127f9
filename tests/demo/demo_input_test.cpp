// The demo's frame forwards the window's input to the library: the About dialog from F1 and its
// OK, the scene menu on the right button and its commands, the commands it keeps back, Escape,
// and mouse points packed with their signs.
#include "demo_fixture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The person at the screen: chooses the first item of every popup menu, and reads every modal
// dialog before pressing its OK.
struct Person {
    int popups = 0;
    int dialogs = 0;
    std::string caption;            // of the last dialog
    std::vector<std::string> texts; // its controls' texts in order
};

DZHOSTRESPONDER responderFor(Person &person) {
    DZHOSTRESPONDER responder = {};
    responder.context = &person;
    responder.popupMenu = [](void *context, HMENU menu, UINT, int, int, HWND) -> UINT {
        ++static_cast<Person *>(context)->popups;
        return GetMenuItemID(menu, 0);
    };
    responder.dialog = [](void *context, HWND dialog) -> int {
        auto &p = *static_cast<Person *>(context);
        char text[64] = "";
        ++p.dialogs;
        GetWindowTextA(dialog, text, sizeof text);
        p.caption = text;
        p.texts.clear();
        for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            GetWindowTextA(control, text, sizeof text);
            p.texts.push_back(text);
        }
        SendMessageA(dialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        return 0;
    };
    return responder;
}

const std::vector<std::string> aboutTexts = {"VC++ MFC Example using", "Dizivava v2.000 (27-FEB-99)",
                                             "for 2D and 3D Graphics", "OK"};

} // namespace

// The start-up: the frame's title, style and rectangle, the scene's name, and icon 128 with an
// image for each of the two sizes.
TEST_F(DemoTest, TheFrameStartsWithTheDemosTitlePlaceAndIcon) {
    char title[64] = "";
    GetWindowTextA(window_, title, sizeof title);
    EXPECT_STREQ(title, " Dizivava: MFC Example");
    EXPECT_EQ(GetWindowLongPtrA(window_, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    RECT rect;
    GetWindowRect(window_, &rect);
    EXPECT_EQ(rect.left, 4);
    EXPECT_EQ(rect.top, 240);
    EXPECT_EQ(rect.right, 504);
    EXPECT_EQ(rect.bottom, 590);
    EXPECT_STREQ(scene_->name, "MfcDemo Windows!");
    const HANDLE large = LoadImageA(app_->instance(), MAKEINTRESOURCEA(128), IMAGE_ICON, 32, 32, 0);
    const HANDLE small = LoadImageA(app_->instance(), MAKEINTRESOURCEA(128), IMAGE_ICON, 16, 16, 0);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_NE(large, small) << "two images";
}

// F1, through the frame's accelerator table, opens the modal About dialog; its OK closes it.
TEST_F(DemoTest, F1OpensTheAboutDialogAndItsOKClosesIt) {
    Person person;
    const DZHOSTRESPONDER responder = responderFor(person);
    dzhostSetResponder(&responder);
    key(VK_F1, true);
    key(VK_F1, false);
    ASSERT_EQ(person.dialogs, 1);
    EXPECT_EQ(person.popups, 0);
    EXPECT_EQ(person.caption, "About MFC Example");
    EXPECT_EQ(person.texts, aboutTexts);
    EXPECT_TRUE(IsWindowEnabled(window_)) << "the modal dialog has ended";
}

// The right button opens the library's scene menu; "Lines" chosen there comes back as a command,
// which the frame forwards to the scene.
TEST_F(DemoTest, ARightClickOpensTheSceneMenuAndItsLinesCommandReachesTheScene) {
    struct Shown {
        int count = 0;
        std::string firstItem;
    } shown;
    DZHOSTRESPONDER responder = {};
    responder.context = &shown;
    responder.popupMenu = [](void *context, HMENU menu, UINT, int, int, HWND) -> UINT {
        auto &s = *static_cast<Shown *>(context);
        char text[32] = "";
        GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
        s.firstItem = text;
        ++s.count;
        return 20010; // "Lines"
    };
    dzhostSetResponder(&responder);
    ASSERT_EQ(scene_->drawMode, 100012);
    mouse(WM_RBUTTONDOWN, 200, 150);
    mouse(WM_RBUTTONUP, 200, 150);
    ASSERT_EQ(shown.count, 1);
    EXPECT_EQ(shown.firstItem, "Viewpoints") << "the 3D popup of the scene menu";
    EXPECT_EQ(scene_->drawMode, 100011);
}

// Commands 20000 … 20500 go to the scene (which queues each as an event); a higher id does not.
TEST_F(DemoTest, OnlyCommandsUpTo20500ReachTheScene) {
    struct CommandCase {
        UINT id;
        bool forwarded;
    };
    for (const CommandCase c : {CommandCase{20019, true}, CommandCase{20500, true}, CommandCase{20501, false},
                                CommandCase{19999, false}}) {
        scene_->events.clear();
        SendMessageA(window_, WM_COMMAND, c.id, 0);
        if (c.forwarded) {
            ASSERT_NE(scene_->events.head, nullptr) << c.id;
            EXPECT_EQ(scene_->events.head->message, static_cast<UINT>(WM_COMMAND));
            EXPECT_EQ(scene_->events.head->wParam, c.id);
        } else {
            EXPECT_EQ(scene_->events.head, nullptr) << c.id;
        }
    }
}

// Key messages reach the library with the key-flag word in place of the whole parameter (the
// repeat count left out), and navigate: Up moves the model away.
TEST_F(DemoTest, KeysReachTheSceneAndTheirEventRecordHoldsTheKeyFlagWord) {
    scene_->events.clear();
    key('A', true);
    ASSERT_NE(scene_->events.head, nullptr);
    EXPECT_EQ(scene_->events.head->message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(scene_->events.head->wParam, static_cast<DWORD>('A'));
    EXPECT_EQ(scene_->events.head->lParam & 0xFFFF0000u, 0u) << "the flag word, not the whole parameter";
    EXPECT_NE(scene_->events.head->lParam & 0xFFu, 0u) << "the scan code, in the flag word's low byte";
    key('A', false);
    const float before = scene_->eyePos[2];
    key(VK_UP, true);
    key(VK_UP, false);
    EXPECT_NEAR(scene_->eyePos[2], before + scene_->rotate_dpos, 1e-5f);
}

// Escape ends the program at once with exit code 0, after the library has had the key: nothing
// is cleaned up (no exit handler runs, so the library's unload does not destroy the scene) and
// the frame never reaches seOnDestroy. The program runs in a child process for this, started
// afresh (the renderer's threads do not survive a plain fork).
TEST_F(DemoTest, EscapeEndsTheProgramAtOnceWithZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("an exit handler ran\n", stderr); });
            key(VK_ESCAPE, true);
            std::fputs("Escape did not end the program\n", stderr);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("ran")));
    EXPECT_TRUE(IsWindow(window_)) << "the test's own demo goes on";
}

// A drag past the left or the top edge with the mouse captured: the frame passes the point as the
// message's own parameter, so the library sees the negative coordinate and nothing else; the fly
// camera turns by the ten pixels moved, the way they were moved.
TEST_F(DemoTest, ACapturedDragPastTheEdgeTurnsTheCameraByTheDistanceMoved) {
    struct EdgeCase {
        const char *edge;
        int fromX, fromY, toX, toY;
        float yaw, pitch; // per pixel of sensitivity
    };
    const EdgeCase cases[] = {{"left", 4, 50, -6, 50, 0.1f, 0.0f}, {"top", 50, 4, 50, -6, 0.0f, -0.1f}};
    for (const EdgeCase &c : cases) {
        ASSERT_EQ(smActionMode(VX_FLY), 1);
        scene_->yawRollRatio = 0.0f;
        SetCapture(window_);
        mouse(WM_LBUTTONDOWN, c.fromX, c.fromY);
        mouse(WM_MOUSEMOVE, c.fromX, c.fromY);
        mouse(WM_MOUSEMOVE, c.toX, c.toY);
        EXPECT_NEAR(scene_->yawRate, c.yaw * scene_->sensib_x_fly, 1e-6f) << c.edge;
        EXPECT_NEAR(scene_->pitchRate, c.pitch * scene_->sensib_y_fly, 1e-6f) << c.edge;
        mouse(WM_LBUTTONUP, c.toX, c.toY);
        ReleaseCapture();
        smResetPos();
    }
}

// The frame's menu bar is menu 128: its "&About" popup holds the About command.
TEST_F(DemoTest, TheFrameShowsMenu128AsItsMenuBar) {
    const HMENU bar = GetMenu(window_);
    ASSERT_NE(bar, nullptr);
    char text[64] = "";
    GetMenuStringA(bar, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&About");
    GetMenuStringA(GetSubMenu(bar, 0), 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&About Dizivava with MFC");
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 0), 0), 57664u);
    RECT client;
    GetClientRect(window_, &client);
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 350 - GetSystemMetrics(SM_CYMENU)) << "the client area lies below the bar";
}

// The menu bar opens the About dialog: a click on "&About", Alt with its underlined letter, or
// F10 and Enter open the popup, whose item brings the dialog; its OK closes it.
TEST_F(DemoTest, TheMenuBarOpensTheAboutDialog) {
    Person person;
    const DZHOSTRESPONDER responder = responderFor(person);
    dzhostSetResponder(&responder);

    const int bar = GetSystemMetrics(SM_CYMENU);
    mouse(WM_LBUTTONDOWN, 10, -bar / 2);
    mouse(WM_LBUTTONUP, 10, -bar / 2);
    EXPECT_EQ(person.popups, 1) << "a click on the bar's item";
    EXPECT_EQ(person.dialogs, 1);

    // The keys go in at once: once the bar has the keyboard, its menu loop takes the next ones.
    const auto type = [this](std::initializer_list<std::pair<UINT, BOOL>> keys) {
        for (const auto &[virtualKey, down] : keys) {
            ASSERT_TRUE(dzhostInjectKey(window_, virtualKey, down));
        }
        pump();
    };
    type({{VK_MENU, TRUE}, {'A', TRUE}, {'A', FALSE}, {VK_MENU, FALSE}});
    EXPECT_EQ(person.popups, 2) << "Alt+A";
    EXPECT_EQ(person.dialogs, 2);

    type({{VK_F10, TRUE}, {VK_F10, FALSE}, {VK_RETURN, TRUE}, {VK_RETURN, FALSE}});
    EXPECT_EQ(person.popups, 3) << "F10, Enter";
    EXPECT_EQ(person.dialogs, 3);
    EXPECT_EQ(person.caption, "About MFC Example");
    EXPECT_EQ(person.texts, aboutTexts);
}
