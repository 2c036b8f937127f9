/*
 * Reads one HMENU's items into entries, lays them out as a column of rows, and paints them; it
 * also answers hit tests and up/down stepping over a laid-out level. readMenuLevel must run first:
 * it fills the entries, gives each one a rect in client coordinates and returns the window's size
 * through its out parameter. paintMenuLevel draws from those rects. entryAt maps a screen point
 * into the same coordinates through the level's screen rectangle, which the caller must set.
 */
#include "display/x11/x11_menu_level.h"

#include "display/x11/x11_modal.h"

#include <algorithm>

namespace dzhost {
namespace {

// Layout in pixels.
constexpr int kBorder = 3;
constexpr int kItemPadding = 4;     // above and below an item's text
constexpr int kSeparatorHeight = 8;
constexpr int kCheckColumn = 22;    // left of the text
constexpr int kArrowColumn = 20;    // right of the text
constexpr int kAcceleratorGap = 24; // between the text and its accelerator

// Splits the item text at the first tab, so "&Open\tCtrl+O" gives the label "&Open" and the
// accelerator "Ctrl+O"; text without a tab keeps an empty accelerator.
MenuEntry readEntry(HMENU menu, int position) {
    ShownMenuItem shown = readShownMenuItem(menu, position);
    MenuEntry entry;
    entry.flags = shown.flags;
    entry.id = shown.id;
    entry.submenu = shown.submenu;
    entry.label = shown.text;
    size_t tab = entry.label.find('\t');
    if (tab != std::string::npos) {
        entry.accelerator = entry.label.substr(tab + 1);
        entry.label.erase(tab);
    }
    return entry;
}

// DT_CALCRECT makes DrawTextA measure instead of draw, widening the zero rectangle to the text. An
// empty string measures 0, which readMenuLevel uses to leave out the accelerator column.
int labelWidth(HDC dc, const std::string &label) {
    RECT extent{0, 0, 0, 0};
    DrawTextA(dc, label.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
    return extent.right;
}

// A two-stroke tick with a 2-pixel pen: it starts 6 pixels into the check column at the row's
// middle, goes down-right 3 and then up-right 7 to 4 above the middle. The old pen is selected
// back before the new one is deleted, so no pen is deleted while selected.
void drawCheckMark(HDC dc, const RECT &item, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 2, colour);
    HGDIOBJ previous = SelectObject(dc, pen);
    int x = item.left + 6, y = (item.top + item.bottom) / 2;
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, x + 3, y + 3);
    LineTo(dc, x + 10, y - 4);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void drawSubmenuArrow(HDC dc, const RECT &item, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ previous = SelectObject(dc, pen);
    int x = item.right - kArrowColumn + 7, y = (item.top + item.bottom) / 2;
    // A filled triangle pointing right, drawn as shrinking vertical lines.
    for (int column = 0; column < 4; ++column) {
        // LineTo stops short of its end point, so column 0 covers 7 pixels (y-3 to y+3) and column
        // 3 covers only y.
        MoveToEx(dc, x + column, y - 3 + column, nullptr);
        LineTo(dc, x + column, y + 4 - column);
    }
    SelectObject(dc, previous);
    DeleteObject(pen);
}

} // namespace

// Entry rects are client-relative, so the point is moved by the window's screen origin first.
// Separators are skipped, so they are never returned as hits.
int MenuLevel::entryAt(POINT screenPoint) const {
    POINT client{screenPoint.x - screen.left, screenPoint.y - screen.top};
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].isSeparator() && PtInRect(&entries[i].rect, client))
            return static_cast<int>(i);
    return -1;
}

// Starts from `selected`, which may be -1: going down then gives 0 first, and going up wraps to
// count-1. At most count steps are tried, so an empty level or one of only separators returns -1.
// For example, with 4 entries and selected 3, going down gives 0.
int MenuLevel::nextSelectable(bool down) const {
    int count = static_cast<int>(entries.size());
    int index = selected;
    for (int step = 0; step < count; ++step) {
        index = down ? (index + 1) % count : (index <= 0 ? count - 1 : index - 1);
        if (!entries[static_cast<size_t>(index)].isSeparator())
            return index;
    }
    return -1;
}

MenuLevel readMenuLevel(HMENU menu, SIZE &size) {
    MenuLevel level;
    level.menu = menu;
    int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position)
        level.entries.push_back(readEntry(menu, position));

    MeasuringDC measuring;
    TEXTMETRICA metrics{};
    GetTextMetricsA(measuring.dc(), &metrics);
    // A row is the font height plus padding above and below; a tmHeight of 13 gives 21.
    int itemHeight = metrics.tmHeight + 2 * kItemPadding;
    int widestLabel = 0, widestAccelerator = 0;
    for (const MenuEntry &entry : level.entries) {
        widestLabel = std::max(widestLabel, labelWidth(measuring.dc(), entry.label));
        widestAccelerator = std::max(widestAccelerator, labelWidth(measuring.dc(), entry.accelerator));
    }
    // For example 22 + label 100 + gap 24 + accelerator 40 + arrow 20 = 206. When no entry has an
    // accelerator, the gap is dropped too.
    int width = kCheckColumn + widestLabel + (widestAccelerator ? kAcceleratorGap + widestAccelerator : 0) +
                kArrowColumn;
    int y = kBorder;
    for (MenuEntry &entry : level.entries) {
        int height = entry.isSeparator() ? kSeparatorHeight : itemHeight;
        entry.rect = RECT{kBorder, y, kBorder + width, y + height};
        y += height;
    }
    // Adds the border on both sides. Three 21-pixel items and one separator end y at 3+63+8 = 74,
    // so the height is 77.
    size = SIZE{width + 2 * kBorder, y + kBorder};
    return level;
}

void paintMenuLevel(HDC dc, const MenuLevel &level, SIZE size) {
    RECT client{0, 0, size.cx, size.cy};
    FillRect(dc, &client, systemBrush(COLOR_MENU));
    FrameRect(dc, &client, systemBrush(COLOR_BTNSHADOW));
    HGDIOBJ previousFont = SelectObject(dc, displayFont());
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < level.entries.size(); ++i) {
        const MenuEntry &entry = level.entries[i];
        const RECT &item = entry.rect;
        if (entry.isSeparator()) {
            int y = (item.top + item.bottom) / 2;
            RECT line{item.left + 2, y, item.right - 2, y + 1};
            FillRect(dc, &line, systemBrush(COLOR_BTNSHADOW));
            continue;
        }
        bool selected = static_cast<int>(i) == level.selected;
        if (selected)
            FillRect(dc, &item, systemBrush(COLOR_HIGHLIGHT));
        // Grayed wins over selection, so a disabled selected item keeps gray text on the
        // highlight.
        COLORREF colour = GetSysColor(!entry.isEnabled() ? COLOR_GRAYTEXT
                                      : selected         ? COLOR_HIGHLIGHTTEXT
                                                         : COLOR_MENUTEXT);
        SetTextColor(dc, colour);
        // The label and the accelerator share this rect, one left-aligned and one right-aligned,
        // between the check and arrow columns. Without DT_NOPREFIX the label's '&' underlines the
        // next letter; the accelerator's '&' is drawn as it stands.
        RECT text{item.left + kCheckColumn, item.top, item.right - kArrowColumn, item.bottom};
        DrawTextA(dc, entry.label.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (!entry.accelerator.empty())
            DrawTextA(dc, entry.accelerator.c_str(), -1, &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (entry.flags & MF_CHECKED)
            drawCheckMark(dc, item, colour);
        if (entry.opensSubmenu())
            drawSubmenuArrow(dc, item, colour);
    }
    SelectObject(dc, previousFont);
}

} // namespace dzhost
