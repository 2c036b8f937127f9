// The row order of interlaced GIF images: the file holds rows 0, 8, 16, …, then 4, 12, 20, …,
// then 2, 6, 10, …, then 1, 3, 5, … of the image (counted over its full height).
#pragma once

#include <cstdint>
#include <memory>

// The image row of each stored row, in file order; null when the table cannot be allocated.
std::unique_ptr<uint32_t[]> gifInterlacedRowOrder(uint32_t height);
