// Decoding run-length encoded bitmaps: runs, literals with their padding, deltas, line and
// bitmap ends, and streams that run out or point outside the bitmap.
#include "bitmap_fixture.h"

namespace {

using RleTest = BitmapTest;

// The indices of a decoded bitmap, row by row in memory order.
std::vector<std::vector<unsigned>> indicesOf(const Dib &dib) {
    // biHeight and biWidth from the header size the result, so a 4 × 2 bitmap gives two rows of
    // four. Each expected table below lists its rows in this same y order, so its first row is the
    // one the stream fills first.
    BITMAPINFOHEADER h = dib.header();
    std::vector<std::vector<unsigned>> rows(size_t(h.biHeight), std::vector<unsigned>(size_t(h.biWidth)));
    for (LONG y = 0; y < h.biHeight; ++y)
        for (LONG x = 0; x < h.biWidth; ++x)
            rows[y][x] = dib.index(unsigned(x), unsigned(y));
    return rows;
}

// Every table entry is quad(1, 2, 3): 20 entries for 8 bits and 16 otherwise. Any bit count but 8
// gets BI_RLE4. The layout test below finds the 20-entry table again as biClrUsed and as entry 19
// of the decoded bitmap.
Dib rleBitmap(WORD bitCount, LONG width, LONG height, std::vector<BYTE> stream) {
    std::vector<RGBQUAD> table(bitCount == 8 ? 20 : 16, quad(1, 2, 3));
    return makeDib(DibSpec(width, height, bitCount)
                       .compressed(bitCount == 8 ? BI_RLE8 : BI_RLE4)
                       .colors(table)
                       .pixels(std::move(stream)));
}

// Each case decodes one stream and compares every index. In the first case, 3, 7 writes index 7 at
// x 0 to 2 of row 0, and 0, 0 ends the line. Then 2, 9 fills x 0 and 1 of row 1, and 0, 1 ends the
// bitmap. Every pixel not written stays 0.
TEST_F(RleTest, StreamsDecodeToTheirPixels) {
    using Rows = std::vector<std::vector<unsigned>>;
    // In the 3-byte literal case, 0, 3 copies the next three bytes and skips the pad 0xEE that
    // evens the odd count, so the run 1, 4 lands at x 3. In the delta case, 0, 2, 1, 1 moves one
    // pixel right and one row on before the run of 6.
    struct Case {
        const char *what;
        WORD bitCount;
        LONG width, height;
        std::vector<BYTE> stream;
        // The RLE4 run 3, 0x45 follows one pixel at x 0, yet it still begins with the high nibble.
        // That gives 4, 5, 4 at x 1 to 3 rather than 5, 4, 5.
        Rows expected;
    } cases[] = {
        {"RLE8 runs and line ends", 8, 4, 2, {3, 7, 0, 0, 2, 9, 0, 1}, {{7, 7, 7, 0}, {9, 9, 0, 0}}},
        {"RLE8 literal of 3 bytes and its pad byte",
         8,
         4,
         2,
         {0, 3, 1, 2, 3, 0xEE, 1, 4, 0, 1},
         {{1, 2, 3, 4}, {0, 0, 0, 0}}},
        {"RLE8 literal of 4 bytes: no pad",
         8,
         4,
         2,
         {0, 4, 1, 2, 3, 4, 0, 0, 1, 5, 0, 1},
         {{1, 2, 3, 4}, {5, 0, 0, 0}}},
        {"RLE8 delta right and up",
         8,
         4,
         3,
         {0, 2, 1, 1, 2, 6, 0, 1},
         {{0, 0, 0, 0}, {0, 6, 6, 0}, {0, 0, 0, 0}}},
        {"RLE8 end of bitmap stops", 8, 2, 2, {2, 5, 0, 1, 2, 6}, {{5, 5}, {0, 0}}},
        {"RLE4 run alternates nibbles from the high one", 4, 6, 1, {5, 0x12, 0, 1}, {{1, 2, 1, 2, 1, 0}}},
        {"RLE4 run at an odd x starts with the high nibble",
         4,
         6,
         1,
         {1, 0x30, 3, 0x45, 0, 1},
         {{3, 4, 5, 4, 0, 0}}},
        {"RLE4 literal of 3 nibbles: two bytes, even already",
         4,
         6,
         1,
         {0, 3, 0x12, 0x30, 2, 0x77, 0, 1},
         {{1, 2, 3, 7, 7, 0}}},
        {"RLE4 literal of 5 nibbles: three bytes and a pad",
         4,
         6,
         1,
         {0, 5, 0x12, 0x34, 0x50, 0xEE, 1, 0x60},
         {{1, 2, 3, 4, 5, 6}}},
        {"runs past the row end are dropped", 8, 3, 2, {5, 4, 0, 0, 1, 1}, {{4, 4, 4}, {1, 0, 0}}},
        {"a delta past the edge writes nothing",
         8,
         2,
         2,
         {1, 3, 0, 2, 200, 0, 3, 9, 0, 2, 0, 200, 1, 8},
         {{3, 0}, {0, 0}}},
        {"a stream without an end stops at its last byte", 8, 3, 2, {2, 4, 0, 0, 1}, {{4, 4, 0}, {0, 0, 0}}},
        {"a truncated literal keeps the pixels it has", 8, 4, 1, {0, 4, 1, 2}, {{1, 2, 0, 0}}},
        {"a truncated delta stops", 8, 2, 1, {1, 1, 0, 2, 1}, {{1, 0}}},
        {"a truncated RLE4 literal keeps its whole bytes", 4, 6, 1, {0, 6, 0x12, 0x34}, {{1, 2, 3, 4, 0, 0}}},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh source, with its stream passed by value into rleBitmap.
        Dib source = rleBitmap(c.bitCount, c.width, c.height, c.stream);
        Dib decoded(dibRLEtoDIB(source.get()));
        // The ASSERT ends the whole test at the first case the decoder refuses, naming it through
        // c.what.
        ASSERT_TRUE(decoded) << c.what;
        EXPECT_EQ(indicesOf(decoded), c.expected) << c.what;
    }
    // Even the truncated, overlong and out-of-bounds streams decode without any message.
    expectMessages({});
}

TEST_F(RleTest, TheNewBitmapHasRoomForTheFullTableAndItsPixelsAfterTheTableItHolds) {
    // Width 3 at 8 bits pads each row to 4 bytes, so the two decoded rows need 2 × 4 = 8 bytes,
    // the biSizeImage checked below.
    Dib source = rleBitmap(8, 3, 2, {3, 5, 0, 0, 3, 6, 0, 1});
    Dib decoded(dibRLEtoDIB(source.get()));
    ASSERT_TRUE(decoded);
    BITMAPINFOHEADER h = decoded.header();
    // The result is uncompressed, and its table count stays at the 20 entries held rather than
    // being widened to 256.
    EXPECT_EQ(h.biCompression, DWORD(BI_RGB));
    EXPECT_EQ(h.biSizeImage, 8u);
    EXPECT_EQ(h.biClrUsed, 20u);
    EXPECT_EQ(h.biClrImportant, 0u);
    EXPECT_EQ(h.biXPelsPerMeter, 2953);
    // The block has room for the 40-byte header, a full 256-entry table (1024 bytes) and 8 pixel
    // bytes. Even so, the pixels sit right after the 20 entries actually held, at offset 40 + 20 ×
    // 4 = 120.
    EXPECT_EQ(GlobalSize(decoded.get()), 40u + 1024 + 8);
    std::vector<BYTE> bytes = decoded.bytes();
    // Each row is three decoded indices followed by one zero pad byte.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 40 + 80, bytes.begin() + 40 + 88),
              (std::vector<BYTE>{5, 5, 5, 0, 6, 6, 6, 0}));
    // The last held table entry is carried over unchanged.
    EXPECT_EQ(decoded.color(19), quad(1, 2, 3));
}

// biSizeImage counts only 2 bytes, so the stream is 2, 7 alone, with no end code. The decode still
// succeeds and puts 7 at x 0.
TEST_F(RleTest, TheStreamEndsAtItsSizeNotAtTheBlockEnd) {
    // Four more bytes lie in the block after the 2-byte stream.
    Dib source = makeDib(DibSpec(2, 1, 8)
                             .compressed(BI_RLE8)
                             .colors({quad(0, 0, 0)})
                             .pixels({2, 7, 2, 9, 0, 1})
                             .sizeImageField(2));
    Dib decoded(dibRLEtoDIB(source.get()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.index(0, 0), 7u);
    // Here the size field claims 3 bytes where only 2 pixel bytes were given. The bitmap is
    // refused with the same message a null handle gets.
    Dib beyond = makeDib(
        DibSpec(2, 1, 8).compressed(BI_RLE8).colors({quad(0, 0, 0)}).pixels({2, 7}).sizeImageField(3));
    EXPECT_EQ(dibRLEtoDIB(beyond.get()), nullptr);
    expectMessages({"dibRLEtoDIB: No DIB passed!"});
}

TEST_F(RleTest, OnlyFourAndEightBitRunLengthBitmapsAreDecoded) {
    // A plain 8-bit bitmap and a bit-field one use neither run-length code.
    Dib plain = makeDib(DibSpec(2, 2, 8).colors({quad(0, 0, 0)}));
    Dib fields = makeDib(DibSpec(2, 2, 16).compressed(BI_BITFIELDS).maskWords({0xF800, 0x7E0, 0x1F}));
    // Run-length codes paired with any bit count but the matching 8 or 4 are refused too,
    // including RLE4 at 1 bit and RLE4 at 24 bits.
    Dib rle16 = makeDib(DibSpec(2, 2, 16).compressed(BI_RLE8).pixels({0, 1}));
    Dib rle24 = makeDib(DibSpec(2, 2, 24).compressed(BI_RLE4).pixels({0, 1}));
    Dib rle32 = makeDib(DibSpec(2, 2, 32).compressed(BI_RLE8).pixels({0, 1}));
    Dib rle1 = makeDib(DibSpec(2, 2, 1).compressed(BI_RLE4).colors({quad(0, 0, 0)}).pixels({0, 1}));
    // Compression code 4 is neither run-length code.
    Dib jpeg = makeDib(DibSpec(2, 2, 8).compressed(4).colors({quad(0, 0, 0)}).pixels({0, 1}));
    Dib os2 = rleBitmap(8, 2, 2, {0, 1});
    // A biSize of 12 marks the OS/2 core header, and it is written into the locked block in place.
    reinterpret_cast<BITMAPINFOHEADER *>(GlobalLock(os2.get()))->biSize = 12;
    GlobalUnlock(os2.get());
    for (HGLOBAL h :
         {plain.get(), fields.get(), rle16.get(), rle24.get(), rle32.get(), rle1.get(), jpeg.get()}) {
        // Each refusal yields exactly one message, which is checked before the next call.
        EXPECT_EQ(dibRLEtoDIB(h), nullptr);
        expectMessages({"dibRLEtoDIB: Not a RLE-Bitmap!"});
    }
    // The null handle and the OS/2 header each return null, and their messages are checked in call
    // order.
    EXPECT_EQ(dibRLEtoDIB(nullptr), nullptr);
    EXPECT_EQ(dibRLEtoDIB(os2.get()), nullptr);
    expectMessages({"dibRLEtoDIB: No DIB passed!", "dibRLEtoDIB: No support for OS/2-Bitmaps!"});
}

} // namespace
