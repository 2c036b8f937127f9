// One-pixel ("cosmetic") lines: which pixels a segment lights, clipped without stepping through
// the invisible part, and the dash patterns of styled pens.
#pragma once

#include "gdi/shape_path.h"

namespace dzhost {

// The pixels of the segment from `from` up to, not including, `to`: one per step along the
// major axis (the one with the larger difference). The minor coordinate is the exact line's
// rounded to the nearest pixel; where it lies midway between two pixels the smaller coordinate
// wins, so a segment and its reverse light the same pixels apart from their end pixels. Only
// the steps whose pixel lies inside `bounds` are walked:
//
//     for (LineWalk walk(from, to, bounds); !walk.done(); walk.advance())
//         plot(walk.x(), walk.y(), walk.step());
class LineWalk {
public:
    LineWalk(PathPoint from, PathPoint to, const RECT &bounds);

    int64_t length() const { return length_; } // pixels of the whole segment, visible or not
    bool done() const { return step_ >= end_; }
    int64_t step() const { return step_; } // pixels before this one along the segment
    int64_t x() const { return xMajor_ ? major_ : minor_; }
    int64_t y() const { return xMajor_ ? minor_ : major_; }
    void advance() {
        ++step_;
        major_ += majorStep_;
        // error = minorOffset * errorSpan - (2 * step * dMinor - length) stays in [0, errorSpan).
        error_ -= errorStep_;
        if (error_ < 0) {
            ++minor_;
            error_ += errorSpan_;
        } else if (error_ >= errorSpan_) {
            --minor_;
            error_ -= errorSpan_;
        }
    }

private:
    int64_t length_ = 0;
    int64_t step_ = 0;
    int64_t end_ = 0;
    bool xMajor_ = true;
    int64_t major_ = 0;
    int64_t minor_ = 0;
    int64_t majorStep_ = 1;
    int64_t error_ = 0;
    int64_t errorStep_ = 0; // 2 × the signed minor difference
    int64_t errorSpan_ = 0; // 2 × the major length
};

// The dashes of a cosmetic styled pen: lengths in pixels, alternately drawn and skipped, starting
// with a drawn one. The pattern runs on along the segments of one call.
class DashPattern {
public:
    // PS_DASH, PS_DOT, PS_DASHDOT and PS_DASHDOTDOT have dashes; every other style is solid.
    static DashPattern forStyle(UINT style);

    bool solid() const { return count_ == 0; }
    // Whether the pixel `position` pixels from the start of the call's path is drawn.
    bool drawn(int64_t position) const { return count_ == 0 || inDash(position); }

private:
    bool inDash(int64_t position) const;

    const uint8_t *lengths_ = nullptr;
    int count_ = 0;
    int period_ = 0;
};

} // namespace dzhost
