// How a menu bar looks: its items side by side in the host's menu font and colours (those of its
// popup menus), the open one highlighted, a shadow line under the bar.
#include "user/menu_bar.h"

#include "host_gdi.h"
#include "user/window.h"

#include <cctype>

namespace dzhost {
namespace {

constexpr int kBarPadding = 3;  // above and below the text
constexpr int kItemPadding = 7; // left and right of an item's text
constexpr int kBarMargin = 2;   // before the first item

} // namespace

char MenuBarItem::mnemonic() const {
    // "&&" is a literal ampersand and is skipped by stepping two, and a trailing '&' is ignored.
    // Example: in "Save &&As &Now" the pair at 5 is skipped, and the '&' at 10 gives 'n'.
    for (size_t at = text.find('&'); at != std::string::npos && at + 1 < text.size();
         at = text.find('&', at + 2))
        if (text[at + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
    return 0;
}

int menuBarHeight() {
    // Computed once, on the first call. Example: tmHeight 13 gives 13 + 6 + 1 = 20.
    static const int height = [] {
        FontMeasuringDC measuring(menuFont());
        TEXTMETRICA metrics{};
        GetTextMetricsA(measuring.dc(), &metrics);
        return metrics.tmHeight + 2 * kBarPadding + 1;
    }();
    return height;
}

std::vector<MenuBarItem> layoutMenuBar(HWND window) {
    std::vector<MenuBarItem> items;
    // A window with no menu, or an unknown handle, gives an empty list.
    HMENU menu = GetMenu(window);
    int count = menu ? GetMenuItemCount(menu) : 0;
    FontMeasuringDC measuring(menuFont());
    int x = kBarMargin;
    for (int position = 0; position < count; ++position) {
        MenuBarItem item;
        static_cast<ShownMenuItem &>(item) = readShownMenuItem(menu, position);
        RECT extent{0, 0, 0, 0};
        DrawTextA(measuring.dc(), item.text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        // Example: text 30 pixels wide makes an item 44 wide; the first item spans 2 to 46 and the
        // next starts at 46.
        int width = extent.right + 2 * kItemPadding;
        // The bottom stops one pixel short of the bar height, which leaves the last row for the
        // shadow line.
        item.rect = RECT{x, 0, x + width, menuBarHeight() - 1};
        x += width;
        items.push_back(std::move(item));
    }
    return items;
}

void drawMenuBar(HWND window) {
    RECT whole{};
    if (!GetMenu(window) || !GetWindowRect(window, &whole))
        return;
    int selected;
    {
        UserLock lock(userMutex());
        auto found = findWindowLocked(window);
        // The selection is read under the lock, and the lock is released before any drawing.
        selected = found ? found->menuBarSelected : -1;
    }
    int height = menuBarHeight();
    HDC dc = GetWindowDC(window);
    // These are window coordinates: the bar starts at the window's corner and is as wide as the
    // window's rectangle.
    RECT bar{0, 0, whole.right - whole.left, height - 1};
    FillRect(dc, &bar, systemBrush(COLOR_MENU));
    RECT line{0, height - 1, bar.right, height};
    FillRect(dc, &line, systemBrush(COLOR_BTNSHADOW));
    HGDIOBJ previousFont = SelectObject(dc, menuFont());
    SetBkMode(dc, TRANSPARENT);
    std::vector<MenuBarItem> items = layoutMenuBar(window);
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuBarItem &item = items[i];
        bool highlighted = static_cast<int>(i) == selected;
        if (highlighted)
            FillRect(dc, &item.rect, systemBrush(COLOR_HIGHLIGHT));
        // A disabled item stays gray even when it is the selected one.
        SetTextColor(dc, GetSysColor(!item.isEnabled() ? COLOR_GRAYTEXT
                                     : highlighted     ? COLOR_HIGHLIGHTTEXT
                                                       : COLOR_MENUTEXT));
        RECT text = item.rect;
        DrawTextA(dc, item.text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // The previous font is put back before the DC is released.
    SelectObject(dc, previousFont);
    ReleaseDC(window, dc);
}

int menuBarItemAt(HWND window, POINT screen) {
    RECT whole{};
    if (!GetWindowRect(window, &whole))
        return -1;
    // Converts from screen to window coordinates, which the item rectangles use. A point past the
    // last item or below the bar gives -1.
    POINT at{screen.x - whole.left, screen.y - whole.top};
    std::vector<MenuBarItem> items = layoutMenuBar(window);
    for (size_t i = 0; i < items.size(); ++i)
        if (PtInRect(&items[i].rect, at))
            return static_cast<int>(i);
    return -1;
}

} // namespace dzhost
