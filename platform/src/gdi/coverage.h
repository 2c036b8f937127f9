// The ink of every pixel a drawing call touches, decided before anything is written. The
// outline claims its pixels first and the interior fill takes only those left, so each pixel is
// written exactly once per call whatever the mix mode: drawing twice with R2_XORPEN restores the
// picture, and R2_NOT inverts a pixel where two segments or a pen and a brush meet only once.
#pragma once

#include "gdi/raster.h"

#include <vector>

namespace dzhost {

enum class Ink : uint8_t {
    None,       // not touched
    Pen,        // the pen's colour
    Background, // a gap of a styled pen while the background mode is OPAQUE
    Gap,        // a gap of a styled pen while the background mode is TRANSPARENT: left as it is
    Brush,      // the interior, in the brush's colour or hatch
};

class Coverage {
public:
    // The pixels of `bounds` (DC coordinates, right and bottom outside), none claimed yet.
    explicit Coverage(const RECT &bounds);

    const RECT &bounds() const { return bounds_; }
    // Gives pixel (x, y) to `ink` unless it already has one; pixels outside the bounds are ignored.
    void claim(int64_t x, int64_t y, Ink ink) {
        if (x >= bounds_.left && x < bounds_.right && y >= bounds_.top && y < bounds_.bottom) {
            Ink &cell = inks_[static_cast<size_t>(y - bounds_.top) * width_ + (x - bounds_.left)];
            if (cell == Ink::None)
                cell = ink;
        }
    }
    // The same for pixels x0 … x1 - 1 of row y.
    void claimSpan(int64_t x0, int64_t x1, int64_t y, Ink ink);
    // Writes every claimed pixel through `painter`, so through the DC's mix mode. `brush` may be
    // null when nothing claims Ink::Brush.
    void paint(Painter &painter, uint32_t pen, uint32_t background, const BrushObject *brush) const;

private:
    RECT bounds_;
    size_t width_;
    std::vector<Ink> inks_; // rows top-down
};

} // namespace dzhost
