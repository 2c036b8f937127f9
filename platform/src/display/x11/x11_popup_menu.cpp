/*
 * Tracks a popup menu on the calling thread. trackPopupMenu registers the level window class and
 * runs a MenuTracker. The tracker opens each menu level as a topmost popup window, captures and
 * grabs input, and pumps modal messages itself: mouse messages go to onMouse, key and character
 * messages to onKey and onCharacter. This continues until a choice or a dismissal sets done_.
 * levels_ holds one chain of open levels from the top menu to the deepest submenu, because opening
 * a submenu first closes every deeper level. run destroys every window before it returns the
 * chosen id.
 */
#include "display/x11/x11_popup_menu.h"

#include "display/x11/x11_display.h"
#include "display/x11/x11_menu_level.h"
#include "display/x11/x11_modal.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <vector>

namespace dzhost {
namespace {

const char kClassName[] = "DzHostPopupMenu";
// Worked example: with the parent's right edge at 200, a submenu opens with its left at 197, and
// its top sits 3 pixels above the parent item's top.
constexpr int kSubmenuOverlap = 3; // a submenu covers its parent's border; its first item lines up with the parent item

// Each level lives behind a unique_ptr, so its address stays fixed while levels_ grows. The
// level's window keeps that address in GWLP_USERDATA.
struct OpenLevel {
    MenuLevel level;
    SIZE size{};
};

// WM_NCCREATE stores the OpenLevel that openLevel passed as the creation parameter. Painting reads
// it back from the window's user data, so a level draws only from its own snapshot of the menu.
LRESULT CALLBACK levelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<const CREATESTRUCTA *>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return TRUE;
    }
    // Null until WM_NCCREATE has stored the pointer; painting is skipped in that case.
    auto *open = reinterpret_cast<const OpenLevel *>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_PAINT && open) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        paintMenuLevel(dc, open->level, open->size);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_CLOSE)
        return 0; // the tracker ends its windows
    return DefWindowProcA(window, message, wParam, lParam);
}

bool isMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// Double clicks count as presses, so a quick second click outside the menu still dismisses it.
bool isButtonPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

bool isButtonRelease(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

// Keeps a window of `size` on a screen of `screen`. For example, value 900 with size 200 on a 1024
// screen gives min(900, 824) = 824, and -10 gives 0. A window larger than the screen is pinned at
// 0.
LONG clamp(LONG value, LONG size, LONG screen) { return std::max<LONG>(0, std::min<LONG>(value, screen - size)); }

class MenuTracker {
public:
    // The screen size is read once, when tracking starts, and every level's placement uses it.
    MenuTracker(X11Display &display, UINT flags, HWND owner)
        : display_(display), flags_(flags), owner_(owner), screen_(display.screenSize()) {}
    UINT run(HMENU menu, int x, int y);

private:
    bool openLevel(HMENU menu, const std::function<POINT(SIZE)> &place);
    void openSubmenu(size_t depth, int index, bool selectFirst);
    void closeFrom(size_t depth);
    void select(size_t depth, int index);
    void activate(size_t depth, int index);
    void onMouse(const MSG &message);
    void onKey(WPARAM key);
    void onCharacter(WPARAM character);

    X11Display &display_;
    UINT flags_;
    HWND owner_;
    SIZE screen_;
    std::vector<std::unique_ptr<OpenLevel>> levels_; // the top level first
    bool done_ = false;
    UINT chosen_ = 0;
};

// The top level is placed from the alignment flags and then clamped. For example, x 500 with width
// 120 gives left 380 under TPM_RIGHTALIGN and 440 under TPM_CENTERALIGN. Right alignment wins when
// both flags are set. If the menu has no entries, or its window fails, nothing opens and 0 is
// returned.
UINT MenuTracker::run(HMENU menu, int x, int y) {
    bool opened = openLevel(menu, [&](SIZE size) {
        LONG left = (flags_ & TPM_RIGHTALIGN) ? x - size.cx : (flags_ & TPM_CENTERALIGN) ? x - size.cx / 2 : x;
        LONG top = (flags_ & TPM_BOTTOMALIGN) ? y - size.cy : (flags_ & TPM_VCENTERALIGN) ? y - size.cy / 2 : y;
        return POINT{clamp(left, size.cx, screen_.cx), clamp(top, size.cy, screen_.cy)};
    });
    if (!opened)
        return 0;
    HWND top = levels_.front()->level.window;
    // The window system hands every mouse message of the thread's windows to the top level, in
    // its client coordinates; those from elsewhere on the screen come through the grab. The
    // capture comes first, so that no click taken by the grab reaches the owner.
    SetCapture(top);
    display_.grabInput(top);
    MSG message;
    // Tracking also ends when the owner or the top level window goes away.
    while (!done_ && IsWindow(owner_) && IsWindow(top) && nextModalMessage(message)) {
        if (isMouseMessage(message.message)) {
            onMouse(message);
            continue;
        }
        TranslateMessage(&message); // for the underlined letters
        // Key downs and characters go only to the tracker, and key ups are dropped, so the owner
        // sees no keys while the menu is open. All other messages are dispatched, so windows keep
        // painting.
        if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
            onKey(message.wParam);
        else if (message.message == WM_CHAR || message.message == WM_SYSCHAR)
            onCharacter(message.wParam);
        else if (message.message != WM_KEYUP && message.message != WM_SYSKEYUP)
            DispatchMessageA(&message);
    }
    // The capture is released only if the top level still holds it, since another window may have
    // taken it during the loop.
    if (GetCapture() == top)
        ReleaseCapture();
    display_.releaseInput();
    // Destroys every level, deepest first, whether the menu ended by a choice, a dismissal or a
    // vanished window.
    closeFrom(0);
    return chosen_;
}

// readMenuLevel fills the size that `place` receives. An empty menu opens nothing. The OpenLevel
// pointer goes to CreateWindowExA before the level joins levels_; if creation fails, the
// unique_ptr frees it.
bool MenuTracker::openLevel(HMENU menu, const std::function<POINT(SIZE)> &place) {
    auto open = std::make_unique<OpenLevel>();
    open->level = readMenuLevel(menu, open->size);
    if (open->level.entries.empty())
        return false;
    POINT at = place(open->size);
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, "", WS_POPUP, at.x, at.y,
                                  open->size.cx, open->size.cy, owner_, nullptr, nullptr, open.get());
    if (!window)
        return false;
    open->level.window = window;
    // The level's screen rectangle serves onMouse's hit tests and the placement of its submenus.
    open->level.screen = RECT{at.x, at.y, at.x + open->size.cx, at.y + open->size.cy};
    levels_.push_back(std::move(open));
    ShowWindow(window, SW_SHOWNA);
    return true;
}

// To the right of the parent item, or to its left when the screen ends first.
void MenuTracker::openSubmenu(size_t depth, int index, bool selectFirst) {
    // Closing deeper levels first removes any sibling's submenu, so the new level lands at depth +
    // 1.
    closeFrom(depth + 1);
    const MenuLevel &parent = levels_[depth]->level;
    const MenuEntry &entry = parent.entries[static_cast<size_t>(index)];
    // The owner is told before openLevel reads the submenu, so it can still enable or check items
    // before they are snapshotted.
    if (!(flags_ & TPM_NONOTIFY))
        SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(entry.submenu), MAKELPARAM(index, FALSE));
    RECT parentRect = parent.screen;
    LONG itemTop = parentRect.top + entry.rect.top;
    // Example: a parent spanning 150 to 300 on a 400-wide screen puts a 150-wide submenu at 297.
    // Because 447 would pass the screen edge, it moves to 150 - 150 + 3 = 3, on the parent's left
    // side.
    bool opened = openLevel(entry.submenu, [&](SIZE size) {
        LONG left = parentRect.right - kSubmenuOverlap;
        if (left + size.cx > screen_.cx)
            left = parentRect.left - size.cx + kSubmenuOverlap;
        return POINT{clamp(left, size.cx, screen_.cx), clamp(itemTop - kSubmenuOverlap, size.cy, screen_.cy)};
    });
    // Keyboard openings select a first item; openings by hovering leave the submenu unselected.
    if (opened && selectFirst)
        select(depth + 1, levels_.back()->level.nextSelectable(true));
}

// Levels are popped from the deepest up. Each window is destroyed before its OpenLevel is freed,
// because the window's user data points at that OpenLevel.
void MenuTracker::closeFrom(size_t depth) {
    while (levels_.size() > depth) {
        DestroyWindow(levels_.back()->level.window);
        levels_.pop_back();
    }
}

// Repaints only when the selection really changes, without erasing the background.
void MenuTracker::select(size_t depth, int index) {
    MenuLevel &level = levels_[depth]->level;
    if (level.selected == index)
        return;
    level.selected = index;
    InvalidateRect(level.window, nullptr, FALSE);
}

// Disabled entries do nothing. A submenu entry opens its submenu with the first item selected
// instead of ending the menu. Any other entry records its id and stops the loop.
void MenuTracker::activate(size_t depth, int index) {
    const MenuEntry &entry = levels_[depth]->level.entries[static_cast<size_t>(index)];
    if (!entry.isEnabled())
        return;
    if (entry.opensSubmenu()) {
        openSubmenu(depth, index, true);
        return;
    }
    chosen_ = entry.id;
    done_ = true;
}

void MenuTracker::onMouse(const MSG &message) {
    // Because of the capture, coordinates are in the client space of message.hwnd, whichever level
    // the pointer is over. They are turned into screen points so any level can be hit-tested.
    POINT at{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
    ClientToScreen(message.hwnd, &at);
    // The search starts at the deepest level, so a submenu overlapping its parent takes the point.
    auto deepest = std::find_if(levels_.rbegin(), levels_.rend(), [&](auto &open) { return open->level.contains(at); });
    if (deepest == levels_.rend()) {
        done_ = isButtonPress(message.message); // a click anywhere else dismisses the menu
        return;
    }
    // Turns the reverse iterator into a depth. With three levels and the match at rbegin, rend -
    // rbegin is 3, so the depth is 2.
    size_t depth = static_cast<size_t>(levels_.rend() - deepest) - 1;
    int index = (*deepest)->level.entryAt(at);
    if (index < 0)
        return;
    const MenuEntry &entry = (*deepest)->level.entries[static_cast<size_t>(index)];
    // A release on a plain item chooses it. A release on a submenu item does nothing, since a
    // press or move over it already opened the submenu.
    if (isButtonRelease(message.message)) {
        if (!entry.opensSubmenu())
            activate(depth, index);
        return;
    }
    // Moving over the item whose submenu is already open keeps that submenu, instead of closing
    // and reopening it on every mouse move.
    bool alreadyOpen = (*deepest)->level.selected == index && levels_.size() > depth + 1;
    if (alreadyOpen)
        return;
    closeFrom(depth + 1);
    select(depth, index);
    // Disabled items can be selected but open nothing.
    if (entry.isEnabled() && entry.opensSubmenu())
        openSubmenu(depth, index, false);
}

// Keys act on the deepest level. Right on a plain item and Left at the top level do nothing.
// Escape at the top and Alt anywhere end the menu with nothing chosen.
void MenuTracker::onKey(WPARAM key) {
    size_t depth = levels_.size() - 1;
    const MenuLevel &level = levels_.back()->level;
    switch (key) {
    case VK_DOWN:
    case VK_UP: select(depth, level.nextSelectable(key == VK_DOWN)); break;
    case VK_RIGHT:
        if (level.selected >= 0 && level.entries[static_cast<size_t>(level.selected)].opensSubmenu())
            activate(depth, level.selected);
        break;
    case VK_LEFT:
    case VK_ESCAPE:
        if (depth > 0)
            closeFrom(depth);
        else
            done_ = key == VK_ESCAPE;
        break;
    case VK_RETURN:
        if (level.selected >= 0)
            activate(depth, level.selected);
        break;
    case VK_MENU: done_ = true; break;
    default: break;
    }
}

// Characters below 0x20 are skipped; those keys were already handled as key downs. An entry
// matches when the letter after its first '&' equals the character, ignoring case, so "&File"
// answers to 'f' and 'F'. The first match in order is selected and activated, and a trailing '&'
// never matches.
void MenuTracker::onCharacter(WPARAM character) {
    if (character < 0x20)
        return;
    size_t depth = levels_.size() - 1;
    const std::vector<MenuEntry> &entries = levels_.back()->level.entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t prefix = entries[i].label.find('&');
        if (prefix == std::string::npos || prefix + 1 >= entries[i].label.size())
            continue;
        if (std::tolower(static_cast<unsigned char>(entries[i].label[prefix + 1])) ==
            std::tolower(static_cast<int>(character))) {
            select(depth, static_cast<int>(i));
            activate(depth, static_cast<int>(i));
            return;
        }
    }
}

} // namespace

UINT trackPopupMenu(X11Display &display, HMENU menu, UINT flags, int x, int y, HWND owner) {
    // Registering again on later calls is harmless, since registerDisplayClass returns early once
    // the class exists.
    registerDisplayClass(kClassName, levelProcedure, COLOR_MENU);
    MenuTracker tracker(display, flags, owner);
    return tracker.run(menu, x, y);
}

bool isPopupMenuWindow(HWND window) {
    // Identifies a level by its window procedure, so every window of this class counts, whichever
    // tracker made it.
    return GetWindowLongPtrA(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&levelProcedure);
}

} // namespace dzhost
