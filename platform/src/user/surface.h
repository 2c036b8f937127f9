// The picture of a top-level window: 32-bit pixels 0x00RRGGBB, rows top-down. GDI and the
// OpenGL binding draw here; a display only presents it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dzhost {

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // New size; what fits of the old picture stays, new pixels are black.
    void resize(int newWidth, int newHeight);
    uint32_t *row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t *row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

} // namespace dzhost
