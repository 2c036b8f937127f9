// Memory-DC pictures for the transfer and DIB tests, written and read as rows of letters:
// K black, W white, R red, G green, B blue, Y yellow, C cyan, M magenta, O orange, N navy
// (0, 0, 128), S silver (192, 192, 192), D dark grey (128, 128, 128); a pixel of any other
// colour reads as '?'.
#pragma once

#include "host_fixture.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

struct PictureLegend {
    char letter;
    COLORREF color;
};

inline const std::vector<PictureLegend> &pictureLegend() {
    static const std::vector<PictureLegend> legend = {
        {'K', RGB(0, 0, 0)},     {'W', RGB(255, 255, 255)}, {'R', RGB(255, 0, 0)},
        {'G', RGB(0, 255, 0)},   {'B', RGB(0, 0, 255)},     {'Y', RGB(255, 255, 0)},
        {'C', RGB(0, 255, 255)}, {'M', RGB(255, 0, 255)},   {'O', RGB(255, 128, 0)},
        {'N', RGB(0, 0, 128)},   {'S', RGB(192, 192, 192)}, {'D', RGB(128, 128, 128)},
    };
    return legend;
}

inline COLORREF colorOf(char letter) {
    for (const PictureLegend &entry : pictureLegend())
        if (entry.letter == letter)
            return entry.color;
    ADD_FAILURE() << "no colour for '" << letter << "'";
    return 0;
}

inline char letterOf(COLORREF color) {
    for (const PictureLegend &entry : pictureLegend())
        if (entry.color == color)
            return entry.letter;
    return '?';
}

// A memory DC with its own bitmap (32 bits, or 1 for a monochrome picture).
class Picture {
public:
    Picture(int width, int height, int bitsPixel = 32) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateBitmap(width, height, 1, static_cast<UINT>(bitsPixel), nullptr);
        previous_ = SelectObject(dc_, bitmap_);
    }
    // Rows of letters; all rows as long as the first.
    explicit Picture(const std::vector<std::string> &rows, int bitsPixel = 32)
        : Picture(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()), bitsPixel) {
        draw(rows);
    }
    ~Picture() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }

    void draw(const std::vector<std::string> &rows, int x = 0, int y = 0) {
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column)
                SetPixel(dc_, x + static_cast<int>(column), y + static_cast<int>(row),
                         colorOf(rows[row][column]));
    }
    void fill(char letter) { draw(std::vector<std::string>(height_, std::string(width_, letter))); }
    std::vector<std::string> rows() const {
        std::vector<std::string> result;
        for (int y = 0; y < height_; ++y) {
            std::string row;
            for (int x = 0; x < width_; ++x)
                row += letterOf(GetPixel(dc_, x, y));
            result.push_back(row);
        }
        return result;
    }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

using Rows = std::vector<std::string>;

// A BITMAPINFO in one block: the header, then `table` as RGBQUADs (colours 0x00RRGGBB) or, for
// BI_BITFIELDS, as the three masks.
class DibInfo {
public:
    DibInfo(LONG width, LONG height, WORD bitCount, DWORD compression = BI_RGB,
            const std::vector<uint32_t> &table = {}, DWORD sizeImage = 0)
        : bytes_(sizeof(BITMAPINFOHEADER) + 4 * std::max<size_t>(table.size(), 256)) {
        BITMAPINFOHEADER &h = header();
        h.biSize = sizeof(BITMAPINFOHEADER);
        h.biWidth = width;
        h.biHeight = height;
        h.biPlanes = 1;
        h.biBitCount = bitCount;
        h.biCompression = compression;
        h.biSizeImage = sizeImage;
        if (compression != BI_BITFIELDS)
            h.biClrUsed = static_cast<DWORD>(table.size());
        for (size_t i = 0; i < table.size(); ++i)
            setEntry(i, table[i]);
    }
    BITMAPINFO *info() { return reinterpret_cast<BITMAPINFO *>(bytes_.data()); }
    BITMAPINFOHEADER &header() { return info()->bmiHeader; }
    void setEntry(size_t i, uint32_t value) {
        std::memcpy(bytes_.data() + sizeof(BITMAPINFOHEADER) + 4 * i, &value, 4);
    }
    // The four bytes of entry i after the header.
    uint32_t entry(size_t i) const {
        uint32_t value;
        std::memcpy(&value, bytes_.data() + sizeof(BITMAPINFOHEADER) + 4 * i, 4);
        return value;
    }

private:
    std::vector<BYTE> bytes_;
};

// Rows of pixel codes (colour indices or pixel values) packed as a DIB stores them: the
// leftmost pixel in the high bits of a byte, values of 16 bits and more little-endian, each row
// padded with zeros to 4 bytes. Rows go into the block in the order given.
inline std::vector<BYTE> packRows(int bitCount, const std::vector<std::vector<uint32_t>> &rows) {
    std::vector<BYTE> bytes;
    for (const auto &row : rows) {
        std::vector<BYTE> packed((row.size() * bitCount + 31) / 32 * 4, 0);
        for (size_t x = 0; x < row.size(); ++x) {
            if (bitCount < 8) {
                size_t bit = x * bitCount;
                packed[bit / 8] |= static_cast<BYTE>(row[x] << (8 - bitCount - bit % 8));
            } else {
                for (int byte = 0; byte < bitCount / 8; ++byte)
                    packed[x * (bitCount / 8) + byte] = static_cast<BYTE>(row[x] >> (8 * byte));
            }
        }
        bytes.insert(bytes.end(), packed.begin(), packed.end());
    }
    return bytes;
}

// The pixel codes of rows of letters through `codeOf`.
template <class CodeOf> std::vector<std::vector<uint32_t>> codesOf(const Rows &rows, CodeOf codeOf) {
    std::vector<std::vector<uint32_t>> codes;
    for (const std::string &row : rows) {
        codes.emplace_back();
        for (char letter : row)
            codes.back().push_back(codeOf(letter));
    }
    return codes;
}

// Rows in the opposite order (a DIB's bottom-up block from top-down rows).
template <class Row> std::vector<Row> reversedRows(std::vector<Row> rows) {
    std::reverse(rows.begin(), rows.end());
    return rows;
}
