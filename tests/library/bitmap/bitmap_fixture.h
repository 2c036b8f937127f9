// The fixture of the bitmap tests: a headless host with a temporary root, every error box
// recorded (and checked for the library's caption and style), and small builders for bitmap
// handles with chosen bytes.
#pragma once

#include "host_fixture.h"

#include <Dizivava.h>
#include <host_test.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A bitmap handle owned by a test: freed at the end of the scope.
class Dib {
public:
    Dib() = default;
    explicit Dib(HGLOBAL handle) : handle_(handle) {}
    Dib(Dib &&other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Dib &operator=(Dib &&other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Dib() {
        if (handle_)
            GlobalFree(handle_);
    }
    HGLOBAL get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    // The whole block, and its fields as the tests read them.
    std::vector<BYTE> bytes() const {
        std::vector<BYTE> copy(GlobalSize(handle_));
        std::memcpy(copy.data(), GlobalLock(handle_), copy.size());
        GlobalUnlock(handle_);
        return copy;
    }
    BITMAPINFOHEADER header() const {
        BITMAPINFOHEADER h{};
        std::memcpy(&h, bytes().data(), sizeof h);
        return h;
    }
    RGBQUAD color(unsigned i) const {
        RGBQUAD quad;
        std::memcpy(&quad, bytes().data() + 40 + 4 * i, 4);
        return quad;
    }
    // The pixel rows, from the data offset the header gives.
    std::vector<BYTE> bits() const {
        std::vector<BYTE> all = bytes();
        BITMAPINFOHEADER h = header();
        size_t offset = 40 + 4 * dibGetColorsInPalette(&h) + (h.biCompression == BI_BITFIELDS ? 12 : 0);
        return std::vector<BYTE>(all.begin() + std::min(offset, all.size()), all.end());
    }
    // Index of pixel x in row y (memory order) of a 1-, 4- or 8-bit bitmap.
    unsigned index(unsigned x, unsigned y) const {
        BITMAPINFOHEADER h = header();
        size_t stride = (size_t(h.biWidth) * h.biBitCount + 31) / 32 * 4;
        std::vector<BYTE> data = bits();
        const BYTE *row = data.data() + y * stride;
        switch (h.biBitCount) {
        case 1:
            return row[x / 8] >> (7 - x % 8) & 1;
        case 4:
            return x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4;
        default:
            return row[x];
        }
    }
    // Blue, green, red of pixel x in row y of a 24-bit bitmap, as 0xRRGGBB.
    uint32_t rgb(unsigned x, unsigned y) const {
        BITMAPINFOHEADER h = header();
        size_t stride = (size_t(h.biWidth) * 24 + 31) / 32 * 4;
        std::vector<BYTE> data = bits();
        const BYTE *p = data.data() + y * stride + 3 * x;
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }

private:
    HGLOBAL handle_ = nullptr;
};

// What a bitmap made for a test looks like: DibSpec(width, height, bitCount).colors({…}) ….
struct DibSpec {
    LONG width, height;
    WORD bitCount;
    DWORD compression = BI_RGB;
    std::vector<RGBQUAD> table;  // biClrUsed = its size unless clrUsed is set
    long clrUsed = -1;           // biClrUsed when not -1
    std::vector<uint32_t> masks; // written after the table when not empty
    std::vector<BYTE> data;      // the pixel data; when empty, rows of zeros
    long sizeImage = -1;         // biSizeImage when not -1, else the data size
    long extraBytes = 0;         // added to (or, negative, taken from) the block size

    DibSpec(LONG w, LONG h, WORD bits) : width(w), height(h), bitCount(bits) {}
    DibSpec &colors(std::vector<RGBQUAD> entries) { return table = std::move(entries), *this; }
    DibSpec &clrUsedField(long value) { return clrUsed = value, *this; }
    DibSpec &maskWords(std::vector<uint32_t> words) { return masks = std::move(words), *this; }
    DibSpec &pixels(std::vector<BYTE> bytes) { return data = std::move(bytes), *this; }
    DibSpec &compressed(DWORD value) { return compression = value, *this; }
    DibSpec &sizeImageField(long value) { return sizeImage = value, *this; }
    DibSpec &blockChange(long bytes) { return extraBytes = bytes, *this; }
};

inline size_t strideOf(LONG width, WORD bitCount) {
    return (size_t(width) * bitCount + 31) / 32 * 4;
}

inline HGLOBAL makeDibHandle(const DibSpec &spec) {
    std::vector<BYTE> data = spec.data;
    if (data.empty() && spec.compression != BI_RLE8 && spec.compression != BI_RLE4)
        data.resize(strideOf(spec.width, spec.bitCount) * size_t(std::abs(spec.height)));
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = spec.width;
    h.biHeight = spec.height;
    h.biPlanes = 1;
    h.biBitCount = spec.bitCount;
    h.biCompression = spec.compression;
    h.biSizeImage = spec.sizeImage >= 0 ? DWORD(spec.sizeImage) : DWORD(data.size());
    h.biXPelsPerMeter = 1000;
    h.biYPelsPerMeter = 2000;
    h.biClrUsed = spec.clrUsed >= 0 ? DWORD(spec.clrUsed) : DWORD(spec.table.size());
    std::vector<BYTE> block(sizeof h);
    std::memcpy(block.data(), &h, sizeof h);
    for (RGBQUAD c : spec.table)
        block.insert(block.end(), {c.rgbBlue, c.rgbGreen, c.rgbRed, c.rgbReserved});
    for (uint32_t m : spec.masks)
        block.insert(block.end(), {BYTE(m), BYTE(m >> 8), BYTE(m >> 16), BYTE(m >> 24)});
    block.insert(block.end(), data.begin(), data.end());
    block.resize(size_t(long(block.size()) + spec.extraBytes));
    HGLOBAL handle = GlobalAlloc(GHND, block.size());
    std::memcpy(GlobalLock(handle), block.data(), block.size());
    GlobalUnlock(handle);
    return handle;
}

inline Dib makeDib(const DibSpec &spec) {
    return Dib(makeDibHandle(spec));
}

// A 24-bit bitmap whose pixel (x, y), y in memory order, is colour(x, y) as 0xRRGGBB.
inline Dib makeTrueColour(LONG width, LONG height, const std::function<uint32_t(int, int)> &colour) {
    DibSpec spec(width, height, 24);
    size_t stride = strideOf(width, 24);
    spec.data.resize(stride * size_t(std::abs(height)));
    for (int y = 0; y < std::abs(height); ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t c = colour(x, y);
            BYTE *p = spec.data.data() + y * stride + 3 * x;
            p[0] = BYTE(c);
            p[1] = BYTE(c >> 8);
            p[2] = BYTE(c >> 16);
        }
    return makeDib(spec);
}

inline RGBQUAD quad(BYTE red, BYTE green, BYTE blue) {
    return RGBQUAD{blue, green, red, 0};
}
inline bool operator==(const RGBQUAD &a, const RGBQUAD &b) {
    return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed &&
           a.rgbReserved == b.rgbReserved;
}

// Records every message box; each must carry the library's caption and style.
class BitmapTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DZHOSTRESPONDER responder = {};
        responder.context = this;
        responder.messageBox = &BitmapTest::recordBox;
        dzhostSetResponder(&responder);
    }
    void TearDown() override {
        dzhostSetResponder(nullptr);
        HostTest::TearDown();
    }

    // The texts shown since the last call, which forgets them.
    std::vector<std::string> takeMessages() { return std::exchange(messages_, {}); }
    void expectMessages(std::initializer_list<std::string> expected) {
        EXPECT_EQ(takeMessages(), std::vector<std::string>(expected));
    }

private:
    static int recordBox(void *context, HWND owner, const char *text, const char *caption, UINT style) {
        auto *self = static_cast<BitmapTest *>(context);
        EXPECT_EQ(owner, nullptr);
        EXPECT_STREQ(caption, "Dizivava Error Message");
        EXPECT_EQ(style, UINT(MB_OK | MB_SETFOREGROUND));
        self->messages_.push_back(text);
        return IDOK;
    }
    std::vector<std::string> messages_;
};
