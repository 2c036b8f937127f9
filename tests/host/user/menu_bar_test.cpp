// Menu bars on the headless display: the bar lies above the client area, its popups open on a
// click, Alt or F10 and the underlined letters, and the chosen command comes as WM_COMMAND.
// The popups are answered by the responder, as TrackPopupMenu's are.
#include "window_fixture.h"

#include <host_test.h>

#include <string>
#include <vector>

namespace {

// Every item list ends with an empty entry. The '&' marks the letter that is underlined and that
// opens the popup with Alt.
const HOSTMENUITEM kFile[] = {{MF_STRING, 201, "&Open", nullptr}, {MF_STRING, 202, "E&xit", nullptr}, {}};
const HOSTMENUITEM kAbout[] = {{MF_STRING, 57664, "&About Dizivava with MFC", nullptr}, {}};
const HOSTMENUITEM kLocked[] = {{MF_STRING, 301, "Inside a grayed popup", nullptr}, {}};
// The third bar item is grayed, so its popup must never open, by click or by key.
const HOSTMENUITEM kBar[] = {{MF_POPUP, 0, "&File", kFile},
                             {MF_POPUP, 0, "&About", kAbout},
                             {MF_POPUP | MF_GRAYED, 0, "&Locked", kLocked},
                             {}};
// The same first two items without '&', so that the underline test can compare drawings.
const HOSTMENUITEM kPlainBar[] = {{MF_POPUP, 0, "File", kFile}, {MF_POPUP, 0, "About", kAbout}, {}};
const HOSTMENURESOURCE kMenus[] = {{128, kBar}, {129, kPlainBar}};
// The menu table sits in the first slot with a count of 2, and all other resource tables are
// empty.
const HOSTRESOURCES kResources = {kMenus, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

constexpr COLORREF kMenuGrey = RGB(192, 192, 192);
constexpr COLORREF kHighlight = RGB(0, 0, 128);

// One popup the responder was asked for.
struct Asked {
    HMENU menu;
    int x, y;                 // screen point of its corner
    size_t initPopupsBefore;  // WM_INITMENUPOPUP the window had received by then
    COLORREF underThePointer; // the bar's pixel where the popup's item is, while it is open
};

// Fixture that creates a 500 × 350 window with menu 128 at screen (4, 240), gives it focus and
// routes every popup to answerPopup. Records and asked_ start empty in each test.
class MenuBarTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        module_ = dzhostRegisterModule("MenuBarTest.exe", &kResources);
        ASSERT_NE(module_, nullptr);
        DZHOSTRESPONDER responder = {};
        responder.context = this;
        responder.popupMenu = &MenuBarTest::answerPopup;
        // The responder has to be in place before any popup can open. TearDown clears it before
        // the windows are torn down.
        dzhostSetResponder(&responder);
        // barHeight_ converts between window-corner coordinates, which include the bar, and client
        // coordinates.
        barHeight_ = GetSystemMetrics(SM_CYMENU);
        window_ = makeWindowWithMenu(128);
        ASSERT_NE(window_, nullptr);
        SetFocus(window_);
        // Pumping and then clearing drops the creation and focus messages, so each test sees only
        // the messages it causes.
        dzhostPumpMessages(100);
        clearRecords();
    }
    void TearDown() override {
        dzhostSetResponder(nullptr);
        WindowTest::TearDown();
        dzhostUnregisterModule(module_);
    }

    HWND makeWindowWithMenu(WORD menuId) {
        // The loaded menu is passed as the hMenu argument of a top-level window, which attaches it
        // as the window's bar.
        HMENU menu = LoadMenuA(module_, MAKEINTRESOURCEA(menuId));
        HWND window = CreateWindowExA(0, kClassName, "menu bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 4, 240,
                                      500, 350, nullptr, menu, module_, nullptr);
        if (window)
            windows_.push_back(window);
        return window;
    }

    // The responder records each request. It then returns either 0, which dismisses, or the
    // popup's first item, so every popup that opens yields that item's WM_COMMAND.
    static UINT CALLBACK answerPopup(void *context, HMENU menu, UINT, int x, int y, HWND owner) {
        auto *test = static_cast<MenuBarTest *>(context);
        RECT whole{};
        GetWindowRect(owner, &whole);
        // Samples the bar inside the item that opened the popup. A popup for an item whose window
        // is at (4, 240) and whose corner is (6, 240 + h) gives pixel (6 - 4 + 4, h / 2), which is
        // 4 pixels into the item at mid-bar height.
        COLORREF under = dzhostSurfacePixel(owner, x - whole.left + 4, (y - whole.top) / 2);
        // The WM_INITMENUPOPUP count at this moment shows whether the owner was told before the
        // popup was asked for.
        test->asked_.push_back(Asked{menu, x, y, test->recordedOf(owner, WM_INITMENUPOPUP).size(), under});
        return test->dismiss_ ? 0 : GetMenuItemID(menu, 0);
    }

    // The commands the window received, as their wParam.
    std::vector<WPARAM> commands() {
        std::vector<WPARAM> result;
        for (const RecordedMessage &record : recordedOf(window_, WM_COMMAND))
            result.push_back(record.wParam);
        return result;
    }

    // Clicks the left button at a point of the window, from its corner (the bar is at the top).
    void clickAt(int x, int y) {
        // Mouse input is injected in client coordinates, so subtracting the bar height turns a
        // window-corner y into a client y. A y inside the bar becomes negative and lands on the
        // bar.
        dzhostInjectMouse(window_, WM_LBUTTONDOWN, x, y - barHeight_);
        dzhostInjectMouse(window_, WM_LBUTTONUP, x, y - barHeight_);
        dzhostPumpMessages(100);
    }

    // Key presses; a key in `held` goes down before the others and up after them.
    void keys(std::vector<UINT> taps, std::vector<UINT> held = {}) {
        for (UINT key : held)
            dzhostInjectKey(window_, key, TRUE);
        for (UINT key : taps) {
            dzhostInjectKey(window_, key, TRUE);
            dzhostInjectKey(window_, key, FALSE);
        }
        for (UINT key : held)
            dzhostInjectKey(window_, key, FALSE);
        dzhostPumpMessages(100);
    }

    // Where the popup of bar item `index` opens, found through the keyboard: F10, Right, Enter.
    Asked popupOfItem(int index) {
        // F10 selects the first bar item, each Right moves one item on, and Enter opens the
        // selection. Index 1 gives F10, Right, Enter.
        std::vector<UINT> taps = {VK_F10};
        taps.insert(taps.end(), static_cast<size_t>(index), VK_RIGHT);
        taps.push_back(VK_RETURN);
        size_t before = asked_.size();
        keys(taps);
        // A null menu marks the case of no popup or of more than one, which callers catch with
        // ASSERT_NE.
        return asked_.size() == before + 1 ? asked_.back() : Asked{};
    }

    HMODULE module_ = nullptr;
    HWND window_ = nullptr;
    int barHeight_ = 0;
    // While true, the responder answers 0 and the popup is dismissed without a command.
    bool dismiss_ = false;
    // Every popup request in order. Tests clear it between steps.
    std::vector<Asked> asked_;
    std::vector<HWND> windows_;
};

TEST_F(MenuBarTest, TheClientAreaLiesBelowTheBar) {
    EXPECT_GT(barHeight_, 10);
    EXPECT_LT(barHeight_, 40);
    RECT client{}, whole{};
    GetClientRect(window_, &client);
    GetWindowRect(window_, &whole);
    // The bar takes its height from the client area only. The window rectangle is exactly (4, 240)
    // to (504, 590), because 240 + 350 = 590.
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 350 - barHeight_);
    EXPECT_EQ(whole.left, 4);
    EXPECT_EQ(whole.top, 240);
    EXPECT_EQ(whole.right, 504);
    EXPECT_EQ(whole.bottom, 590);
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    EXPECT_EQ(origin.x, 4);
    EXPECT_EQ(origin.y, 240 + barHeight_);
    POINT back{4, 240 + barHeight_};
    ScreenToClient(window_, &back);
    EXPECT_EQ(back.x, 0);
    EXPECT_EQ(back.y, 0);
    int width = 0, height = 0;
    // The picture covers the whole window, so a surface y equals the client y plus barHeight_.
    EXPECT_NE(dzhostSurfacePixels(window_, &width, &height), nullptr);
    EXPECT_EQ(width, 500);
    EXPECT_EQ(height, 350) << "the picture is the whole window, the bar included";
    EXPECT_NE(GetMenu(window_), nullptr);

    // Creation and resizing report the client size and origin.
    HWND second = makeWindowWithMenu(128);
    std::vector<RecordedMessage> sizes = recordedOf(second, WM_SIZE);
    std::vector<RecordedMessage> moves = recordedOf(second, WM_MOVE);
    ASSERT_EQ(sizes.size(), 1u);
    ASSERT_EQ(moves.size(), 1u);
    // WM_SIZE carries the client size and WM_MOVE the client origin, both already allowing for the
    // bar.
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(500, 350 - barHeight_));
    EXPECT_EQ(moves[0].lParam, MAKELPARAM(4, 240 + barHeight_));
    // Resizing to 300 × 200 sends a second WM_SIZE of 300 × (200 - barHeight_). Surface x 250,
    // beyond the old 500-pixel window only by position, checks that the bar was redrawn across the
    // new width.
    dzhostInjectConfigure(second, 10, 20, 300, 200);
    dzhostPumpMessages(100);
    sizes = recordedOf(second, WM_SIZE);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1].lParam, MAKELPARAM(300, 200 - barHeight_));
    EXPECT_EQ(dzhostSurfacePixel(second, 250, 3), kMenuGrey) << "the bar is drawn again at the new width";

    // A window lower than its bar has no client area until it grows.
    dzhostInjectConfigure(second, 10, 20, 300, barHeight_ / 2);
    GetClientRect(second, &client);
    EXPECT_EQ(client.bottom, 0);
    dzhostInjectConfigure(second, 10, 20, 300, 100);
    GetClientRect(second, &client);
    EXPECT_EQ(client.bottom, 100 - barHeight_);
}

TEST_F(MenuBarTest, MouseInTheClientAreaArrivesInClientCoordinates) {
    // Window point (30, barHeight_ + 10) is client (30, 10), below the bar, so the window gets the
    // button message and no popup is asked for.
    clickAt(30, barHeight_ + 10);
    std::vector<RecordedMessage> downs = recordedOf(window_, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].lParam, MAKELPARAM(30, 10));
    EXPECT_TRUE(asked_.empty());
}

TEST_F(MenuBarTest, TheBarIsDrawnAboveTheClientPicture) {
    // The class background is the window colour (white); the bar is menu grey with a shadow line.
    const struct {
        int x, y;
        COLORREF expected;
    } points[] = {
        {400, 2, kMenuGrey},                       // the bar right of its items
        {400, barHeight_ - 1, RGB(128, 128, 128)}, // its closing line
        {400, barHeight_, RGB(255, 255, 255)},     // the client area's first row
        {1, 2, kMenuGrey},                         // the margin before the first item
    };
    for (const auto &p : points)
        EXPECT_EQ(dzhostSurfacePixel(window_, p.x, p.y), p.expected) << p.x << ", " << p.y;
    // The first item's text is written in the menu text colour.
    int dark = 0;
    // Counts the black pixels in the first 30 columns above the closing line, where the File
    // item's text lies.
    for (int y = 0; y < barHeight_ - 1; ++y)
        for (int x = 0; x < 30; ++x)
            dark += dzhostSurfacePixel(window_, x, y) == RGB(0, 0, 0);
    EXPECT_GT(dark, 10);
    // The client's drawing stays out of the bar.
    HDC dc = GetDC(window_);
    // This rectangle would cover the bar as well if the client DC were not kept out of it. The bar
    // must stay grey while client row 0 turns black.
    RECT everything{-100, -100, 1000, 1000};
    FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(window_, dc);
    EXPECT_EQ(dzhostSurfacePixel(window_, 400, 2), kMenuGrey);
    EXPECT_EQ(dzhostSurfacePixel(window_, 400, barHeight_), RGB(0, 0, 0));
}

TEST_F(MenuBarTest, UnderlinedLettersAreUnderlined) {
    // The same texts without '&' lay out alike: only the underlines differ.
    auto darkPixels = [this](HWND window) {
        int dark = 0;
        for (int y = 0; y < barHeight_ - 1; ++y)
            for (int x = 0; x < 150; ++x)
                dark += dzhostSurfacePixel(window, x, y) == RGB(0, 0, 0);
        return dark;
    };
    HWND plain = makeWindowWithMenu(129);
    int underlined = darkPixels(window_), without = darkPixels(plain);
    // Both bars are laid out alike, so the difference in black pixels comes from the underlines
    // alone. The threshold of 6 allows a few pixels for each of the two.
    EXPECT_GE(underlined - without, 6) << "two underlines (F and A) of a few pixels each";
}

TEST_F(MenuBarTest, AClickOnAnItemOpensItsPopupBelowIt) {
    // The item positions come from the keyboard first, because the click below has to know where
    // About lies.
    Asked file = popupOfItem(0);
    Asked about = popupOfItem(1);
    ASSERT_NE(file.menu, nullptr);
    ASSERT_NE(about.menu, nullptr);
    HMENU bar = GetMenu(window_);
    EXPECT_EQ(file.menu, GetSubMenu(bar, 0));
    EXPECT_EQ(about.menu, GetSubMenu(bar, 1));
    // File's popup corner is 2 pixels right of the window's left edge at 4.
    EXPECT_EQ(file.x, 4 + 2);
    EXPECT_GT(about.x, file.x + 10);
    EXPECT_EQ(file.y, 240 + barHeight_) << "the popup's corner is just below the bar";
    clearRecords();
    asked_.clear();

    // about.x is a screen x. Subtracting the window's left edge of 4 gives a window x, and adding
    // 3 lands just inside About, at mid-bar height.
    clickAt(about.x - 4 + 3, barHeight_ / 2);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].menu, about.menu);
    EXPECT_EQ(asked_[0].underThePointer, kHighlight) << "the open item is highlighted";
    EXPECT_EQ(asked_[0].initPopupsBefore, 1u);
    std::vector<RecordedMessage> inits = recordedOf(window_, WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].wParam, reinterpret_cast<WPARAM>(about.menu));
    // The low word is About's position on the bar, 1, and the high word is FALSE.
    EXPECT_EQ(LOWORD(inits[0].lParam), 1);
    EXPECT_EQ(HIWORD(inits[0].lParam), FALSE);
    EXPECT_EQ(recordedOf(window_, WM_INITMENU).size(), 1u);
    EXPECT_EQ(commands(), std::vector<WPARAM>{MAKEWPARAM(57664, 0)});
    EXPECT_TRUE(recordedOf(window_, WM_LBUTTONDOWN).empty()) << "the bar's click is not the client's";
    EXPECT_TRUE(recordedOf(window_, WM_LBUTTONUP).empty());
    // Once the popup is answered, the item goes back to bar grey.
    EXPECT_EQ(dzhostSurfacePixel(window_, about.x - 4 + 3, barHeight_ / 2), kMenuGrey)
        << "the highlight goes with the popup";
}

TEST_F(MenuBarTest, ClicksThatOpenNothing) {
    // The responder is still asked once, but it answers 0, so no command follows.
    dismiss_ = true;
    clickAt(5, barHeight_ / 2); // the popup is dismissed
    dismiss_ = false;
    EXPECT_EQ(asked_.size(), 1u);
    EXPECT_TRUE(commands().empty());
    asked_.clear();
    clickAt(400, barHeight_ / 2); // right of the items
    EXPECT_TRUE(asked_.empty());
    Asked about = popupOfItem(1);
    asked_.clear();
    clearRecords();
    // F10 Right Right reaches the grayed Locked item, Enter does not open it, and Escape leaves
    // the bar.
    keys({VK_F10, VK_RIGHT, VK_RIGHT, VK_RETURN, VK_ESCAPE}); // the grayed item does not open
    EXPECT_TRUE(asked_.empty());
    // Window x 60 past About's start is where the grayed Locked item is expected to lie.
    clickAt(about.x - 4 + 60, barHeight_ / 2); // on "Locked", the grayed item
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(commands().empty());
}

// In "F10 Left Left", F10 selects File, Left wraps to the grayed Locked item, and a second Left
// reaches About, so item 1 opens: a grayed item can be passed over but not opened.
TEST_F(MenuBarTest, KeysOpenThePopups) {
    HMENU bar = GetMenu(window_);
    const struct {
        const char *name;
        std::vector<UINT> taps, held;
        int item; // the bar item whose popup opens; -1 for none
    } cases[] = {
        {"Alt+A", {'A'}, {VK_MENU}, 1},
        {"Alt+F", {'F'}, {VK_MENU}, 0},
        {"F10 Enter", {VK_F10, VK_RETURN}, {}, 0},
        {"F10 Down", {VK_F10, VK_DOWN}, {}, 0},
        {"F10 Right Enter", {VK_F10, VK_RIGHT, VK_RETURN}, {}, 1},
        {"F10 Left Left Enter: wraps", {VK_F10, VK_LEFT, VK_LEFT, VK_RETURN}, {}, 1},
        {"Alt alone, then Enter", {VK_MENU, VK_RETURN}, {}, 0},
        {"F10 then the letter alone", {VK_F10, 'A'}, {}, 1},
        {"F10 Escape", {VK_F10, VK_ESCAPE}, {}, -1},
        {"Alt, then Alt again", {VK_MENU, VK_MENU}, {}, -1},
        {"Alt+Q: no such letter", {'Q'}, {VK_MENU}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        asked_.clear();
        // Each case clears asked_ and the records, so it counts only its own popups and commands.
        clearRecords();
        keys(c.taps, c.held);
        if (c.item < 0) {
            EXPECT_TRUE(asked_.empty());
            EXPECT_TRUE(commands().empty());
            continue;
        }
        ASSERT_EQ(asked_.size(), 1u);
        HMENU popup = GetSubMenu(bar, c.item);
        EXPECT_EQ(asked_[0].menu, popup);
        EXPECT_EQ(asked_[0].initPopupsBefore, 1u);
        EXPECT_EQ(commands(), std::vector<WPARAM>{MAKEWPARAM(GetMenuItemID(popup, 0), 0)});
        // Keys the menu consumes must not reach the window as WM_KEYDOWN.
        EXPECT_TRUE(recordedOf(window_, WM_KEYDOWN).empty()) << "the menu's keys are not the client's";
    }
}

TEST_F(MenuBarTest, EscapeLeavesTheBarAndTheNextKeyIsTheWindowsAgain) {
    // After F10 and Escape, only 'X' arrives as WM_KEYDOWN.
    keys({VK_F10, VK_ESCAPE, 'X'});
    std::vector<RecordedMessage> downs = recordedOf(window_, WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>('X'));
    EXPECT_TRUE(asked_.empty());
    EXPECT_EQ(dzhostSurfacePixel(window_, 5, barHeight_ / 2), kMenuGrey) << "nothing stays highlighted";
}

TEST_F(MenuBarTest, SetMenuAddsAndRemovesTheBar) {
    HMENU menu = GetMenu(window_);
    // Without a bar, the client area grows back to the full 350 and a WM_SIZE reports it.
    EXPECT_TRUE(SetMenu(window_, nullptr));
    EXPECT_EQ(GetMenu(window_), nullptr);
    RECT client{};
    GetClientRect(window_, &client);
    EXPECT_EQ(client.bottom, 350);
    std::vector<RecordedMessage> sizes = recordedOf(window_, WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().lParam, MAKELPARAM(500, 350));
    EXPECT_EQ(GetMenuItemCount(menu), 3) << "the menu taken off is not destroyed";
    // With no bar, F10 and Enter open nothing.
    keys({VK_F10, VK_RETURN});
    EXPECT_TRUE(asked_.empty()) << "no bar, no menu";

    EXPECT_TRUE(SetMenu(window_, menu));
    GetClientRect(window_, &client);
    EXPECT_EQ(client.bottom, 350 - barHeight_);
    EXPECT_EQ(dzhostSurfacePixel(window_, 400, 2), kMenuGrey);

    // A changed menu shows once DrawMenuBar is called.
    COLORREF before = dzhostSurfacePixel(window_, 1, barHeight_ + 1);
    // Grays File while keeping its own popup as the item's id, so only the item's state changes.
    EXPECT_TRUE(ModifyMenuA(menu, 0, MF_BYPOSITION | MF_POPUP | MF_GRAYED,
                            reinterpret_cast<UINT_PTR>(GetSubMenu(menu, 0)), "&File"));
    EXPECT_TRUE(DrawMenuBar(window_));
    int grey = 0;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < barHeight_ - 1; ++y)
            grey += dzhostSurfacePixel(window_, x, y) == GetSysColor(COLOR_GRAYTEXT);
    EXPECT_GT(grey, 10) << "the grayed item's text";
    EXPECT_EQ(dzhostSurfacePixel(window_, 1, barHeight_ + 1), before);

    HWND child =
        CreateWindowExA(0, kClassName, "", WS_CHILD, 0, 0, 10, 10, window_, nullptr, nullptr, nullptr);
    // A child window cannot take a menu. Neither can a handle that is not a menu, and DrawMenuBar
    // fails on a null window.
    EXPECT_FALSE(SetMenu(child, menu));
    EXPECT_EQ(GetMenu(child), nullptr);
    EXPECT_FALSE(SetMenu(window_, reinterpret_cast<HMENU>(12345)));
    EXPECT_FALSE(DrawMenuBar(nullptr));
}

TEST_F(MenuBarTest, DestroyingTheWindowDestroysItsMenu) {
    HMENU menu = GetMenu(window_);
    HMENU popup = GetSubMenu(menu, 0);
    DestroyWindow(window_);
    // A count of -1 shows that both the bar and its popup were destroyed along with the window.
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_EQ(GetMenuItemCount(popup), -1);
}

} // namespace
