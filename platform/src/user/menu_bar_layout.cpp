// Where a menu bar's items lie and how high the bar is, measured in the font the host's menus use.
#include "user/menu_bar.h"

#include "host_gdi.h"

namespace dzhost {
namespace {

constexpr int kBarPadding = 3; // above and below the text

} // namespace

int menuBarHeight() {
    static const int height = [] {
        HDC dc = GetDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        return metrics.tmHeight + 2 * kBarPadding;
    }();
    return height;
}

} // namespace dzhost
