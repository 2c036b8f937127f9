// The dialog manager: dialogs from resource and in-memory templates, modeless and modal, the
// dialog's keyboard, and the helpers that reach its controls.
#include "dialog_fixture.h"

#include <atomic>
#include <thread>

namespace {

using namespace dialog_fixture;

// The 1234 given to modeless must come back as WM_INITDIALOG's lParam, which shows the creation
// parameter reached the procedure.
TEST_F(DialogTest, AModelessDialogIsInitialisedBeforeCreateReturns) {
    HWND dialog = modeless(1234);
    ASSERT_NE(dialog, nullptr);
    // WM_SETFONT comes before WM_INITDIALOG, which carries the parameter and the first tab stop.
    EXPECT_EQ(dialogMessages({WM_SETFONT, WM_INITDIALOG}), (std::vector<UINT>{WM_SETFONT, WM_INITDIALOG}));
    // Dereferencing find_if's result relies on the check above, which proved a WM_INITDIALOG was
    // recorded.
    auto init = *std::find_if(dialogMessages_.begin(), dialogMessages_.end(),
                              [](const RecordedMessage &record) { return record.message == WM_INITDIALOG; });
    EXPECT_EQ(init.lParam, 1234);
    EXPECT_EQ(reinterpret_cast<HWND>(init.wParam), GetDlgItem(dialog, kName));
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName)) << "TRUE from WM_INITDIALOG focuses the first tab stop";
    EXPECT_FALSE(IsWindowVisible(dialog)) << "the template has no WS_VISIBLE";
    EXPECT_EQ(GetParent(dialog), parent_);
    char caption[32];
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "Input Dialog");
    char prompt[64];
    // The count is the text's length without the terminator: 21 characters for the prompt below.
    EXPECT_EQ(GetDlgItemTextA(dialog, kPrompt, prompt, sizeof prompt), 21u);
    EXPECT_STREQ(prompt, "Enter viewpoint name:");
    // The high word DC_HASDEFID says the dialog has a default push button, and the low word is
    // that button's ID.
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
}

TEST_F(DialogTest, DialogUnitsComeFromTheDialogFontAndBothTemplatesGiveTheSameDialog) {
    HWND fromResource = modeless();
    // The same dialog built from promptInMemory's template must match the resource one item for
    // item.
    HWND inMemory = CreateDialogIndirectParamA(dialogModule(), promptInMemory().get(), parent_, procedure, 0);
    ASSERT_NE(fromResource, nullptr);
    ASSERT_NE(inMemory, nullptr);

    // The font of the template is an 8-point metric sans at 96 pixels an inch: 11 pixels high
    // glyphs, cells of 13 pixels, an average width of 5 or 6.
    RECT units{0, 0, 4, 8};
    // Mapping a 4 × 8 dialog-unit rectangle yields the base units themselves, since x is scaled by
    // the average width over 4 and y by the height over 8.
    ASSERT_TRUE(MapDialogRect(fromResource, &units));
    EXPECT_GE(units.right, 5);
    EXPECT_LE(units.right, 6);
    EXPECT_GE(units.bottom, 12);
    EXPECT_LE(units.bottom, 14);
    SIZE base{units.right, units.bottom};
    // These repeat the mapping's rounding: with base.cx 6, pixelsX(20) is (120 + 2) / 4 = 30 and
    // pixelsX(184) is (1104 + 2) / 4 = 276.
    auto pixelsX = [&](int dialogUnits) { return (dialogUnits * base.cx + 2) / 4; };
    auto pixelsY = [&](int dialogUnits) { return (dialogUnits * base.cy + 4) / 8; };

    RECT client;
    GetClientRect(fromResource, &client);
    // Sizes are differences of mapped edges, as the dialog manager maps each edge: with a base of
    // 6 × 13 the client is 276 − 30 = 246 wide and pixelsY(66) − pixelsY(10) = 107 − 16 = 91 high.
    EXPECT_EQ(client.right, pixelsX(20 + 164) - pixelsX(20));
    EXPECT_EQ(client.bottom, pixelsY(10 + 56) - pixelsY(10));
    RECT window;
    GetWindowRect(fromResource, &window);
    POINT origin{0, 0};
    // The template's x of 20 counts from the owner's client origin, so the expectation starts from
    // that origin in screen coordinates.
    ClientToScreen(parent_, &origin);
    EXPECT_EQ(window.left, origin.x + pixelsX(20)) << "placed in the owner's client area";

    for (const HOSTDIALOGITEM &item : kPromptItems) {
        SCOPED_TRACE(item.id);
        RECT expected{pixelsX(item.x), pixelsY(item.y), pixelsX(item.x + item.cx), pixelsY(item.y + item.cy)};
        RECT a = rectIn(fromResource, GetDlgItem(fromResource, item.id));
        RECT b = rectIn(inMemory, GetDlgItem(inMemory, item.id));
        // Both dialogs must put each control at the rectangle its template gives, mapped edge by
        // edge as above.
        EXPECT_TRUE(EqualRect(&a, &expected)) << a.left << "," << a.top << " " << a.right << "," << a.bottom;
        EXPECT_TRUE(EqualRect(&b, &expected));
        char textA[64], textB[64];
        GetDlgItemTextA(fromResource, item.id, textA, sizeof textA);
        GetDlgItemTextA(inMemory, item.id, textB, sizeof textB);
        EXPECT_STREQ(textA, textB);
        EXPECT_EQ(SendDlgItemMessageA(fromResource, item.id, WM_GETDLGCODE, 0, 0),
                  SendDlgItemMessageA(inMemory, item.id, WM_GETDLGCODE, 0, 0))
            << "the same class";
    }
}

TEST_F(DialogTest, AShownDialogIsDrawnWholeInTheClassicLook) {
    HWND dialog = modeless();
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    pump();
    // at reads a pixel relative to a control: a non-negative offset counts from its left or top
    // edge, and a negative one from its right or bottom, so −1 is the last pixel inside.
    auto at = [&](int id, int dx, int dy) {
        RECT rect = rectIn(dialog, GetDlgItem(dialog, id));
        return dzhostSurfacePixel(dialog, dx < 0 ? rect.right + dx : rect.left + dx,
                                  dy < 0 ? rect.bottom + dy : rect.top + dy);
    };
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(dzhostSurfacePixel(dialog, client.right - 2, client.bottom - 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(at(kName, 0, 0), GetSysColor(COLOR_BTNSHADOW)) << "the edit's sunken edge";
    EXPECT_EQ(at(kName, -1, -1), GetSysColor(COLOR_BTNHIGHLIGHT));
    // Four pixels in from the edit's right edge and down from its top lies past its sunken edge,
    // in the field itself.
    EXPECT_EQ(at(kName, -4, 4), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(at(IDOK, 0, 0), RGB(0, 0, 0)) << "the default button's frame";
    EXPECT_EQ(at(IDOK, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(at(IDCANCEL, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT)) << "a plain button is raised";
    EXPECT_EQ(at(IDCANCEL, -1, -1), RGB(0, 0, 0));
    int ink = 0; // the prompt's text
    RECT prompt = rectIn(dialog, GetDlgItem(dialog, kPrompt));
    // Every black pixel inside the prompt's rectangle counts, and more than 40 shows that text was
    // drawn and not only the background.
    for (int y = prompt.top; y < prompt.bottom; ++y)
        for (int x = prompt.left; x < prompt.right; ++x)
            ink += dzhostSurfacePixel(dialog, x, y) == RGB(0, 0, 0);
    EXPECT_GT(ink, 40);
}

TEST_F(DialogTest, BadTemplatesMakeNoDialog) {
    // Resource 999 is not in the dialog module, so creation returns null.
    EXPECT_EQ(CreateDialogParamA(dialogModule(), MAKEINTRESOURCEA(999), parent_, procedure, 0), nullptr);
    TemplateWriter unknownAtom(WS_POPUP, 0, 0, 50, 50, "x", "", 0, 1);
    // The item's class ordinal 0x0099 is refused by both calls: the modeless one returns null and
    // the modal one −1.
    unknownAtom.item(0x0099, "?", 5, WS_VISIBLE, 0, 0, 10, 10);
    EXPECT_EQ(CreateDialogIndirectParamA(nullptr, unknownAtom.get(), parent_, procedure, 0), nullptr);
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, unknownAtom.get(), parent_, procedure, 0), -1);
}

TEST_F(DialogTest, AModalDialogIsFilledInByTheResponderAndReturnsEndDialogsValue) {
    std::string typed;
    // Returning FALSE for every message leaves each one to the fixture's procedure, and the result
    // shows that OK then ends the dialog with IDOK. The responder only reads the edit's text
    // first.
    answer_ = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
            char name[50];
            GetDlgItemTextA(dialog, kName, name, sizeof name);
            typed = name;
        }
        return FALSE;
    };
    bool ownerDisabled = false, shown = false;
    // The lambda runs while the modal loop owns the dialog, so it sees the owner disabled and the
    // dialog shown before it types and clicks.
    INT_PTR result = modal([&](HWND dialog) {
        ownerDisabled = !IsWindowEnabled(parent_);
        shown = IsWindowVisible(dialog) != FALSE;
        SetDlgItemTextA(dialog, kName, "Front view");
        SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(typed, "Front view");
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(shown);
    // The owner is enabled again by the time the modal call returns.
    EXPECT_TRUE(IsWindowEnabled(parent_));
    ASSERT_FALSE(dialogMessages_.empty());
    EXPECT_FALSE(IsWindow(dialogMessages_.front().window)) << "destroyed once it ended";
    EXPECT_EQ(dialogMessages_.front().message, static_cast<UINT>(WM_SETFONT));
}

TEST_F(DialogTest, WithoutAResponderAModalDialogIsCancelled) {
    // With the responder cleared, nothing acts inside the modal loop, and the dialog must still
    // come back cancelled rather than keep running.
    dzhostSetResponder(nullptr);
    modal_ = true;
    EXPECT_EQ(DialogBoxParamA(dialogModule(), MAKEINTRESOURCEA(122), parent_, procedure, 0), IDCANCEL);
    // Cancel is clicked as a person clicks it: the edit loses the focus first.
    EXPECT_EQ(dialogCommands(), (std::vector<std::pair<int, int>>{
                                    {kName, EN_SETFOCUS}, {kName, EN_KILLFOCUS}, {IDCANCEL, BN_CLICKED}}));
}

TEST_F(DialogTest, TheModalLoopServesMessagesSentFromOtherThreads) {
    std::atomic<bool> served{false};
    // The owner's handler records that a message sent from another thread was served here while
    // the modal loop ran.
    setHandler([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER + 7)
            served = true;
        return DefWindowProcA(window, message, wParam, lParam);
    });
    std::thread sender;
    INT_PTR result = modal([&](HWND dialog) {
        // The person waits for the other thread's message to be served, then presses OK.
        sender = std::thread([&, dialog] {
            SendMessageA(parent_, WM_USER + 7, 0, 0);
            PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
    });
    // The thread is joined after the modal call returns, because a joinable std::thread that is
    // destroyed terminates the program.
    sender.join();
    EXPECT_TRUE(served);
    EXPECT_EQ(result, IDOK);
}

TEST_F(DialogTest, ADialogEndedOrDestroyedByAMessageFromAnotherThreadEndsItsLoop) {
    // Each pass ends the dialog from another thread. EndDialog's 77 becomes the result,
    // DestroyWindow gives 0, and both must re-enable the owner.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "ended");
        answer_ = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
            if (message != WM_USER + 9)
                return FALSE;
            destroy ? DestroyWindow(dialog) : EndDialog(dialog, 77);
            return TRUE;
        };
        std::thread sender;
        INT_PTR result = modal([&](HWND dialog) {
            sender = std::thread([dialog] { SendMessageA(dialog, WM_USER + 9, 0, 0); });
        });
        sender.join();
        EXPECT_EQ(result, destroy ? 0 : 77);
        EXPECT_TRUE(IsWindowEnabled(parent_));
    }
}

TEST_F(DialogTest, TheKeyboardOfADialog) {
    HWND dialog = modeless();
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    HWND name = GetDlgItem(dialog, kName), ok = GetDlgItem(dialog, IDOK), cancel = GetDlgItem(dialog, IDCANCEL);
    // A loop as the program's: IsDialogMessageA first. Each key runs before the next comes.
    auto run = [&](UINT virtualKey, BOOL down) {
        dzhostInjectKey(dialog, virtualKey, down);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            if (!IsDialogMessageA(dialog, &message)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
    };
    // key presses and releases a key, wrapped in Shift when asked, so Shift+Tab arrives as four
    // transitions in order.
    auto key = [&](UINT virtualKey, bool shift = false) {
        if (shift)
            run(VK_SHIFT, TRUE);
        run(virtualKey, TRUE);
        run(virtualKey, FALSE);
        if (shift)
            run(VK_SHIFT, FALSE);
    };
    SetDlgItemTextA(dialog, kName, "Top");
    // Tab from the edit moves to OK, the next tab stop, and the edit reports losing the focus.
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), ok);
    EXPECT_EQ(dialogCommands().back(), std::make_pair(kName, EN_KILLFOCUS));
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), cancel);
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), name) << "round the dialog";
    // EM_GETSEL packs the start in the low word and the end in the high word, so 0 to 3 covers all
    // of "Top".
    EXPECT_EQ(SendMessageA(name, EM_GETSEL, 0, 0), MAKELONG(0, 3)) << "Tab selects the whole text";
    // Shift+Tab goes backwards, wrapping from the first tab stop to the last.
    key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), cancel);

    dialogMessages_.clear();
    answer_ = [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_COMMAND; }; // stays open
    // Space clicks Cancel, which has the focus, and Escape is also turned into a Cancel click;
    // together they give the first two expected entries.
    key(VK_SPACE); // the focused button
    key(VK_ESCAPE);
    // Moving the focus back to the edit adds the EN_SETFOCUS entry.
    SetFocus(name);
    // Return clicks the default button, first OK and then Cancel once DM_SETDEFID has made Cancel
    // the default.
    key(VK_RETURN); // the default button
    SendMessageA(dialog, DM_SETDEFID, IDCANCEL, 0);
    key(VK_RETURN);
    EXPECT_EQ(dialogCommands(), (std::vector<std::pair<int, int>>{{IDCANCEL, BN_CLICKED},
                                                                   {IDCANCEL, BN_CLICKED},
                                                                   {kName, EN_SETFOCUS},
                                                                   {IDOK, BN_CLICKED},
                                                                   {IDCANCEL, BN_CLICKED}}));
    // Messages of other windows are not the dialog's.
    MSG other{parent_, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_FALSE(IsDialogMessageA(dialog, &other));
}

TEST_F(DialogTest, ArrowsMoveWithinARadioGroupAndChooseTheButton) {
    // The three radio buttons form one group: it starts at Rotate's WS_GROUP and ends where OK's
    // WS_GROUP begins the next.
    TemplateWriter writer(WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, "modes", "", 0, 4);
    writer.item(0x0080, "Rotate", 1017, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 5, 5, 60, 10);
    writer.item(0x0080, "Fly", 1018, BS_AUTORADIOBUTTON | WS_VISIBLE, 5, 17, 60, 10);
    writer.item(0x0080, "Walk", 1019, BS_AUTORADIOBUTTON | WS_VISIBLE, 5, 29, 60, 10);
    writer.item(0x0080, "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 5, 45, 40, 14);
    HWND dialog = CreateDialogIndirectParamA(nullptr, writer.get(), parent_, procedure, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(dialog)) << "WS_VISIBLE in the template shows it";
    // Rotate starts checked and, as the first tab stop, holds the focus.
    CheckRadioButton(dialog, 1017, 1019, 1017);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1017));
    auto key = [&](UINT virtualKey) {
        // Each key goes straight to IsDialogMessageA, addressed to the focused control, and the
        // dialog must claim it.
        MSG message{GetFocus(), WM_KEYDOWN, virtualKey, 0, 0, {0, 0}};
        EXPECT_TRUE(IsDialogMessageA(dialog, &message));
    };
    // Two Down keys move from Rotate through Fly to Walk, and each auto radio button is checked as
    // the focus reaches it while the rest of its group is cleared.
    key(VK_DOWN);
    key(VK_DOWN);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1019));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 1019), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 1017), BST_UNCHECKED);
    key(VK_DOWN); // round the group, not into the next one
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1017));
    key(VK_UP);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1019));
    // Tab navigation does leave the group: the next tab stop after Walk is OK.
    EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(dialog, 1019), FALSE), GetDlgItem(dialog, IDOK));
}

TEST_F(DialogTest, DialogsGoWithTheirOwnerAndCloseAsCancel) {
    HWND dialog = modeless();
    ASSERT_NE(dialog, nullptr);
    // WM_CLOSE reaches the procedure as a Cancel click, the same command the Cancel button sends.
    SendMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(dialogCommands().back(), std::make_pair(IDCANCEL, static_cast<int>(BN_CLICKED)));
    EXPECT_FALSE(IsWindow(dialog)) << "the procedure destroyed it on Cancel";

    // From here on the responder claims every command, so nothing closes the dialogs except the
    // destruction of their owner.
    answer_ = [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_COMMAND; };
    HWND first = modeless(), second = modeless();
    dialogMessages_.clear();
    // Destroying the owner destroys both owned dialogs, and each gets exactly one WM_DESTROY.
    DestroyWindow(parent_);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(dialogMessages({WM_DESTROY}).size(), 2u);
}

TEST_F(DialogTest, ItemHelpers) {
    HWND dialog = modeless();
    ASSERT_NE(dialog, nullptr);
    SetDlgItemTextA(dialog, kName, "a name that is longer than the buffer");
    char small[8] = "XXXXXXX";
    // With an 8-byte buffer seven characters are copied and the eighth byte takes the terminator,
    // which the count leaves out.
    EXPECT_EQ(GetDlgItemTextA(dialog, kName, small, sizeof small), 7u);
    EXPECT_STREQ(small, "a name ");
    // An ID with no control returns 0 and still leaves an empty string in the buffer.
    EXPECT_EQ(GetDlgItemTextA(dialog, 4711, small, sizeof small), 0u);
    EXPECT_STREQ(small, "");

    // A failed parse returns 0. Signed parsing accepts surrounding spaces and a minus, while
    // unsigned parsing refuses the minus, and trailing letters fail. 4294967295 fits unsigned but
    // one more overflows, 2147483648 is one past the largest signed value, and empty text fails.
    struct Case {
        const char *text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
    } cases[] = {{"42", TRUE, TRUE, 42},           {" -17 ", TRUE, TRUE, static_cast<UINT>(-17)},
                 {"-17", FALSE, FALSE, 0},         {"12x", TRUE, FALSE, 0},
                 {"4294967295", FALSE, TRUE, ~0u}, {"4294967296", FALSE, FALSE, 0},
                 {"2147483648", TRUE, FALSE, 0},   {"", TRUE, FALSE, 0}};
    for (const Case &c : cases) {
        SetDlgItemTextA(dialog, kName, c.text);
        // translated starts as the opposite of the expected result, so the check proves the call
        // wrote it.
        BOOL translated = !c.translated;
        EXPECT_EQ(GetDlgItemInt(dialog, kName, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
    // Passed as signed, the bit pattern of −5 is written as "-5" rather than as its unsigned
    // value.
    SetDlgItemInt(dialog, kName, static_cast<UINT>(-5), TRUE);
    GetDlgItemTextA(dialog, kName, small, sizeof small);
    EXPECT_STREQ(small, "-5");

    // A value stored at DWLP_USER reads back unchanged.
    SetWindowLongPtrA(dialog, DWLP_USER, 0x1234);
    EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_USER), 0x1234);
    answer_ = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
        if (message != WM_USER + 3)
            return FALSE;
        // The procedure's TRUE only says the message was handled; SendMessageA returns the 99
        // stored at DWLP_MSGRESULT.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 99);
        return TRUE;
    };
    EXPECT_EQ(SendMessageA(dialog, WM_USER + 3, 0, 0), 99);
}

} // namespace
