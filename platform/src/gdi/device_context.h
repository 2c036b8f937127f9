// Device contexts and the pixels they draw on.
#pragma once

#include "gdi/gdi_objects.h"
#include "host_user.h"

#include <vector>

namespace dzhost {

struct DeviceContextState {
    HPEN penHandle = nullptr;
    std::shared_ptr<PenObject> pen;
    HBRUSH brushHandle = nullptr;
    std::shared_ptr<BrushObject> brush;
    HFONT fontHandle = nullptr;
    std::shared_ptr<FontObject> font;
    HPALETTE paletteHandle = nullptr;
    std::shared_ptr<PaletteObject> palette;
    HBITMAP bitmapHandle = nullptr; // memory DCs
    std::shared_ptr<BitmapObject> bitmap;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    POINT position{};
};

struct DeviceContext : HostObject {
    enum class Kind { Window, Screen, Memory };
    Kind kind = Kind::Memory;
    HDC handle = nullptr;
    HWND window = nullptr;    // window DCs
    bool ownDC = false;       // a CS_OWNDC window's DC: ReleaseDC keeps it
    bool wholeWindow = false; // GetWindowDC: draws on the whole window, its menu bar included
    DeviceContextState state;
    std::vector<DeviceContextState> saved;
};

std::shared_ptr<DeviceContext> findDC(HDC dc);

// Where a DC's drawing lands. Coordinates of the DC map to the picture by adding `origin`;
// nothing is drawn outside `clip` (picture coordinates).
struct DrawTarget {
    uint32_t *pixels = nullptr; // 0x00RRGGBB, rows top-down
    int width = 0;
    int height = 0;
    POINT origin{};
    RECT clip{};
    bool monochrome = false;
    HWND window = nullptr; // the top-level window whose picture this is, if any

    uint32_t *at(int x, int y) const { return pixels + static_cast<size_t>(y) * width + x; }
};

// False when the DC draws nowhere (a window gone, the screen DC).
bool drawTargetOf(const DeviceContext &dc, DrawTarget &target);
// After drawing on a window's picture: the display shows it when the thread next waits.
void finishDrawing(const DrawTarget &target);

// Colour conversions between COLORREF (0x00BBGGRR) and picture pixels (0x00RRGGBB).
inline uint32_t pixelFromColor(COLORREF color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
inline COLORREF colorFromPixel(uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}
// Monochrome pictures hold black or white: light colours become white.
inline uint32_t monochromePixel(uint32_t pixel) {
    uint32_t luma = (((pixel >> 16) & 0xFF) * 77 + ((pixel >> 8) & 0xFF) * 151 + (pixel & 0xFF) * 28) >> 8;
    return luma >= 128 ? 0xFFFFFF : 0;
}

} // namespace dzhost
