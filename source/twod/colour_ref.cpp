#include "twod/colour_ref.h"

#include <cmath>

namespace {

BYTE colourByte(float component) {
    const double scaled = std::trunc(static_cast<double>(component * 255.0f));
    if (!std::isfinite(scaled)) {
        return 0;
    }
    // fmod keeps huge values exact where a conversion to int would overflow.
    return static_cast<BYTE>(static_cast<int>(std::fmod(scaled, 256.0)) & 0xFF);
}

} // namespace

COLORREF colorRefFromFloats(float red, float green, float blue) {
    return RGB(colourByte(red), colourByte(green), colourByte(blue));
}
