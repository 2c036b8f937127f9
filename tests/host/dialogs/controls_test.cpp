// The standard controls on a headless window: what a click, a key and a message do, and which
// notifications reach the parent.
#include "control_fixture.h"

#include <algorithm>

namespace {

using Codes = std::vector<int>;

// Adds nothing to ControlTest; it groups the button tests under one name.
class ButtonTest : public ControlTest {};

// The click at (50, 25) lies inside the button's rectangle 10..90 × 10..40; each of the three ways
// gives exactly one BN_CLICKED with id 7.
TEST_F(ButtonTest, ClickedByTheMouseBySpaceAndByBmClick) {
    HWND button = control("BUTTON", "&Press", BS_PUSHBUTTON | WS_TABSTOP, RECT{10, 10, 90, 40}, 7);
    click(parent_, 50, 25);
    EXPECT_EQ(commands(parent_), (std::vector<std::pair<int, int>>{{7, BN_CLICKED}}));
    EXPECT_EQ(GetFocus(), button) << "a click focuses the button";
    tap(VK_SPACE);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(codesFrom(button), (Codes{BN_CLICKED, BN_CLICKED, BN_CLICKED}));

    clearRecords(); // pressed inside, let go outside: no click
    // The press starts inside the button; the move and release are far outside it at (200, 200).
    mouse(WM_LBUTTONDOWN, 50, 25);
    mouse(WM_MOUSEMOVE, 200, 200);
    mouse(WM_LBUTTONUP, 200, 200);
    EXPECT_TRUE(codesFrom(button).empty());
    // The button held the capture while pressed and must release it even though the release missed
    // it.
    EXPECT_EQ(GetCapture(), nullptr);

    EnableWindow(button, FALSE); // disabled: neither clicks nor BM_CLICK
    click(parent_, 50, 25);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_TRUE(codesFrom(button).empty());
}

TEST_F(ButtonTest, CheckBoxesToggleAndRadioButtonsClearTheirGroup) {
    HWND autoBox = control("BUTTON", "auto", BS_AUTOCHECKBOX, RECT{10, 10, 100, 26}, 1);
    HWND plainBox = control("BUTTON", "plain", BS_CHECKBOX, RECT{10, 30, 100, 46}, 2);
    HWND pushLike = control("BUTTON", "Update", BS_AUTOCHECKBOX | BS_PUSHLIKE, RECT{110, 10, 180, 36}, 3);
    // BM_CLICK checks the auto box, but on the plain box it only notifies and leaves the check
    // unchanged.
    SendMessageA(autoBox, BM_CLICK, 0, 0);
    SendMessageA(plainBox, BM_CLICK, 0, 0);
    // (140, 20) lies in the push-like box at 110..180 × 10..36, so this click checks it and the
    // next one clears it.
    click(parent_, 140, 20);
    EXPECT_EQ(SendMessageA(autoBox, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(plainBox, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the program checks a plain box";
    EXPECT_EQ(SendMessageA(pushLike, BM_GETCHECK, 0, 0), BST_CHECKED);
    click(parent_, 140, 20);
    EXPECT_EQ(SendMessageA(pushLike, BM_GETCHECK, 0, 0), BST_UNCHECKED);

    HWND radios[5];
    for (int i = 0; i < 5; ++i) // groups {10, 11, 12} and {13, 14}
        radios[i] = control("BUTTON", "r", BS_AUTORADIOBUTTON | (i == 0 || i == 3 ? WS_GROUP : 0),
                            RECT{10, 60 + 20 * i, 100, 76 + 20 * i}, 10 + i);
    SendMessageA(radios[0], BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(radios[3], BM_SETCHECK, BST_CHECKED, 0);
    clearRecords();
    // y 108 lies in the third radio's rectangle, 100 to 116 (id 12); clicking it clears 10 in its
    // own group and leaves 13, which is in the group starting at the second WS_GROUP.
    click(parent_, 20, 68 + 20 * 2);
    std::vector<LRESULT> checks;
    for (HWND radio : radios)
        checks.push_back(SendMessageA(radio, BM_GETCHECK, 0, 0));
    EXPECT_EQ(checks, (std::vector<LRESULT>{BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED, BST_CHECKED, BST_UNCHECKED}));
    EXPECT_EQ(commands(parent_), (std::vector<std::pair<int, int>>{{12, BN_CLICKED}}));
}

TEST_F(ButtonTest, ACheckedPushLikeBoxStaysPressedAndTheCheckMarkShows) {
    HWND pushLike = control("BUTTON", "", BS_AUTOCHECKBOX | BS_PUSHLIKE, RECT{10, 10, 60, 40}, 1);
    HWND box = control("BUTTON", "", BS_AUTOCHECKBOX, RECT{10, 50, 60, 63}, 2);
    // The raised edge is light at the top left, the pressed one dark.
    EXPECT_EQ(dzhostSurfacePixel(parent_, 10, 10), RGB(255, 255, 255));
    // (17, 56) lies inside the drawn box of the check box at 10..60 × 50..63, white while it is
    // empty.
    EXPECT_EQ(dzhostSurfacePixel(parent_, 7 + 10, 6 + 50), RGB(255, 255, 255)) << "inside the empty box";
    SendMessageA(pushLike, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    pump();
    // The same corner turns grey once the push-like box is checked, as it is now drawn pressed.
    EXPECT_EQ(dzhostSurfacePixel(parent_, 10, 10), RGB(128, 128, 128));
    EXPECT_EQ(dzhostSurfacePixel(parent_, 10 + 5, 50 + 8), RGB(0, 0, 0)) << "the check mark";
}

// Each test starts with the edit focused by a click at (20, 20), so its records begin with
// EN_SETFOCUS unless cleared.
class EditTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        edit_ = control("EDIT", "", ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{10, 10, 150, 32}, 20);
        other_ = control("BUTTON", "OK", BS_PUSHBUTTON, RECT{10, 50, 80, 74}, 21);
        click(parent_, 20, 20);
        ASSERT_EQ(GetFocus(), edit_);
    }
    // Start in the low word and end in the high word, as MAKELONG builds them in the steps below.
    DWORD selection() { return static_cast<DWORD>(SendMessageA(edit_, EM_GETSEL, 0, 0)); }

    HWND edit_ = nullptr;
    HWND other_ = nullptr;
};

TEST_F(EditTest, TypingChangesTheTextAndSendsEnChangeButWmSetTextDoesNot) {
    // The letters come out in lower case, and each one gives its own EN_CHANGE after the
    // EN_SETFOCUS from SetUp.
    type("ABC");
    EXPECT_EQ(text(edit_), "abc");
    EXPECT_EQ(codesFrom(edit_), (Codes{EN_SETFOCUS, EN_CHANGE, EN_CHANGE, EN_CHANGE}));
    clearRecords();
    SetWindowTextA(edit_, "12.50");
    EXPECT_EQ(text(edit_), "12.50");
    EXPECT_EQ(GetWindowTextLengthA(edit_), 5);
    EXPECT_TRUE(codesFrom(edit_).empty());
}

// The steps run in order on one text: Shift+Right twice from 0 selects "bc", 'X' replaces it to
// give "xde" with the caret at 1, and Shift+Left from the end selects 2..3 with the start kept
// lower.
TEST_F(EditTest, KeysMoveTheCaretSelectAndDelete) {
    SetWindowTextA(edit_, "abcdef");
    struct Step {
        std::vector<UINT> keys;
        bool shift;
        const char *text;
        DWORD selection; // MAKELONG(start, end)
    } steps[] = {
        {{VK_END}, false, "abcdef", MAKELONG(6, 6)},
        {{VK_BACK}, false, "abcde", MAKELONG(5, 5)},
        {{VK_HOME, VK_DELETE}, false, "bcde", MAKELONG(0, 0)},
        {{VK_RIGHT, VK_RIGHT}, true, "bcde", MAKELONG(0, 2)},
        {{'X'}, false, "xde", MAKELONG(1, 1)},
        {{VK_END}, false, "xde", MAKELONG(3, 3)},
        {{VK_LEFT}, true, "xde", MAKELONG(2, 3)},
        {{VK_LEFT}, false, "xde", MAKELONG(2, 2)},
    };
    // Each step presses its keys, with or without Shift, then checks text and selection.
    for (const Step &step : steps) {
        for (UINT key : step.keys)
            step.shift ? withShift(key) : tap(key);
        EXPECT_EQ(text(edit_), step.text);
        EXPECT_EQ(selection(), step.selection) << step.text;
    }
}

TEST_F(EditTest, SelectionByMouseLimitAndReadOnly) {
    SetWindowTextA(edit_, "wwwwwwww");
    // x 14 is at the start of the text and x 140 near the right edge of the edit at 10..150, so
    // the drag covers all eight characters.
    mouse(WM_LBUTTONDOWN, 14, 20);
    mouse(WM_MOUSEMOVE, 140, 20);
    mouse(WM_LBUTTONUP, 140, 20);
    EXPECT_EQ(selection(), static_cast<DWORD>(MAKELONG(0, 8)));
    type("A"); // replaces the selection
    EXPECT_EQ(text(edit_), "a");

    SendMessageA(edit_, EM_LIMITTEXT, 3, 0);
    // With a limit of 3, only "bc" fits after "a"; the refused key ends the records with
    // EN_MAXTEXT.
    type("BCD");
    EXPECT_EQ(text(edit_), "abc");
    EXPECT_EQ(codesFrom(edit_).back(), EN_MAXTEXT);

    SendMessageA(edit_, EM_SETREADONLY, TRUE, 0);
    // In read-only mode Backspace leaves the text as it was.
    tap(VK_BACK);
    EXPECT_EQ(text(edit_), "abc");
}

TEST_F(EditTest, ClickingElsewhereKillsTheFocusWithEnKillFocus) {
    // (30, 60) lies in the OK button at 10..80 × 50..74.
    click(parent_, 30, 60);
    EXPECT_EQ(GetFocus(), other_);
    EXPECT_EQ(codesFrom(edit_), (Codes{EN_SETFOCUS, EN_KILLFOCUS}));
}

TEST_F(EditTest, AFocusMovedOnWhileLosingItStands) {
    // As a dialog that sends the focus to a list whenever an edit loses it.
    HWND list = control("LISTBOX", "", LBS_NOTIFY, RECT{200, 10, 300, 100}, 22);
    HWND second = control("EDIT", "", WS_BORDER, RECT{10, 100, 150, 122}, 23);
    // Moves the focus to the list whenever edit_ reports EN_KILLFOCUS, from inside the focus
    // change itself.
    setHandler([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS && reinterpret_cast<HWND>(lParam) == edit_)
            SetFocus(list);
        return DefWindowProcA(window, message, wParam, lParam);
    });
    clearRecords();
    // (20, 110) lies in the second edit at 10..150 × 100..122; the focus must end at the list,
    // with no EN_SETFOCUS from the second edit.
    click(parent_, 20, 110);
    EXPECT_EQ(GetFocus(), list);
    Codes fromSecond = codesFrom(second);
    EXPECT_EQ(std::count(fromSecond.begin(), fromSecond.end(), EN_SETFOCUS), 0);
}

// Twelve items, each with 100 + index as its data; the item height is read from the control, so
// the click rows follow its font.
class ListBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        list_ = control("LISTBOX", "", LBS_NOTIFY | WS_BORDER, RECT{10, 10, 110, 90}, 30);
        for (int i = 0; i < 12; ++i) {
            std::string item = " LIGHT " + std::to_string(i);
            // Without a sorting style, each string is appended and LB_ADDSTRING returns its index
            // i.
            ASSERT_EQ(SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())), i);
            SendMessageA(list_, LB_SETITEMDATA, i, 100 + i);
        }
        itemHeight_ = static_cast<int>(SendMessageA(list_, LB_GETITEMHEIGHT, 0, 0));
        ASSERT_GT(itemHeight_, 0);
    }
    LRESULT selection() { return SendMessageA(list_, LB_GETCURSEL, 0, 0); }

    HWND list_ = nullptr;
    int itemHeight_ = 0;
};

TEST_F(ListBoxTest, ItemsTextsAndData) {
    EXPECT_EQ(SendMessageA(list_, LB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(selection(), LB_ERR);
    char item[32];
    // LB_GETTEXT returns the length, 8 for " LIGHT 3".
    EXPECT_EQ(SendMessageA(list_, LB_GETTEXT, 3, reinterpret_cast<LPARAM>(item)), 8);
    EXPECT_STREQ(item, " LIGHT 3");
    EXPECT_EQ(SendMessageA(list_, LB_GETITEMDATA, 3, 0), 103);
    // Index 12 is one past the last item, so both the data lookup and the selection are refused.
    EXPECT_EQ(SendMessageA(list_, LB_GETITEMDATA, 12, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(list_, LB_SETCURSEL, 12, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(list_, LB_SETCURSEL, 4, 0), 4);
    EXPECT_EQ(selection(), 4);
    SendMessageA(list_, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(list_, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(selection(), LB_ERR);
}

TEST_F(ListBoxTest, SelChangeComesFromClicksAndArrowsNeverFromSetCurSel) {
    SendMessageA(list_, LB_SETCURSEL, 1, 0);
    EXPECT_TRUE(codesFrom(list_).empty());
    // Aims at the middle of item 2's row.
    click(parent_, 30, 12 + itemHeight_ * 2 + itemHeight_ / 2);
    EXPECT_EQ(selection(), 2);
    tap(VK_DOWN);
    EXPECT_EQ(selection(), 3);
    tap(VK_UP);
    tap(VK_UP);
    EXPECT_EQ(selection(), 1);
    // LBN_SETFOCUS from the click, then one LBN_SELCHANGE each for the click, Down, Up and Up; the
    // LB_SETCURSEL at the start adds none.
    EXPECT_EQ(codesFrom(list_), (Codes{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
}

TEST_F(ListBoxTest, ALongListScrollsToTheSelection) {
    SendMessageA(list_, LB_SETCURSEL, 0, 0);
    click(parent_, 30, 12 + itemHeight_ / 2);
    for (int i = 0; i < 11; ++i)
        tap(VK_DOWN);
    EXPECT_EQ(selection(), 11);
    // The list is 80 high less 4 of border; with items 16 high, 4 rows show and the top index
    // after reaching item 11 is 12 - 4 = 8.
    int visible = (80 - 4) / itemHeight_;
    EXPECT_EQ(SendMessageA(list_, LB_GETTOPINDEX, 0, 0), 12 - visible);
    // The last item is drawn selected at the bottom of the box.
    int lastRow = 12 + (visible - 1) * itemHeight_ + itemHeight_ / 2;
    // x 13 lies just inside the border, in the highlighted last row.
    EXPECT_EQ(dzhostSurfacePixel(parent_, 13, lastRow), GetSysColor(COLOR_HIGHLIGHT));
    tap(VK_HOME);
    EXPECT_EQ(SendMessageA(list_, LB_GETTOPINDEX, 0, 0), 0);
}

class TrackbarTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The trackbar class is registered here, before the control is created.
        InitCommonControls();
        trackbar_ = control(TRACKBAR_CLASSA, "", TBS_AUTOTICKS | WS_TABSTOP, RECT{10, 10, 230, 40}, 40);
        ASSERT_NE(trackbar_, nullptr);
        SendMessageA(trackbar_, TBM_SETRANGE, TRUE, MAKELONG(0, 100));
        SendMessageA(trackbar_, TBM_SETTICFREQ, 10, 0);
        SendMessageA(trackbar_, TBM_SETPOS, TRUE, 50);
        click(parent_, 14, 12); // the focus, by a click beside the channel's end: one page down
        // The click in the line above paged the position away from 50, so the records are cleared
        // and the position set back before each test.
        clearRecords();
        SendMessageA(trackbar_, TBM_SETPOS, TRUE, 50);
        pump();
    }
    LRESULT position() { return SendMessageA(trackbar_, TBM_GETPOS, 0, 0); }
    // The thumb's centre in the parent's client area, found from the picture: the raised edge's
    // white top-left corner.
    POINT thumbCentre() {
        // Scans row 12 from the left for the first white pixel, the thumb's top-left corner; the
        // centre is 5 right and 8 down from it, and (-1, -1) means none was found.
        int y = 12;
        for (int x = 10; x < 230; ++x)
            if (dzhostSurfacePixel(parent_, x, y) == RGB(255, 255, 255))
                return POINT{x + 5, y + 8};
        return POINT{-1, -1};
    }

    HWND trackbar_ = nullptr;
};

TEST_F(TrackbarTest, KeysSendTheirScrollCodeThenEndTrack) {
    ASSERT_EQ(GetFocus(), trackbar_);
    struct Case {
        UINT key;
        int code;
        LRESULT position;
    } cases[] = {
        {VK_RIGHT, TB_LINEDOWN, 51}, {VK_LEFT, TB_LINEUP, 50}, {VK_DOWN, TB_LINEDOWN, 51},
        {VK_UP, TB_LINEUP, 50},      {VK_NEXT, TB_PAGEDOWN, 70}, {VK_PRIOR, TB_PAGEUP, 50},
        {VK_END, TB_BOTTOM, 100},    {VK_HOME, TB_TOP, 0},
    };
    for (const Case &c : cases) {
        clearRecords();
        tap(c.key);
        EXPECT_EQ(scrollCodes(trackbar_), (Codes{c.code, TB_ENDTRACK})) << c.key;
        EXPECT_EQ(position(), c.position) << c.key;
    }
    clearRecords();
    SendMessageA(trackbar_, TBM_SETPOS, TRUE, 30);
    EXPECT_TRUE(scrollCodes(trackbar_).empty()) << "TBM_SETPOS tells nobody";
}

TEST_F(TrackbarTest, DraggingTheThumbTracksAndAClickOnTheChannelPages) {
    POINT thumb = thumbCentre();
    ASSERT_GT(thumb.x, 0);
    mouse(WM_LBUTTONDOWN, thumb.x, thumb.y);
    mouse(WM_MOUSEMOVE, thumb.x + 20, thumb.y);
    mouse(WM_MOUSEMOVE, thumb.x + 40, thumb.y + 30);
    mouse(WM_LBUTTONUP, thumb.x + 40, thumb.y + 30);
    std::vector<int> positions;
    // Each move gives TB_THUMBTRACK, even the one 30 below the channel, and the release gives
    // TB_THUMBPOSITION with the last tracked position, then TB_ENDTRACK.
    EXPECT_EQ(scrollCodes(trackbar_, &positions), (Codes{TB_THUMBTRACK, TB_THUMBTRACK, TB_THUMBPOSITION, TB_ENDTRACK}));
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_GT(positions[0], 50);
    EXPECT_GT(positions[1], positions[0]);
    EXPECT_EQ(positions[2], positions[1]);
    EXPECT_EQ(position(), positions[1]);

    clearRecords();
    SendMessageA(trackbar_, TBM_SETPOS, TRUE, 50);
    pump();
    // (220, 20) is right of the thumb, so the click pages down from 50 to 70.
    click(parent_, 220, 20);
    EXPECT_EQ(scrollCodes(trackbar_), (Codes{TB_PAGEDOWN, TB_ENDTRACK}));
    EXPECT_EQ(position(), 70);
    SendMessageA(trackbar_, TBM_SETPAGESIZE, 0, 5);
    // (14, 20) is left of the thumb; with the page now 5, it goes from 70 to 65.
    click(parent_, 14, 20);
    EXPECT_EQ(position(), 65);
}

TEST_F(ControlTest, ProgressBarMessages) {
    HWND bar = control(PROGRESS_CLASSA, "", 0, RECT{10, 10, 210, 30}, 50);
    // Each call returns the previous value: the range 0..100, the position 0, then 20 before the
    // delta of 5 and 25 before the step of 20.
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 50)), MAKELONG(0, 100));
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 20, 0), 0);
    EXPECT_EQ(SendMessageA(bar, PBM_DELTAPOS, 5, 0), 20);
    EXPECT_EQ(SendMessageA(bar, PBM_SETSTEP, 20, 0), 10);
    EXPECT_EQ(SendMessageA(bar, PBM_STEPIT, 0, 0), 25);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 45);
    // 45 + 20 = 65 passes the end at 50 and wraps to 65 - 50 = 15.
    SendMessageA(bar, PBM_STEPIT, 0, 0); // past the end: round again
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 15);
    SendMessageA(bar, PBM_SETRANGE32, 100, 200);
    // The new range 100..200 moves the position of 15 up to 100.
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 100);
    SendMessageA(bar, PBM_SETPOS, 150, 0);
    pump();
    // At 150, half of the bar is filled: the left end is highlighted and the right end shows the
    // button face.
    EXPECT_EQ(dzhostSurfacePixel(parent_, 14, 20), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(dzhostSurfacePixel(parent_, 200, 20), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ControlTest, StaticTextRepaintsOnSetTextAndLetsClicksThrough) {
    HWND label = control("STATIC", "", SS_LEFT, RECT{10, 10, 110, 30}, 60);
    // Counts black pixels in the label's rectangle, 0 while its text is empty.
    auto ink = [&] {
        int dark = 0;
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 110; ++x)
                dark += dzhostSurfacePixel(parent_, x, y) == RGB(0, 0, 0);
        return dark;
    };
    EXPECT_EQ(ink(), 0);
    SetWindowTextA(label, "Rotation Axis");
    pump();
    EXPECT_GT(ink(), 20);
    clearRecords();
    click(parent_, 20, 20);
    // The click on the label reaches the parent as its own button messages.
    EXPECT_EQ(received(parent_, {WM_LBUTTONDOWN, WM_LBUTTONUP}), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(ControlTest, FocusMovesKillFirstAndHiddenOrDisabledChildrenTakeNoInput) {
    HWND a = makeWindow(WS_CHILD | WS_VISIBLE, 40, 40, parent_);
    HWND b = makeWindow(WS_CHILD | WS_VISIBLE, 40, 40, parent_);
    SetFocus(a);
    clearRecords();
    SetFocus(b);
    std::vector<RecordedMessage> records = recorded();
    // The focus change sends exactly two messages, the old window's WM_KILLFOCUS before the new
    // one's WM_SETFOCUS.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].window, a);
    EXPECT_EQ(records[0].message, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(records[1].window, b);
    EXPECT_EQ(records[1].message, static_cast<UINT>(WM_SETFOCUS));

    HWND button = control("BUTTON", "x", BS_PUSHBUTTON, RECT{100, 100, 160, 130}, 70);
    ShowWindow(button, SW_HIDE);
    pump();
    // Once the button is hidden, the parent's own background shows where it was.
    EXPECT_EQ(dzhostSurfacePixel(parent_, 106, 106), GetSysColor(COLOR_WINDOW)) << "the parent shows again";
    click(parent_, 130, 115);
    EXPECT_TRUE(codesFrom(button).empty());
    ShowWindow(button, SW_SHOW);
    EnableWindow(button, FALSE);
    pump();
    // Shown again but disabled, it is drawn with the button face, yet clicks give no notification
    // and do not focus it.
    EXPECT_EQ(dzhostSurfacePixel(parent_, 106, 106), GetSysColor(COLOR_BTNFACE));
    click(parent_, 130, 115);
    EXPECT_TRUE(codesFrom(button).empty());
    EXPECT_NE(GetFocus(), button);
}

TEST_F(ControlTest, RelationsOfWindows) {
    HWND first = control("STATIC", "1", 0, RECT{0, 0, 10, 10}, 1);
    HWND second = control("STATIC", "2", 0, RECT{0, 0, 10, 10}, 2);
    // Children follow their creation order: first, then second, then none.
    EXPECT_EQ(GetWindow(parent_, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
    EXPECT_TRUE(IsChild(parent_, second));
    EXPECT_FALSE(IsChild(second, parent_));
    EXPECT_EQ(GetDlgCtrlID(second), 2);
    EXPECT_EQ(GetParent(second), parent_);
    // The parent itself has id 0.
    EXPECT_EQ(GetDlgCtrlID(parent_), 0);
}

} // namespace
