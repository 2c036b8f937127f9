/*
 * Builds the table that maps each stored row of an interlaced image to its image row, filling the
 * four passes in file order. A height of zero still allocates one entry.
 */
#include "gif/gif_interlace.h"

#include <new>

std::unique_ptr<uint32_t[]> gifInterlacedRowOrder(uint32_t height) {
    std::unique_ptr<uint32_t[]> order(new (std::nothrow) uint32_t[height == 0 ? 1 : height]);
    if (!order)
        return order;
    struct Pass {
        uint32_t first, step;
    };
    constexpr Pass kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    uint32_t stored = 0;
    for (const Pass &pass : kPasses)
        for (uint32_t row = pass.first; row < height; row += pass.step)
            order[stored++] = row;
    return order;
}
