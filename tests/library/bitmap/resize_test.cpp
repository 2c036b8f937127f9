// Copying, cropping and halving: the bytes of the new bitmaps.
#include "bitmap_fixture.h"

namespace {

using ResizeTest = BitmapTest;

// `rows` rows, row y being `row` with y added to every byte, each padded to `stride`.
std::vector<BYTE> rowsOf(std::vector<BYTE> row, size_t stride, int rows, bool numbered = false) {
    // The row is cut or zero-padded to `stride`. With `numbered`, row y adds y to every byte,
    // padding included; for example, {1, 2, 3, 4} gives rows 1..4, 2..5 and 3..6.
    row.resize(stride);
    std::vector<BYTE> data;
    for (int y = 0; y < rows; ++y)
        for (BYTE b : row)
            data.push_back(BYTE(numbered ? b + y : b));
    return data;
}

// A one-entry table for palette depths.
std::vector<RGBQUAD> tableFor(WORD bitCount) {
    // Only depths of 8 bits or fewer carry a table; one entry is enough for the tests.
    return bitCount <= 8 ? std::vector<RGBQUAD>{quad(9, 9, 9)} : std::vector<RGBQUAD>{};
}

// Returns the first `bytes` bytes of row y in memory order, leaving out the row's padding.
std::vector<BYTE> rowOf(const Dib &dib, int y, size_t bytes) {
    BITMAPINFOHEADER h = dib.header();
    size_t stride = strideOf(h.biWidth, h.biBitCount);
    std::vector<BYTE> bits = dib.bits();
    return std::vector<BYTE>(bits.begin() + y * stride, bits.begin() + y * stride + bytes);
}

TEST_F(ResizeTest, CopyKeepsEveryByte) {
    Dib source =
        makeDib(DibSpec(3, 2, 8).colors({quad(1, 2, 3), quad(4, 5, 6)}).pixels(rowsOf({0, 1, 0}, 4, 2)));
    Dib copy(dibCopy(source.get()));
    ASSERT_TRUE(copy);
    // The copy is a new handle holding the same bytes, header and table included.
    EXPECT_NE(copy.get(), source.get());
    EXPECT_EQ(copy.bytes(), source.bytes());
}

TEST_F(ResizeTest, CropCopiesTheRectangleByDepth) {
    struct Case {
        const char *what;
        WORD bitCount;
        LONG sourceWidth;
        std::vector<BYTE> row;
        DWORD x, width;
        std::vector<BYTE> expected; // the new row without its padding
    } cases[] = {
        {"1 bit at x = 3 shifts three bits left",
         1,
         24,
         {0b10110011, 0b01010101, 0b11110000},
         3,
         16,
         {0b10011010, 0b10101111}},
        {"1 bit at x = 8 copies whole bytes", 1, 24, {0xAB, 0xCD, 0xEF}, 8, 16, {0xCD, 0xEF}},
        {"1 bit: bits from past the row count as 0", 1, 32, {0xFF, 0xFF, 0xFF, 0xFF}, 29, 3, {0xE0}},
        {"4 bits at an even x: whole bytes", 4, 6, {0x12, 0x34, 0x56}, 2, 3, {0x34, 0x56}},
        {"4 bits at an odd x", 4, 6, {0x12, 0x34, 0x56}, 1, 4, {0x23, 0x45}},
        {"4 bits at an odd x up to the row end", 4, 7, {0x12, 0x34, 0x56, 0x70}, 3, 4, {0x45, 0x67}},
        {"8 bits", 8, 5, {1, 2, 3, 4, 5}, 1, 3, {2, 3, 4}},
        {"16 bits", 16, 3, {1, 2, 3, 4, 5, 6}, 1, 2, {3, 4, 5, 6}},
        {"24 bits", 24, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 1, {7, 8, 9}},
        {"32 bits", 32, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 1, 1, {5, 6, 7, 8}},
    };
    // Every source row is the same, so cropping rows 1..2 must give `expected` twice. For 1 bit at
    // x = 3, bits 3..18 of 10110011 01010101 11110000 give 10011010 10101111. For 4 bits at x = 1,
    // nibbles 2, 3, 4, 5 give 0x23 0x45.
    for (const Case &c : cases) {
        Dib source = makeDib(DibSpec(c.sourceWidth, 3, c.bitCount)
                                 .colors(tableFor(c.bitCount))
                                 .pixels(rowsOf(c.row, strideOf(c.sourceWidth, c.bitCount), 3)));
        Dib crop(dibCrop(source.get(), c.x, 1, c.width, 2));
        ASSERT_TRUE(crop) << c.what;
        BITMAPINFOHEADER h = crop.header();
        EXPECT_EQ(h.biWidth, LONG(c.width)) << c.what;
        EXPECT_EQ(h.biHeight, 2) << c.what;
        EXPECT_EQ(h.biSizeImage, strideOf(LONG(c.width), c.bitCount) * 2) << c.what;
        // dibCrop writes 2953 pixels per metre rather than the source's 1000.
        EXPECT_EQ(h.biXPelsPerMeter, 2953) << c.what;
        // The one-entry table is kept for palette depths, so the block is 40 + 4 + image.
        EXPECT_EQ(h.biClrUsed, c.bitCount <= 8 ? 1u : 0u) << c.what;
        EXPECT_EQ(GlobalSize(crop.get()), 40 + 4 * h.biClrUsed + h.biSizeImage) << c.what;
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(rowOf(crop, y, c.expected.size()), c.expected) << c.what << ", row " << y;
    }
}

// The source is top-down, height -4, so rows are counted in memory order. Row 2 holds 12, 22, 32,
// 42 and row 3 holds 13, 23, 33, 43. The crop keeps that memory order but gets a positive height.
TEST_F(ResizeTest, CropCountsRowsInMemoryOrderAndKeepsTableAndMasks) {
    Dib source = makeDib(DibSpec(2, -4, 16)
                             .compressed(BI_BITFIELDS)
                             .maskWords({0xF800, 0x07E0, 0x001F})
                             .pixels(rowsOf({10, 20, 30, 40}, 4, 4, true)));
    Dib crop(dibCrop(source.get(), 0, 2, 2, 2));
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop.header().biHeight, 2); // marked bottom-up
    EXPECT_EQ(crop.header().biCompression, DWORD(BI_BITFIELDS));
    EXPECT_EQ(crop.bits(), (std::vector<BYTE>{12, 22, 32, 42, 13, 23, 33, 43}));
    std::vector<BYTE> bytes = crop.bytes();
    // The three masks follow the header as little-endian DWORDs.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 40, bytes.begin() + 52),
              (std::vector<BYTE>{0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}));
}

// Width and height are clipped to what remains right of x and below y. A start at or past an edge,
// or a zero width, is refused. For example, (3, 2, huge, huge) leaves 1 × 1.
TEST_F(ResizeTest, CropClipsTheRectangleAndRefusesAnEmptyOne) {
    Dib source = makeDib(DibSpec(4, 3, 8).colors({quad(0, 0, 0)}).pixels(rowsOf({1, 2, 3, 4}, 4, 3, true)));
    struct Case {
        DWORD x, y, width, height;
        LONG newWidth, newHeight; // 0: refused
    } cases[] = {{2, 1, 100, 100, 2, 2},     {0, 0, 4, 3, 4, 3}, {3, 2, 0xFFFFFFFF, 0xFFFFFFFF, 1, 1},
                 {4, 0, 1, 1, 0, 0},         {0, 3, 1, 1, 0, 0}, {1, 1, 0, 1, 0, 0},
                 {0xFFFFFFFF, 0, 2, 2, 0, 0}};
    for (const Case &c : cases) {
        Dib crop(dibCrop(source.get(), c.x, c.y, c.width, c.height));
        if (c.newWidth == 0) {
            EXPECT_FALSE(crop) << c.x << "," << c.y;
            // An empty rectangle gets the same text as a null handle.
            expectMessages({"dibCrop: No DIB passed!"});
            continue;
        }
        ASSERT_TRUE(crop);
        EXPECT_EQ(crop.header().biWidth, c.newWidth);
        EXPECT_EQ(crop.header().biHeight, c.newHeight);
        // Row y holds column x's value x + 1 plus y, so the crop's first pixel is 1 + x + y.
        EXPECT_EQ(crop.index(0, 0), 1 + c.x + c.y);
        expectMessages({});
    }
}

TEST_F(ResizeTest, CropAndSmallSizeRefuseInTheirOrder) {
    Dib os2 = makeDib(DibSpec(4, 4, 8));
    reinterpret_cast<BITMAPINFOHEADER *>(GlobalLock(os2.get()))->biSize = 12;
    GlobalUnlock(os2.get());
    Dib rle = makeDib(DibSpec(4, 4, 8).compressed(BI_RLE8).pixels({0, 1}));
    EXPECT_EQ(dibCrop(nullptr, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(dibCrop(os2.get(), 0, 0, 1, 1), nullptr);
    EXPECT_EQ(dibCrop(rle.get(), 0, 0, 1, 1), nullptr);
    EXPECT_EQ(dibSmallSize(nullptr), nullptr);
    EXPECT_EQ(dibSmallSize(os2.get()), nullptr);
    EXPECT_EQ(dibSmallSize(rle.get()), nullptr);
    // dibSmallSize words its RLE refusal differently from dibCrop.
    expectMessages({"dibCrop: No DIB passed!", "dibCrop: No support for OS/2-Bitmaps!",
                    "dibCrop: No support for RLE-Bitmaps!", "dibSmallSize: No DIB passed!",
                    "dibSmallSize: No support for OS/2-Bitmaps!", "dibSmallSize: It's a RLE-DIB!"});
}

TEST_F(ResizeTest, SmallSizeTakesEverySecondPixelOfEverySecondRow) {
    struct Case {
        const char *what;
        WORD bitCount;
        LONG width;
        std::vector<BYTE> row;
        std::vector<BYTE> expected; // the new row without its padding
    } cases[] = {
        {"1 bit: even bit positions of two bytes form one", 1, 16, {0b10101010, 0b11001100}, {0b11111010}},
        {"1 bit: the last pixels of a short row", 1, 7, {0b10100010}, {0b11000000}},
        {"4 bits: the high nibbles", 4, 7, {0x12, 0x34, 0x56, 0x70}, {0x13, 0x50}},
        {"8 bits", 8, 5, {1, 2, 3, 4, 5}, {1, 3}},
        {"16 bits", 16, 4, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 5, 6}},
        {"24 bits", 24, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3}},
        {"32 bits", 32, 2, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4}},
    };
    // Pixels 0, 2, 4… of rows 0, 2 and 4 are kept, and sizes halve rounding down: 5 rows give 2
    // and width 7 gives 3. For 4 bits, nibbles 1..7 give 1, 3, 5, packed as 0x13 0x50.
    for (const Case &c : cases) {
        std::vector<BYTE> data = rowsOf(c.row, strideOf(c.width, c.bitCount), 5);
        // The odd rows differ: they must not be taken.
        for (size_t i = strideOf(c.width, c.bitCount); i < 2 * strideOf(c.width, c.bitCount); ++i)
            data[i] = 0x5A;
        Dib source = makeDib(DibSpec(c.width, 5, c.bitCount).colors(tableFor(c.bitCount)).pixels(data));
        Dib small(dibSmallSize(source.get()));
        ASSERT_TRUE(small) << c.what;
        BITMAPINFOHEADER h = small.header();
        EXPECT_EQ(h.biWidth, c.width / 2) << c.what;
        EXPECT_EQ(h.biHeight, 2) << c.what;
        // dibSmallSize copies the pixels per metre; the colour count equals the important-colour
        // count.
        EXPECT_EQ(h.biXPelsPerMeter, 1000) << c.what; // copied from the source
        EXPECT_EQ(h.biClrUsed, h.biClrImportant) << c.what;
        EXPECT_EQ(h.biSizeImage, 2 * strideOf(c.width / 2, c.bitCount)) << c.what;
        EXPECT_EQ(rowOf(small, 0, c.expected.size()), c.expected) << c.what;
        EXPECT_EQ(rowOf(small, 1, c.expected.size()), c.expected) << c.what;
    }
}

TEST_F(ResizeTest, SmallSizeOfOnePixelIsEmpty) {
    // Three pixel bytes padded to a 4-byte row.
    Dib source = makeDib(DibSpec(1, 1, 24).pixels({1, 2, 3, 0}));
    Dib small(dibSmallSize(source.get()));
    ASSERT_TRUE(small);
    EXPECT_EQ(small.header().biWidth, 0);
    EXPECT_EQ(small.header().biHeight, 0);
    EXPECT_EQ(small.header().biSizeImage, 0u);
    // The result is 0 × 0 with no image, and at 24 bits no table, leaving only the 40-byte header.
    EXPECT_EQ(GlobalSize(small.get()), 40u);
}

} // namespace
