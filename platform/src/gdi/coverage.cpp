/*
 * Keeps one Ink per pixel of the clamped rectangle, rows top-down, starting as Ink::None. claim
 * and claimSpan fill only cells still None, so the first claimant wins. paint then walks each row
 * in runs of equal ink and sends each run to the painter as one span.
 */
#include "gdi/coverage.h"

#include <algorithm>

namespace dzhost {

Coverage::Coverage(const RECT &bounds) : bounds_(bounds) {
    // An inverted rectangle is clamped to zero width or height, so the cell vector is empty and
    // every claim falls outside.
    if (bounds_.right < bounds_.left)
        bounds_.right = bounds_.left;
    if (bounds_.bottom < bounds_.top)
        bounds_.bottom = bounds_.top;
    width_ = static_cast<size_t>(bounds_.right - bounds_.left);
    inks_.assign(width_ * static_cast<size_t>(bounds_.bottom - bounds_.top), Ink::None);
}

void Coverage::claimSpan(int64_t x0, int64_t x1, int64_t y, Ink ink) {
    if (y < bounds_.top || y >= bounds_.bottom)
        return;
    x0 = std::max<int64_t>(x0, bounds_.left);
    x1 = std::min<int64_t>(x1, bounds_.right);
    // The pointer is shifted back by bounds_.left so row[x] indexes by DC x directly; if clamping
    // leaves x0 >= x1 the loop does nothing.
    Ink *row = inks_.data() + static_cast<size_t>(y - bounds_.top) * width_ - bounds_.left;
    for (int64_t x = x0; x < x1; ++x)
        if (row[x] == Ink::None)
            row[x] = ink;
}

void Coverage::paint(Painter &painter, uint32_t pen, uint32_t background, const BrushObject *brush) const {
    for (int y = bounds_.top; y < bounds_.bottom; ++y) {
        const Ink *row = inks_.data() + static_cast<size_t>(y - bounds_.top) * width_;
        size_t x = 0;
        // Runs of equal ink: with left 10 and a row Pen, Pen, None, Brush, the pen span covers 10
        // … 11, x 12 is skipped, and brushSpan covers 13.
        while (x < width_) {
            Ink ink = row[x];
            size_t end = x + 1;
            while (end < width_ && row[end] == ink)
                ++end;
            int left = bounds_.left + static_cast<int>(x), right = bounds_.left + static_cast<int>(end);
            switch (ink) {
            case Ink::Pen:
                painter.span(left, right, y, pen);
                break;
            case Ink::Background:
                painter.span(left, right, y, background);
                break;
            case Ink::Brush:
                if (brush)
                    painter.brushSpan(left, right, y, *brush);
                break;
            case Ink::None:
            case Ink::Gap:
                break;
            }
            x = end;
        }
    }
}

} // namespace dzhost
