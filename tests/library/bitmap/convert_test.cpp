// Colour-depth conversions: expansions, the reductions to 1 and 4 bits with error diffusion, the
// chained conversions and grey.
#include "bitmap_fixture.h"

namespace {

using ConvertTest = BitmapTest;

// The two-entry table of black then white that most paletted sources use.
const std::vector<RGBQUAD> blackWhite = {quad(0, 0, 0), quad(255, 255, 255)};

TEST_F(ConvertTest, OneToFourKeepsIndicesAndPadsTheTableWithBlack) {
    // 10 pixels: 1011001110
    Dib source =
        makeDib(DibSpec(10, 2, 1).colors(blackWhite).pixels({0b10110011, 0b10000000, 0, 0, 0, 0xFF, 0, 0}));
    Dib four(dib1To4(source.get()));
    ASSERT_TRUE(four);
    BITMAPINFOHEADER h = four.header();
    EXPECT_EQ(h.biBitCount, 4);
    // The table is padded to 16 entries, and biClrImportant keeps the 2 entries that were really
    // used.
    EXPECT_EQ(h.biClrUsed, 16u);
    EXPECT_EQ(h.biClrImportant, 2u);
    EXPECT_EQ(h.biXPelsPerMeter, 1000);
    // A 10-pixel 4-bit row is (40 + 31) / 32 × 4 = 8 bytes, and two rows give 16. The block is 40
    // + 16 × 4 = 104 bytes, plus those 16.
    EXPECT_EQ(h.biSizeImage, 16u);
    EXPECT_EQ(GlobalSize(four.get()), 104u + 16);
    EXPECT_EQ(four.color(1), quad(255, 255, 255));
    for (unsigned i = 2; i < 16; ++i)
        EXPECT_EQ(four.color(i), quad(0, 0, 0));
    const unsigned expected[10] = {1, 0, 1, 1, 0, 0, 1, 1, 1, 0};
    for (unsigned x = 0; x < 10; ++x)
        EXPECT_EQ(four.index(x, 0), expected[x]) << x;
    // Row 1 was 0xFF, so index 8 there reads 1. The check shows the second row uses its own stride
    // and is not shifted.
    EXPECT_EQ(four.index(8, 1), 1u);
}

TEST_F(ConvertTest, FourToEightSplitsNibbles) {
    std::vector<RGBQUAD> table(16, quad(7, 7, 7));
    // The bytes 0x9F and 0x30 hold the nibbles 9, F, 3 and 0. With a width of 3, only the first
    // three are pixels, and the last byte is padding.
    Dib source = makeDib(DibSpec(3, 1, 4).colors(table).pixels({0x9F, 0x30, 0, 0}));
    Dib eight(dib4To8(source.get()));
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight.header().biClrUsed, 256u);
    EXPECT_EQ(eight.header().biClrImportant, 16u);
    // 40 + 256 × 4 = 1064 for the header and table, plus a 3-byte 8-bit row padded to 4.
    EXPECT_EQ(GlobalSize(eight.get()), 1064u + 4);
    // Each nibble becomes one byte, high nibble first, and the fourth byte of the row is padding.
    EXPECT_EQ(eight.bits(), (std::vector<BYTE>{9, 15, 3, 0}));
    EXPECT_EQ(eight.color(15), quad(7, 7, 7));
    EXPECT_EQ(eight.color(16), quad(0, 0, 0));
}

TEST_F(ConvertTest, EightToTwentyFourLooksUpTheTableAndGivesBlackPastIt) {
    Dib source =
        makeDib(DibSpec(4, 1, 8).colors({quad(10, 20, 30), quad(40, 50, 60)}).pixels({1, 0, 2, 255}));
    Dib full(dib8To24(source.get()));
    ASSERT_TRUE(full);
    EXPECT_EQ(full.header().biClrUsed, 0u);
    // A 24-bit result carries no table. A 4-pixel row is 12 bytes, so the block is 40 + 12 = 52
    // bytes.
    EXPECT_EQ(GlobalSize(full.get()), 40u + 12);
    // Index 1 is quad(40, 50, 60), so the result is 0x28323C. Index 0 gives 0x0A141E, while
    // indices 2 and 255 lie past the two-entry table and give 0.
    EXPECT_EQ(full.rgb(0, 0), 0x28323Cu);
    EXPECT_EQ(full.rgb(1, 0), 0x0A141Eu);
    EXPECT_EQ(full.rgb(2, 0), 0u);
    EXPECT_EQ(full.rgb(3, 0), 0u);
}

TEST_F(ConvertTest, SixteenAndThirtyTwoBitsSplitByTheMaskRule) {
    struct Case {
        const char *what;
        WORD bitCount;
        std::vector<uint32_t> masks; // empty: the default masks
        uint32_t pixel;
        uint32_t rgb;
    } cases[] = {
        {"5-5-5 white is 248 each", 16, {}, 0x7FFF, 0xF8F8F8},
        {"5-5-5 pure red", 16, {}, 0x7C00, 0xF80000},
        {"5-5-5 top bit ignored", 16, {}, 0x8001, 0x000008},
        {"5-6-5 bit fields", 16, {0xF800, 0x07E0, 0x001F}, 0xFFFF, 0xF8FCF8},
        {"a zero mask gives 0", 16, {0xF800, 0, 0x001F}, 0xFFFF, 0xF800F8},
        {"8-8-8", 32, {}, 0xAA123456, 0x123456},
        {"32-bit bit fields, blue on top", 32, {0xFF, 0xFF00, 0xFF000000}, 0x12345678, 0x785612},
    };
    for (const Case &c : cases) {
        std::vector<BYTE> data = {BYTE(c.pixel), BYTE(c.pixel >> 8), BYTE(c.pixel >> 16),
                                  BYTE(c.pixel >> 24)};
        // A 16-bit bitmap is made 2 pixels wide with the pixel repeated, so the 4-byte row holds
        // only real pixels. A 32-bit pixel alone fills its 4-byte row.
        DibSpec spec(c.bitCount == 16 ? 2 : 1, 1, c.bitCount);
        spec.pixels(c.bitCount == 16 ? std::vector<BYTE>{data[0], data[1], data[0], data[1]} : data);
        if (!c.masks.empty())
            spec.compressed(BI_BITFIELDS).maskWords(c.masks);
        Dib source = makeDib(spec);
        Dib full(c.bitCount == 16 ? dib16To24(source.get()) : dib32To24(source.get()));
        ASSERT_TRUE(full) << c.what;
        EXPECT_EQ(full.rgb(0, 0), c.rgb) << c.what;
    }
}

TEST_F(ConvertTest, ConversionsRefuseInTheirOrder) {
    // Sources for each refusal: right depth with the wrong compression, and right depth with an
    // OS/2 header.
    Dib eight = makeDib(DibSpec(2, 2, 8).colors(blackWhite));
    Dib rle8 = makeDib(DibSpec(2, 2, 8).colors(blackWhite).compressed(BI_RLE8).pixels({0, 1}));
    Dib os2 = makeDib(DibSpec(2, 2, 8).colors(blackWhite));
    // The OS/2 source is a normal block whose biSize is rewritten to 12, the size of an OS/2 core
    // header.
    reinterpret_cast<BITMAPINFOHEADER *>(GlobalLock(os2.get()))->biSize = 12;
    GlobalUnlock(os2.get());
    Dib four = makeDib(DibSpec(2, 2, 4).colors(blackWhite));
    Dib rle4 = makeDib(DibSpec(2, 2, 4).colors(blackWhite).compressed(BI_RLE4).pixels({0, 1}));
    Dib sixteen = makeDib(DibSpec(2, 2, 16));
    struct Case {
        HGLOBAL (*convert)(HGLOBAL);
        HGLOBAL source;
        const char *text;
    } cases[] = {
        {dib1To4, nullptr, "dib1To4: No DIB passed!"},
        {dib1To4, os2.get(), "dib1To4: No support for OS/2-Bitmaps!"},
        {dib1To4, eight.get(), "dib1To4: This is not a 1-Bit-DIB!"},
        {dib4To8, eight.get(), "dib4To8: This is not a 4-Bit-DIB!"},
        {dib4To8, rle4.get(), "dib4To8: This is not a RLE-DIB!"},
        {dib8To24, four.get(), "dib8To24: This is not a 8-Bit-DIB!"},
        {dib8To24, rle8.get(), "dib8To24: This is a RLE-DIB!"},
        {dib16To24, eight.get(), "dib16To24: This is not 16-Bit-DIB!"},
        {dib32To24, sixteen.get(), "dib32To24: This is not a 32-Bit-DIB!"},
        {dib24To1, eight.get(), "_DIB24To1: This is not a 24-Bit DIB!"},
        {dib24To4, eight.get(), "_DIB24To4: This is not a 24-Bit DIB!"},
        {dib8To1, four.get(), "dib8To24: This is not a 8-Bit-DIB!"},
        {dib4To1, eight.get(), "dib4To8: This is not a 4-Bit-DIB!"},
        {dib1To24, nullptr, "dib1To24: No DIB passed!"},
        {dib4To24, nullptr, "dib4To24: No DIB passed!"},
        {dib24To1, nullptr, "dib24To1: No DIB passed!"},
        {dib8To1, nullptr, "dib8To1: No DIB passed!"},
        {dib4To1, nullptr, "dib4To1: No DIB passed!"},
        {dib24To4, nullptr, "dib24To4: No DIB passed!"},
        {dib8To4, nullptr, "dib8To4: No DIB passed!"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.convert(c.source), nullptr) << c.text;
        EXPECT_EQ(takeMessages(), std::vector<std::string>{c.text});
    }
}

TEST_F(ConvertTest, ChainsGiveTheSameAsTheirSteps) {
    Dib one = makeDib(DibSpec(9, 2, 1)
                          .colors({quad(200, 10, 20), quad(30, 40, 250)})
                          .pixels({0xA5, 0x80, 0, 0, 0x5A, 0, 0, 0}));
    Dib full(dib1To24(one.get()));
    ASSERT_TRUE(full);
    EXPECT_EQ(full.header().biBitCount, 24);
    EXPECT_EQ(full.rgb(0, 0), 0x1E28FAu);
    EXPECT_EQ(full.rgb(1, 0), 0xC80A14u);
    EXPECT_EQ(full.rgb(8, 0), 0x1E28FAu);
    EXPECT_EQ(full.rgb(1, 1), 0x1E28FAu);
    // A 5 × 3 grey ramp, where grey = 40x + 20y, sets up the comparison of the direct 1-bit
    // reduction with grey-then-8-to-1.
    Dib grey = makeTrueColour(5, 3, [](int x, int y) { return 0x010101u * (40 * x + 20 * y); });
    Dib oneBit(dib24To1(grey.get()));
    // The temporary Dib frees the grey step's handle as soon as the full expression has been
    // evaluated.
    Dib viaEight(dib8To1(Dib(dibGray(grey.get())).get()));
    ASSERT_TRUE(oneBit && viaEight);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(oneBit.index(x, y), viaEight.index(x, y)) << x << "," << y;
    expectMessages({});
}

TEST_F(ConvertTest, OneBitReductionDiffusesTheErrorOfGrey128And127) {
    struct Case {
        BYTE grey;
        std::vector<unsigned> firstRow;
    } cases[] = {{128, {1, 0}}, {127, {0, 1}}};
    for (const Case &c : cases) {
        Dib source = makeTrueColour(6, 2, [&](int, int) { return 0x010101u * c.grey; });
        std::vector<BYTE> before = source.bytes();
        Dib one(dib24To1(source.get()));
        ASSERT_TRUE(one);
        EXPECT_EQ(source.bytes(), before) << "the source is never changed";
        BITMAPINFOHEADER h = one.header();
        EXPECT_EQ(h.biBitCount, 1);
        EXPECT_EQ(h.biClrUsed, 2u);
        EXPECT_EQ(h.biClrImportant, 2u);
        // 40 + 2 × 4 = 48 for the header and table, plus two 4-byte rows of a 6-pixel 1-bit
        // bitmap.
        EXPECT_EQ(GlobalSize(one.get()), 48u + 8);
        EXPECT_EQ(one.color(1), quad(255, 255, 255));
        EXPECT_EQ(one.index(0, 0), c.firstRow[0]);
        EXPECT_EQ(one.index(1, 0), c.firstRow[1]);
    }
}

TEST_F(ConvertTest, OneBitErrorSharesTruncateTowardZero) {
    // Grey 128 gives white and an error of -127: the next pixel and the one below get -47 (81,
    // black), the diagonal one -31. Each black 81 passes +30 to pixel (1, 1), which ends at
    // 128 - 31 + 30 + 30 = 157: white.
    Dib source = makeTrueColour(2, 2, [](int, int) { return 0x808080u; });
    Dib one(dib24To1(source.get()));
    ASSERT_TRUE(one);
    EXPECT_EQ(one.index(0, 0), 1u);
    EXPECT_EQ(one.index(1, 0), 0u);
    EXPECT_EQ(one.index(0, 1), 0u);
    EXPECT_EQ(one.index(1, 1), 1u);
}

TEST_F(ConvertTest, FourBitReductionUsesTheFixedPaletteAndTheColourCube) {
    struct Case {
        uint32_t rgb;
        unsigned index;
    } cases[] = {{0xFF0000, 12}, {0x646464, 7}, {0x000000, 0},  {0xFFFFFF, 15},
                 {0xC0C0C0, 8},  {0x000080, 1}, {0x00FF00, 10}, {0x800080, 5}};
    for (const Case &c : cases) {
        Dib source = makeTrueColour(1, 1, [&](int, int) { return c.rgb; });
        Dib four(dib24To4(source.get()));
        ASSERT_TRUE(four);
        EXPECT_EQ(four.index(0, 0), c.index) << std::hex << c.rgb;
        EXPECT_EQ(four.header().biClrUsed, 16u);
        EXPECT_EQ(four.header().biClrImportant, 16u);
    }
    Dib any = makeTrueColour(1, 1, [](int, int) { return 0u; });
    Dib four(dib24To4(any.get()));
    const RGBQUAD palette[16] = {
        quad(0, 0, 0),       quad(0, 0, 128),   quad(0, 128, 0),   quad(0, 128, 128),
        quad(128, 0, 0),     quad(128, 0, 128), quad(128, 128, 0), quad(128, 128, 128),
        quad(192, 192, 192), quad(0, 0, 255),   quad(0, 255, 0),   quad(0, 255, 255),
        quad(255, 0, 0),     quad(255, 0, 255), quad(255, 255, 0), quad(255, 255, 255)};
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(four.color(i), palette[i]) << i;
    // A 1 × 1 4-bit bitmap has a 4-byte row, added to the 40 + 16 × 4 = 104 bytes of header and
    // table.
    EXPECT_EQ(GlobalSize(four.get()), 104u + 4);
}

TEST_F(ConvertTest, FourBitPixelsFillHighNibblesFirst) {
    Dib source = makeTrueColour(3, 1, [](int x, int) {
        return x == 0 ? 0xFF0000u : x == 1 ? 0x0000FFu : 0xFFFFFFu;
    });
    Dib four(dib24To4(source.get()));
    ASSERT_TRUE(four);
    // Red (12) and blue (9) share the first byte as 0xC9, and white (15) fills the high nibble of
    // the second byte, with the padding nibble left 0.
    EXPECT_EQ(four.bits()[0], 0xC9);
    EXPECT_EQ(four.bits()[1], 0xF0);
}

TEST_F(ConvertTest, GreyOfAPaletteBitmapGreysOnlyItsTable) {
    Dib source = makeDib(
        DibSpec(3, 1, 8).colors({quad(255, 0, 0), quad(0, 255, 0), quad(0, 0, 255)}).pixels({2, 1, 0, 9}));
    Dib grey(dibGray(source.get()));
    ASSERT_TRUE(grey);
    // The pixel indices are copied as they are, including 9, which lies past the three-entry
    // table.
    EXPECT_EQ(grey.bits(), source.bits());
    EXPECT_EQ(grey.color(0), quad(76, 76, 76));
    EXPECT_EQ(grey.color(1), quad(150, 150, 150));
    EXPECT_EQ(grey.color(2), quad(27, 27, 27));
    EXPECT_EQ(grey.header().biXPelsPerMeter, 1000);
}

TEST_F(ConvertTest, GreyOfTrueColourIsAnEightBitBitmapWithTheIdentityGreyTable) {
    struct Case {
        WORD bitCount;
        std::vector<BYTE> pixel;
        std::vector<uint32_t> masks;
        BYTE grey;
    } cases[] = {
        {24, {0, 0, 255}, {}, 76},
        {24, {255, 255, 255}, {}, 255},
        {16, {0xFF, 0x7F}, {}, 248}, // 248 each
        {32, {0, 255, 0, 0}, {}, 150},
        {16, {0x1F, 0x00}, {0x001F, 0x07E0, 0xF800}, 74}, // red in the low bits: 248 red
    };
    for (const Case &c : cases) {
        std::vector<BYTE> data = c.pixel;
        data.resize(4);
        DibSpec spec(1, 1, c.bitCount);
        spec.pixels(data);
        if (!c.masks.empty())
            spec.compressed(BI_BITFIELDS).maskWords(c.masks);
        Dib source = makeDib(spec);
        Dib grey(dibGray(source.get()));
        ASSERT_TRUE(grey) << c.bitCount;
        BITMAPINFOHEADER h = grey.header();
        EXPECT_EQ(h.biBitCount, 8);
        EXPECT_EQ(h.biClrUsed, 256u);
        // Unlike the palette case, which keeps the source's 1000, the true-colour result is
        // expected to carry this fixed resolution.
        EXPECT_EQ(h.biXPelsPerMeter, 2953);
        // The result is 8-bit with a full 256-entry grey table: 1064 bytes plus a 4-byte row for
        // one pixel.
        EXPECT_EQ(GlobalSize(grey.get()), 1064u + 4);
        // Entry i of the table is grey i, so a pixel's index is its grey level.
        EXPECT_EQ(grey.color(200), quad(200, 200, 200));
        EXPECT_EQ(grey.index(0, 0), c.grey) << c.bitCount;
    }
}

TEST_F(ConvertTest, GreyRefusesInItsOrder) {
    Dib rle = makeDib(DibSpec(2, 2, 8).colors(blackWhite).compressed(BI_RLE8).pixels({0, 1}));
    Dib os2 = makeDib(DibSpec(2, 2, 24));
    reinterpret_cast<BITMAPINFOHEADER *>(GlobalLock(os2.get()))->biSize = 12;
    GlobalUnlock(os2.get());
    EXPECT_EQ(dibGray(nullptr), nullptr);
    EXPECT_EQ(dibGray(os2.get()), nullptr);
    EXPECT_EQ(dibGray(rle.get()), nullptr);
    // The checks run in this order: a missing bitmap, then an OS/2 header, then RLE, and each
    // refusal shows one box.
    expectMessages({"dibGray: No DIB passed!", "dibGray: No support for OS/2-Bitmaps!",
                    "dibGray: No support for RLE-Bitmaps!"});
}

TEST_F(ConvertTest, LongConversionsEndWithTheArrowCursor) {
    Dib source = makeTrueColour(2, 2, [](int, int) { return 0x123456u; });
    // The cursor is cleared first, so the arrow found afterwards must have been set by the
    // conversion.
    SetCursor(nullptr);
    Dib one(dib24To1(source.get()));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

} // namespace
