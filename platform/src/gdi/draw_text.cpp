// DrawTextA: text laid out in a rectangle by DT_* flags.
#include "gdi/text_layout.h"
#include "gdi/text_run.h"

#include <algorithm>
#include <cstring>

using namespace dzhost;

namespace {

// Tab stops of DT_EXPANDTABS, in average character widths.
constexpr int kTabCharacters = 8;

int lineLeft(const RECT &rect, int width, UINT format) {
    if (format & DT_CENTER)
        return rect.left + (rect.right - rect.left - width) / 2;
    if (format & DT_RIGHT)
        return rect.right - width;
    return rect.left;
}

// Vertical placement applies to a single line only, as on the OS.
int firstLineTop(const RECT &rect, int height, UINT format) {
    if (!(format & DT_SINGLELINE))
        return rect.top;
    if (format & DT_VCENTER)
        return rect.top + (rect.bottom - rect.top - height) / 2;
    if (format & DT_BOTTOM)
        return rect.bottom - height;
    return rect.top;
}

} // namespace

int DrawTextA(HDC handle, LPCSTR text, int length, LPRECT rect, UINT format) {
    auto dc = findDC(handle);
    if (!dc || !rect || (!text && length != 0))
        return 0;
    size_t size = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    std::string_view all(text ? text : "", size);
    auto face = selectedFace(*dc);
    FontMetrics metrics = fontMetrics(*face);
    int tabWidth = format & DT_EXPANDTABS ? kTabCharacters * metrics.aveCharWidth : 0;
    int lineHeight = metrics.height + (format & DT_EXTERNALLEADING ? metrics.externalLeading : 0);
    auto lines = layoutText(*face, all, format, rect->right - rect->left, tabWidth);
    int height = static_cast<int>(lines.size()) * lineHeight;
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (auto &line : lines)
            widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int top = firstLineTop(*rect, height, format);
    Painter painter(*dc);
    if (painter.valid()) {
        if (!(format & DT_NOCLIP))
            painter.clipTo(*rect);
        int y = top;
        for (auto &line : lines) {
            TextRun run{line.text, lineLeft(*rect, line.width, format), y, tabWidth, line.mnemonic};
            drawTextRun(painter, dc->state, *face, run);
            y += lineHeight;
        }
    }
    // With a vertical placement the OS reports where the text ends below the rectangle's top.
    bool placed = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
    return placed ? top + height - rect->top : height;
}
