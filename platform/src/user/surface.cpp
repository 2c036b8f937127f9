/*
 * Resizes a surface by copying the overlap of the old and new pixel blocks, row by row, into a
 * fresh zero-filled buffer that then replaces the old one; negative sizes count as 0.
 */
#include "user/surface.h"

#include <algorithm>

namespace dzhost {

void Surface::resize(int newWidth, int newHeight) {
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    if (newWidth == width && newHeight == height)
        return;
    std::vector<uint32_t> resized(static_cast<size_t>(newWidth) * newHeight, 0);
    int keepWidth = std::min(width, newWidth);
    for (int y = 0; y < std::min(height, newHeight); ++y)
        std::copy_n(row(y), keepWidth, resized.data() + static_cast<size_t>(y) * newWidth);
    pixels.swap(resized);
    width = newWidth;
    height = newHeight;
}

} // namespace dzhost
