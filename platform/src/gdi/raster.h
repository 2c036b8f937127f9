// Writing pixels: clipping, the sixteen mix modes (ROP2) and brush patterns. Every drawing
// call of the GDI area goes through a Painter made for it.
#pragma once

#include "gdi/device_context.h"

namespace dzhost {

// The R2_* mix of a pen pixel with the picture pixel (both 0x00RRGGBB).
uint32_t mixPixel(int rop2, uint32_t pen, uint32_t destination);

// The 8 × 8 hatch of an HS_* style: bit 7 - x of row y is set where the hatch line is.
const BYTE *hatchPattern(ULONG_PTR hatch);

class Painter {
public:
    // False from valid() when the DC draws nowhere.
    explicit Painter(const DeviceContext &dc);
    ~Painter();
    Painter(const Painter &) = delete;
    Painter &operator=(const Painter &) = delete;

    bool valid() const { return valid_; }
    const DrawTarget &target() const { return target_; }
    // The clip rectangle in DC coordinates: where plot and span can land.
    RECT clipInDC() const {
        return RECT{target_.clip.left - target_.origin.x, target_.clip.top - target_.origin.y,
                    target_.clip.right - target_.origin.x, target_.clip.bottom - target_.origin.y};
    }

    // DC coordinates; clipped; mixed with the DC's mix mode unless `copy`.
    void plot(int x, int y, uint32_t pixel);
    // Pixels x0 … x1 - 1 of row y.
    void span(int x0, int x1, int y, uint32_t pixel);
    // Fills pixels x0 … x1 - 1 of row y with `brush`: solid, or a hatch whose gaps take the
    // background colour when the DC's background mode is OPAQUE. Hatches line up with the picture.
    void brushSpan(int x0, int x1, int y, const BrushObject &brush);
    // Ignore the mix mode (FillRect and the transfers copy).
    void setCopyMode(bool copy) { copy_ = copy; }
    // Draws nothing outside `rect` (DC coordinates) either, from now on (DrawTextA's rectangle).
    void clipTo(const RECT &rect);

private:
    bool storesOnly() const;
    void write(uint32_t *pixel, uint32_t value);

    const DeviceContext &dc_;
    DrawTarget target_;
    bool valid_ = false;
    bool copy_ = false;
    bool drew_ = false;
};

} // namespace dzhost
