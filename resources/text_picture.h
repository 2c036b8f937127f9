// The library's 32 × 32 pictures (cursors, icon) are drawn as rows of text, one character a
// pixel; the rest of a short row, and rows left out at the bottom (null), are blank.
#pragma once

constexpr int pictureSize = 32;

// Calls visit(x, y, character) for every pixel, with ' ' for the blank ones.
template <class Visit> constexpr void forEachPixel(const char *const (&rows)[pictureSize], Visit visit) {
    for (int y = 0; y < pictureSize; ++y) {
        const char *row = rows[y] != nullptr ? rows[y] : "";
        bool rowEnded = false;
        for (int x = 0; x < pictureSize; ++x) {
            rowEnded = rowEnded || row[x] == '\0';
            visit(x, y, rowEnded ? ' ' : row[x]);
        }
    }
}

// The bit of pixel x in a row of a 32-pixel mask, most significant bit leftmost.
constexpr int maskByte(int x, int y) {
    return y * 4 + x / 8;
}
constexpr unsigned char maskBit(int x) {
    return static_cast<unsigned char>(0x80 >> (x % 8));
}
