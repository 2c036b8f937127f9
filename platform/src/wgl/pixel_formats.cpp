// ChoosePixelFormat and DescribePixelFormat over the fixed list of formats.
#include "wgl/pixel_formats.h"

#include "gdi/device_context.h"
#include "host_kernel.h"
#include "wgl/egl_display.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <tuple>
#include <vector>

// DescribePixelFormat copies at most sizeof(PIXELFORMATDESCRIPTOR) bytes into the caller's buffer,
// so the struct must match the OS's 40-byte layout.
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "PIXELFORMATDESCRIPTOR is 40 bytes");

namespace dzhost {
namespace {

// A format's number is its position here plus one. Formats 1 to 4 have no alpha and formats 5 to 8
// have 8 alpha bits; within each group the depth buffer is 0, 16, 24 or 32 bits. Reordering this
// list changes the numbers that applications are given.
constexpr PixelFormat kFormats[] = {
    {24, 0, 0}, {24, 0, 16}, {24, 0, 24}, {24, 0, 32}, //
    {32, 8, 0}, {32, 8, 16}, {32, 8, 24}, {32, 8, 32},
};
constexpr int kFormatCount = static_cast<int>(std::size(kFormats));
constexpr DWORD kFormatFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
// What a request may ask for at most, colour and depth alike.
constexpr int kMostBits = 32;

// Every format gets the same flags and 8-bit channels and differs only in colour, alpha and depth
// bits. The alpha shift is 24 only when the format has alpha.
PIXELFORMATDESCRIPTOR describe(const PixelFormat &format) {
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    descriptor.nVersion = 1;
    descriptor.dwFlags = kFormatFlags;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = static_cast<BYTE>(format.colorBits);
    // Pixels are 0xAARRGGBB in a 32-bit word, as the window's picture holds them.
    descriptor.cRedBits = descriptor.cGreenBits = descriptor.cBlueBits = 8;
    descriptor.cRedShift = 16;
    descriptor.cGreenShift = 8;
    descriptor.cBlueShift = 0;
    descriptor.cAlphaBits = static_cast<BYTE>(format.alphaBits);
    // Formats without alpha report a shift of 0.
    descriptor.cAlphaShift = format.alphaBits ? 24 : 0;
    descriptor.cDepthBits = static_cast<BYTE>(format.depthBits);
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

} // namespace

int pixelFormatCount() {
    return kFormatCount;
}

const PixelFormat *pixelFormat(int index) {
    return index >= 1 && index <= kFormatCount ? &kFormats[index - 1] : nullptr;
}

EGLConfig eglConfigOfFormat(int index) {
    // The configs are looked up once, on the first call, one for each entry of kFormats in the
    // same order. An entry may be null when EGL offers no config for that format.
    static const std::vector<EGLConfig> configs = [] {
        std::vector<EGLConfig> found;
        for (const PixelFormat &format : kFormats)
            found.push_back(eglConfigFor(format.alphaBits, format.depthBits));
        return found;
    }();
    return pixelFormat(index) ? configs[index - 1] : nullptr;
}

} // namespace dzhost

using namespace dzhost;

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR *descriptor) {
    if (!findDC(dc) || !descriptor) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Requests above 32 bits are refused, not clamped to the nearest format.
    if (descriptor->cColorBits > kMostBits || descriptor->cDepthBits > kMostBits) {
        SetLastError(kErrorInvalidPixelFormat);
        return 0;
    }
    // Closest colour depth first, then whether alpha is there as asked, then the closest depth
    // buffer; a tie goes to the deeper buffer.
    auto distance = [descriptor](const PixelFormat &format) {
        // The tuples compare left to right. For a request of 16 colour, 0 alpha and 16 depth,
        // format 1 scores (8, false, 16, 0) and format 2 scores (8, false, 0, -16), so format 2
        // wins. For depth 20, formats 2 and 3 are both 4 bits away, and -24 < -16 picks format 3.
        return std::make_tuple(std::abs(format.colorBits - descriptor->cColorBits),
                               (format.alphaBits > 0) != (descriptor->cAlphaBits > 0),
                               std::abs(format.depthBits - descriptor->cDepthBits), -format.depthBits);
    };
    // Once the request is accepted, some format is always returned, however far it is from what
    // was asked for.
    int best = 1;
    for (int index = 2; index <= kFormatCount; ++index)
        if (distance(kFormats[index - 1]) < distance(kFormats[best - 1]))
            best = index;
    return best;
}

int DescribePixelFormat(HDC dc, int format, UINT bytes, LPPIXELFORMATDESCRIPTOR descriptor) {
    if (!findDC(dc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // With no buffer the call returns only the format count, and the format number is not checked.
    if (!descriptor)
        return kFormatCount;
    const PixelFormat *described = pixelFormat(format);
    if (!described) {
        SetLastError(kErrorInvalidPixelFormat);
        return 0;
    }
    PIXELFORMATDESCRIPTOR filled = describe(*described);
    // A buffer smaller than the struct gets only its leading bytes; a size of 0 copies nothing.
    std::memcpy(descriptor, &filled, std::min<size_t>(bytes, sizeof filled));
    return kFormatCount;
}
