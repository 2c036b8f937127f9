// "LISTBOX" with one selection: items of text and a value each. LBN_SELCHANGE (with LBS_NOTIFY)
// follows the person's click or key, never LB_SETCURSEL. A list longer than the box shows a
// scroll bar; the selection moved by keys is scrolled into view.
#include "user/controls/control.h"
#include "user/controls/control_classes.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <vector>

namespace dzhost {
namespace {

// Width of the scroll bar in pixels. It is also the largest height of each arrow button, since
// paintScrollBar and onClick both cap the button at half the bar's height.
constexpr int kScrollBarWidth = 16;

// One entry in the list. text is drawn in the row; data is set by LB_SETITEMDATA and read by
// LB_GETITEMDATA, and it starts at zero.
struct ListItem {
    std::string text;
    LPARAM data = 0;
};

// Kept with each window by controlProcedure. items are in display order, so every index in an LB_*
// message is an index into items.
struct ListBoxState : ControlBase {
    std::vector<ListItem> items;
    // Index of the one selected item, or LB_ERR when nothing is selected. insert and
    // LB_DELETESTRING shift it so it keeps naming the same item.
    int selected = LB_ERR;
    // setTop keeps this between 0 and count minus visibleCount.
    int top = 0; // the first item shown
    // Set by WM_SETFOCUS and cleared by WM_KILLFOCUS. The focus frame is drawn around the selected
    // row only while it is true.
    bool focused = false;
};

bool hasBorder(HWND control) {
    return (styleOf(control) & WS_BORDER) || (GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

// The client area less 2 pixels on each side when a border is drawn. Rows and the scroll bar are
// laid out inside it.
RECT innerArea(HWND control) {
    RECT area;
    GetClientRect(control, &area);
    if (hasBorder(control))
        InflateRect(&area, -2, -2);
    return area;
}

// At least 1, so the divisions in visibleCount and onClick never divide by zero.
int itemHeight(HWND control, const ListBoxState &state) {
    return std::max(ControlMeasure(control, state).lineHeight(), 1);
}

// Counts whole rows only, and at least 1. A 100-pixel area with 16-pixel rows gives 6; the partly
// shown seventh row is not counted, so showItem brings an item fully into view.
int visibleCount(HWND control, const ListBoxState &state) {
    RECT area = innerArea(control);
    return std::max<int>(1, (area.bottom - area.top) / itemHeight(control, state));
}

int count(const ListBoxState &state) { return static_cast<int>(state.items.size()); }

// The bar appears once the items outnumber the whole rows: 7 items with 6 rows visible show it.
bool needsScrollBar(HWND control, const ListBoxState &state) {
    return count(state) > visibleCount(control, state);
}

// The max keeps the bar's left edge inside the area when the box is narrower than the bar.
RECT scrollBarArea(HWND control) {
    RECT area = innerArea(control);
    area.left = std::max<LONG>(area.left, area.right - kScrollBarWidth);
    return area;
}

// Clamps so the last page is always full: with 10 items and 6 visible, asking for 8 gives 4. It
// repaints only when top really changes.
void setTop(HWND control, ListBoxState &state, int top) {
    int highest = std::max(0, count(state) - visibleCount(control, state));
    top = std::clamp(top, 0, highest);
    if (top != state.top) {
        state.top = top;
        InvalidateRect(control, nullptr, FALSE);
    }
}

// Scrolls as little as needed. An item above the view becomes the top. An item below it becomes
// the last row: with 6 visible, index 9 makes top 4. LB_ERR is ignored.
void showItem(HWND control, ListBoxState &state, int index) {
    if (index < 0)
        return;
    int visible = visibleCount(control, state);
    if (index < state.top)
        setTop(control, state, index);
    else if (index >= state.top + visible)
        setTop(control, state, index - visible + 1);
}

// Only stores and repaints, sending no notification. LB_SETCURSEL uses this directly.
void select(HWND control, ListBoxState &state, int index) {
    state.selected = index;
    InvalidateRect(control, nullptr, FALSE);
}

bool notifies(HWND control) { return (styleOf(control) & LBS_NOTIFY) != 0; }

// The person chose `index` (a click, or a key that moved the selection).
void choose(HWND control, ListBoxState &state, int index) {
    // The selection is stored before the parent hears LBN_SELCHANGE.
    select(control, state, index);
    showItem(control, state, index);
    if (notifies(control))
        notifyParent(control, LBN_SELCHANGE);
}

// Draws a triangle of four one-pixel rows, 1, 3, 5 and 7 pixels wide. Its widest row is at the
// bottom for the up arrow and at the top for the down arrow.
void drawArrow(HDC dc, RECT button, bool up) {
    drawRaisedEdge(dc, button);
    fillColour(dc, button, COLOR_BTNFACE);
    int middle = (button.left + button.right) / 2, centre = (button.top + button.bottom) / 2;
    for (int row = 0; row < 4; ++row) {
        int y = up ? centre - 2 + row : centre + 1 - row;
        fillColour(dc, RECT{middle - row, y, middle + row + 1, y + 1}, COLOR_BTNTEXT);
    }
}

void paintScrollBar(HDC dc, HWND control, const ListBoxState &state) {
    RECT bar = scrollBarArea(control);
    fillColour(dc, bar, COLOR_SCROLLBAR);
    // Each arrow button is square, but in a short box it shrinks to half the bar so the two
    // buttons never overlap.
    int button = std::min<int>(kScrollBarWidth, (bar.bottom - bar.top) / 2);
    drawArrow(dc, RECT{bar.left, bar.top, bar.right, bar.top + button}, true);
    drawArrow(dc, RECT{bar.left, bar.bottom - button, bar.right, bar.bottom}, false);
    int track = bar.bottom - bar.top - 2 * button;
    int total = count(state), visible = visibleCount(control, state);
    // The thumb's length follows the visible share of the items, with at least 8 pixels. Example:
    // a track of 68 with 6 of 20 items visible gives 68*6/20 = 20.
    int thumb = std::max(8, track * visible / std::max(total, 1));
    // When the thumb would fill the track, no thumb is drawn.
    if (track <= thumb)
        return;
    // With track 68, thumb 20, 20 items, 6 visible and top 7, this gives 48*7/14 = 24 pixels below
    // the upper button. At the highest top, 14, the thumb meets the lower button.
    int thumbTop = bar.top + button + (track - thumb) * state.top / std::max(total - visible, 1);
    RECT rect{bar.left, thumbTop, bar.right, thumbTop + thumb};
    drawRaisedEdge(dc, rect);
    fillColour(dc, rect, COLOR_BTNFACE);
}

void paintListBox(HWND control, const ListBoxState &state) {
    ControlPaint paint(control, state);
    HDC dc = paint.dc();
    RECT client = paint.client();
    RECT area = innerArea(control);
    bool scrollBar = needsScrollBar(control, state);
    // Rows end where the bar begins, so text never runs under it.
    if (scrollBar)
        area.right = scrollBarArea(control).left;
    fillColour(dc, area, COLOR_WINDOW);
    int height = itemHeight(control, state);
    bool enabled = IsWindowEnabled(control);
    // Drawing stops when either the items or the space run out. The last row's bottom is cut at
    // the area's edge.
    for (int index = state.top, y = area.top; index < count(state) && y < area.bottom; ++index, y += height) {
        RECT row{area.left, y, area.right, std::min<LONG>(y + height, area.bottom)};
        bool selected = index == state.selected;
        if (selected)
            fillColour(dc, row, COLOR_HIGHLIGHT);
        RECT text{row.left + 2, row.top, row.right, row.bottom};
        // Disabled grey text wins over highlight text, but a disabled selected row still gets the
        // highlight fill.
        drawLabel(dc, state.items[static_cast<size_t>(index)].text, text, DT_LEFT | DT_SINGLELINE,
                  !enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        if (selected && state.focused)
            drawFocusFrame(dc, row);
    }
    if (scrollBar)
        paintScrollBar(dc, control, state);
    // The border is drawn last, over the rows and the bar.
    if (hasBorder(control))
        drawSunkenEdge(dc, client);
}

// A click on the scroll bar only scrolls and never changes the selection. A click elsewhere
// selects the row under the pointer.
void onClick(HWND control, ListBoxState &state, UINT message, LPARAM lParam) {
    focusOnClick(control);
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT bar = scrollBarArea(control);
    if (needsScrollBar(control, state) && PtInRect(&bar, at)) {
        int button = std::min<int>(kScrollBarWidth, (bar.bottom - bar.top) / 2);
        // -1 on the upper button, +1 on the lower one, and 0 on the track between them.
        int step = at.y < bar.top + button ? -1 : at.y >= bar.bottom - button ? 1 : 0;
        // The track is split at the bar's middle, not at the thumb.
        if (!step) // the track: a page towards the click
            step = (at.y < (bar.top + bar.bottom) / 2 ? -1 : 1) * visibleCount(control, state);
        // setTop clamps, so stepping past either end changes nothing.
        setTop(control, state, state.top + step);
        return;
    }
    RECT area = innerArea(control);
    // Example: top 3, rows 16 high and a click 40 pixels below area.top give 3 + 40/16 = 5.
    int index = state.top + (at.y - area.top) / itemHeight(control, state);
    // The explicit top test is needed because the division rounds toward zero: 5 pixels above
    // would give 0 and select the top row. A click below the last item is ignored too.
    if (at.y < area.top || index >= count(state))
        return;
    choose(control, state, index);
    // A double click selects just as a single click does, then sends LBN_DBLCLK.
    if (message == WM_LBUTTONDBLCLK && notifies(control))
        notifyParent(control, LBN_DBLCLK);
}

void onKey(HWND control, ListBoxState &state, WPARAM key) {
    // Keys do nothing on an empty list. With no selection, the arrows pick item 0.
    if (state.items.empty())
        return;
    int page = visibleCount(control, state), last = count(state) - 1, now = state.selected;
    int wanted = now;
    switch (key) {
    case VK_UP:
    case VK_LEFT: wanted = now < 0 ? 0 : now - 1; break;
    case VK_DOWN:
    case VK_RIGHT: wanted = now < 0 ? 0 : now + 1; break;
    // The page keys move one fewer than a page: with 6 visible, Page Down goes from 2 to 7. With
    // no selection, Page Up clamps to 0 and Page Down gives 4.
    case VK_PRIOR: wanted = now - page + 1; break;
    case VK_NEXT: wanted = now + page - 1; break;
    case VK_HOME: wanted = 0; break;
    case VK_END: wanted = last; break;
    default: return;
    }
    // Clamped to the list, so Up on the first item leaves the selection unchanged and sends no
    // notification.
    wanted = std::clamp(wanted, 0, last);
    if (wanted != now)
        choose(control, state, wanted);
}

// Returns the index the item was given, or LB_ERR for a position that was refused.
LRESULT insert(HWND control, ListBoxState &state, int index, LPARAM text, bool sorted) {
    ListItem item;
    // A null text pointer gives an empty item.
    item.text = text ? reinterpret_cast<const char *>(text) : "";
    if (sorted) {
        // A sorted box inserts before the first item that compares greater, ignoring case, so
        // equal items go after the existing ones. Adding "b" to "A", "B", "c" lands at index 2.
        auto after = std::find_if(state.items.begin(), state.items.end(), [&](const ListItem &existing) {
            return strcasecmp(existing.text.c_str(), item.text.c_str()) > 0;
        });
        index = static_cast<int>(after - state.items.begin());
    } else if (index < 0 || index > count(state)) {
        if (index != -1)
            return LB_ERR;
        index = count(state);
    }
    state.items.insert(state.items.begin() + index, item);
    // A selection at or after the new item moves down one, so the same item stays selected.
    if (state.selected >= index)
        ++state.selected;
    InvalidateRect(control, nullptr, FALSE);
    return index;
}

// WPARAM is unsigned, so a negative index passed in becomes huge and fails this test.
bool valid(const ListBoxState &state, WPARAM index) { return index < state.items.size(); }

LRESULT handleListMessage(HWND control, ListBoxState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Only LB_ADDSTRING honours LBS_SORT. LB_INSERTSTRING keeps the given position even in a
    // sorted box.
    case LB_ADDSTRING: return insert(control, state, -1, lParam, (styleOf(control) & LBS_SORT) != 0);
    case LB_INSERTSTRING: return insert(control, state, static_cast<int>(wParam), lParam, false);
    case LB_DELETESTRING:
        if (!valid(state, wParam))
            return LB_ERR;
        state.items.erase(state.items.begin() + static_cast<long>(wParam));
        if (state.selected == static_cast<int>(wParam))
            state.selected = LB_ERR;
        else if (state.selected > static_cast<int>(wParam))
            --state.selected;
        // Re-clamps top after the removal: with 10 items, 6 visible and top 4, deleting one gives
        // top 3. The message returns how many items remain.
        setTop(control, state, state.top);
        InvalidateRect(control, nullptr, FALSE);
        return count(state);
    case LB_RESETCONTENT:
        state.items.clear();
        state.selected = LB_ERR;
        state.top = 0;
        InvalidateRect(control, nullptr, FALSE);
        return 0;
    // Any out-of-range index, -1 included, clears the selection and returns LB_ERR. Neither path
    // sends LBN_SELCHANGE.
    case LB_SETCURSEL:
        if (!valid(state, wParam)) {
            select(control, state, LB_ERR);
            return LB_ERR;
        }
        select(control, state, static_cast<int>(wParam));
        showItem(control, state, state.selected);
        return state.selected;
    case LB_GETCURSEL: return state.selected;
    case LB_GETTEXT:
        if (!valid(state, wParam) || !lParam)
            return LB_ERR;
        std::strcpy(reinterpret_cast<char *>(lParam), state.items[wParam].text.c_str());
        // The result is the length without the terminating zero.
        return static_cast<LRESULT>(state.items[wParam].text.size());
    case LB_GETTEXTLEN: return valid(state, wParam) ? static_cast<LRESULT>(state.items[wParam].text.size()) : LB_ERR;
    case LB_GETCOUNT: return count(state);
    case LB_GETTOPINDEX: return state.top;
    case LB_SETTOPINDEX:
        if (!valid(state, wParam))
            return LB_ERR;
        // setTop still clamps, so asking for an item near the end leaves a full last page.
        setTop(control, state, static_cast<int>(wParam));
        return LB_OKAY;
    case LB_GETITEMDATA: return valid(state, wParam) ? state.items[wParam].data : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid(state, wParam))
            return LB_ERR;
        state.items[wParam].data = lParam;
        return TRUE;
    case LB_GETITEMHEIGHT: return itemHeight(control, state);
    default: return DefWindowProcA(control, message, wParam, lParam);
    }
}

LRESULT handleListBox(HWND control, ListBoxState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (handleFontMessage(control, state, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_PAINT: paintListBox(control, state); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: onClick(control, state, message, lParam); return 0;
    case WM_KEYDOWN: onKey(control, state, wParam); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        state.focused = message == WM_SETFOCUS;
        InvalidateRect(control, nullptr, FALSE);
        if (notifies(control))
            notifyParent(control, state.focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_ENABLE: InvalidateRect(control, nullptr, FALSE); return 0;
    // DLGC_WANTARROWS lets the dialog pass the arrow keys on to onKey.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default: return handleListMessage(control, state, message, wParam, lParam);
    }
}

} // namespace

void registerListBoxClass() {
    registerSystemClass("LISTBOX", controlProcedure<ListBoxState, handleListBox>, kControlExtraBytes, -1);
}

} // namespace dzhost
