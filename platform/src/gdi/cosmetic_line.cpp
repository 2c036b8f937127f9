#include "gdi/cosmetic_line.h"

#include "host_gdi.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace dzhost {
namespace {

// Products of a step count (up to 2^32) and a coordinate difference (up to 2^32) need more than
// 64 bits.
using Wide = __int128;

// Rounded up; far beyond any step count or coordinate it saturates.
int64_t ceilDivide(Wide numerator, Wide divisor) { // divisor > 0
    Wide quotient = numerator / divisor;
    if (numerator % divisor != 0 && numerator > 0)
        ++quotient;
    return static_cast<int64_t>(std::clamp<Wide>(quotient, INT64_MIN / 2, INT64_MAX / 2));
}

// The minor offset at step k of a segment `length` long is ceil((2 k dMinor - length) / (2 length)):
// k dMinor / length rounded to the nearest whole number, halves down. These give, in closed form,
// the first step k >= 0 at which it reaches `target`.
int64_t firstStepAtLeast(int64_t target, int64_t length, int64_t dMinor) { // dMinor > 0
    // The least k with 2 k dMinor > length (2 target - 1).
    return target <= 0 ? 0 : ceilDivide(Wide(length) * (2 * Wide(target) - 1) + 1, 2 * Wide(dMinor));
}
int64_t firstStepAtMost(int64_t target, int64_t length, int64_t dMinor) { // dMinor < 0
    // The least k with 2 k |dMinor| >= length (-1 - 2 target).
    return target >= 0 ? 0 : ceilDivide(Wide(length) * (-1 - 2 * Wide(target)), -2 * Wide(dMinor));
}

} // namespace

LineWalk::LineWalk(PathPoint from, PathPoint to, const RECT &bounds) {
    int64_t dx = to.x - from.x, dy = to.y - from.y;
    xMajor_ = std::llabs(dx) >= std::llabs(dy);
    int64_t major0 = xMajor_ ? from.x : from.y, minor0 = xMajor_ ? from.y : from.x;
    int64_t dMajor = xMajor_ ? dx : dy, dMinor = xMajor_ ? dy : dx;
    int64_t majorLow = xMajor_ ? bounds.left : bounds.top, majorHigh = xMajor_ ? bounds.right : bounds.bottom;
    int64_t minorLow = xMajor_ ? bounds.top : bounds.left, minorHigh = xMajor_ ? bounds.bottom : bounds.right;
    length_ = std::llabs(dMajor);
    majorStep_ = dMajor < 0 ? -1 : 1;
    if (length_ == 0 || !boxMeets(from, to, bounds))
        return;

    // Steps whose major coordinate is inside the bounds.
    int64_t first = 0, last = length_;
    if (majorStep_ > 0) {
        first = std::max(first, majorLow - major0);
        last = std::min(last, majorHigh - major0);
    } else {
        first = std::max(first, major0 - majorHigh + 1);
        last = std::min(last, major0 - majorLow + 1);
    }
    // Steps whose minor coordinate is inside the bounds too: the minor offset is monotonic.
    int64_t low = minorLow - minor0, high = minorHigh - minor0;
    if (dMinor > 0) {
        first = std::max(first, firstStepAtLeast(low, length_, dMinor));
        last = std::min(last, firstStepAtLeast(high, length_, dMinor));
    } else if (dMinor < 0) {
        first = std::max(first, firstStepAtMost(high - 1, length_, dMinor));
        last = std::min(last, firstStepAtMost(low - 1, length_, dMinor));
    } else if (low > 0 || high <= 0) {
        return;
    }
    if (first >= last)
        return;
    step_ = first;
    end_ = last;
    int64_t span = 2 * length_;
    Wide numerator = Wide(2) * first * dMinor - length_;
    int64_t offset = ceilDivide(numerator, span);
    major_ = major0 + majorStep_ * first;
    minor_ = minor0 + offset;
    error_ = static_cast<int64_t>(Wide(offset) * span - numerator);
    errorStep_ = 2 * dMinor;
    errorSpan_ = span;
}

DashPattern DashPattern::forStyle(UINT style) {
    // The display's styled lines: a dash unit of three pixels.
    static const uint8_t dash[] = {18, 6};
    static const uint8_t dot[] = {3, 3};
    static const uint8_t dashDot[] = {9, 6, 3, 6};
    static const uint8_t dashDotDot[] = {9, 3, 3, 3, 3, 3};
    DashPattern pattern;
    auto use = [&pattern](const uint8_t *lengths, int count) {
        pattern.lengths_ = lengths;
        pattern.count_ = count;
        for (int i = 0; i < count; ++i)
            pattern.period_ += lengths[i];
    };
    switch (style & PS_STYLE_MASK) {
    case PS_DASH:
        use(dash, 2);
        break;
    case PS_DOT:
        use(dot, 2);
        break;
    case PS_DASHDOT:
        use(dashDot, 4);
        break;
    case PS_DASHDOTDOT:
        use(dashDotDot, 6);
        break;
    default:
        break;
    }
    return pattern;
}

bool DashPattern::inDash(int64_t position) const {
    int64_t within = position % period_;
    for (int i = 0; i < count_; ++i) {
        if (within < lengths_[i])
            return i % 2 == 0;
        within -= lengths_[i];
    }
    return false;
}

} // namespace dzhost
