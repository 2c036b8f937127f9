// Colour reduction of 24-bit bitmaps to 8-bit palettes: median cut, popularity, error diffusion
// and dib24To8.
#include "bitmap_fixture.h"

#include <thread>

namespace {

using QuantizeTest = BitmapTest;

// Flag bits for dibReduceColors: 1 adds error diffusion and 2 chooses median cut. Without 2, the
// popularity method is used, and 3 combines both flags.
constexpr UINT kDiffuse = 1, kMedianCut = 2;

// Black, except for the pixels `white` says.
Dib blackAndWhite(int width, int height, const std::function<bool(int, int)> &white) {
    return makeTrueColour(width, height, [&](int x, int y) { return white(x, y) ? 0xFFFFFFu : 0u; });
}

// A picture with smooth gradients and some sharp edges.
Dib photographLike(int side) {
    return makeTrueColour(side, side, [side](int x, int y) {
        // Red rises with x from 0 to 255 and green with y. Blue alternates in 8 × 8 squares
        // between 200 and (x × y) % 256, which gives sharp edges; for example, with side 32, x =
        // 31 gives red 255.
        uint32_t red = uint32_t(255 * x / (side - 1)), green = uint32_t(255 * y / (side - 1));
        uint32_t blue = (x / 8 + y / 8) % 2 ? 200u : uint32_t((x * y) % 256);
        return red << 16 | green << 8 | blue;
    });
}

TEST_F(QuantizeTest, MedianCutOfBlackAndWhiteGivesTwoEntriesAndBlackElsewhere) {
    for (UINT flags : {kMedianCut, kMedianCut | kDiffuse}) {
        Dib source = blackAndWhite(5, 3, [](int x, int y) { return (x + y) % 3 == 0; });
        std::vector<BYTE> before = source.bytes();
        Dib reduced(dibReduceColors(source.get(), 8, flags));
        ASSERT_TRUE(reduced) << flags;
        EXPECT_EQ(source.bytes(), before);
        EXPECT_EQ(reduced.color(0), quad(0, 0, 0));
        // White comes back as 248 = 31 × 8: each channel is taken on a 5-bit grid and scaled by 8.
        EXPECT_EQ(reduced.color(1), quad(248, 248, 248));
        for (unsigned i = 2; i < 256; ++i)
            EXPECT_EQ(reduced.color(i), quad(0, 0, 0)) << i;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(reduced.index(x, y), (x + y) % 3 == 0 ? 1u : 0u) << flags << ": " << x << "," << y;
    }
    expectMessages({});
}

// Even with 1 bit asked for, the result is 8 bits with a 256-entry table (1064 bytes with the
// header). Each 5-byte row pads to 8, so the image is 24 bytes. The header gets 2953 pixels per
// metre.
TEST_F(QuantizeTest, TheResultIsAnEightBitBitmapWithAFullTable) {
    Dib source = blackAndWhite(5, 3, [](int x, int) { return x == 1; });
    Dib reduced(dibReduceColors(source.get(), 1, kMedianCut));
    ASSERT_TRUE(reduced);
    BITMAPINFOHEADER h = reduced.header();
    EXPECT_EQ(h.biBitCount, 8);
    EXPECT_EQ(h.biWidth, 5);
    EXPECT_EQ(h.biHeight, 3);
    EXPECT_EQ(h.biSizeImage, 24u);
    EXPECT_EQ(h.biClrUsed, 256u);
    EXPECT_EQ(h.biClrImportant, 0u);
    EXPECT_EQ(h.biXPelsPerMeter, 2953);
    EXPECT_EQ(h.biYPelsPerMeter, 2953);
    EXPECT_EQ(GlobalSize(reduced.get()), 1064u + 24);
}

TEST_F(QuantizeTest, PopularityTakesTheMoreFrequentCellFirstThenRepeatsCellZero) {
    // A taken cell counts 1 again, and the lowest cell wins equal counts: so a colour of a single
    // pixel is never taken after black (cell 0) was.
    struct Case {
        const char *what;
        int whitePixels; // of 5
        RGBQUAD first, second;
    } cases[] = {{"mostly black", 2, quad(0, 0, 0), quad(248, 248, 248)},
                 {"mostly white", 3, quad(248, 248, 248), quad(0, 0, 0)},
                 {"one white pixel after black", 1, quad(0, 0, 0), quad(0, 0, 0)}};
    for (const Case &c : cases) {
        Dib source = blackAndWhite(5, 1, [&](int x, int) { return x < c.whitePixels; });
        Dib reduced(dibReduceColors(source.get(), 8, 0));
        ASSERT_TRUE(reduced) << c.what;
        EXPECT_EQ(reduced.color(0), c.first) << c.what;
        EXPECT_EQ(reduced.color(1), c.second) << c.what;
        for (unsigned i = 2; i < 256; ++i)
            EXPECT_EQ(reduced.color(i), quad(0, 0, 0)) << c.what << ": " << i;
        // In the single-white-pixel case neither entry is white, so the white pixel maps to the
        // nearest entry, black at index 0.
        unsigned whiteIndex = c.first == quad(248, 248, 248) ? 0 : c.second == quad(248, 248, 248) ? 1 : 0;
        unsigned blackIndex = c.first == quad(0, 0, 0) ? 0 : 1;
        // Pixel 0 is white in every case since whitePixels is at least 1, and pixel 4 is black in
        // every case.
        EXPECT_EQ(reduced.index(0, 0), whiteIndex) << c.what;
        EXPECT_EQ(reduced.index(4, 0), blackIndex) << c.what;
    }
}

TEST_F(QuantizeTest, NoBitsGiveTheMeanColourOfTheWholePicture) {
    // Red cell 31 and blue cell 31, one pixel each: means 15 × 8 = 120.
    Dib source = makeTrueColour(2, 1, [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; });
    Dib reduced(dibReduceColors(source.get(), 0, kMedianCut));
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced.color(0), quad(120, 0, 120));
    EXPECT_EQ(reduced.color(1), quad(0, 0, 0));
    EXPECT_EQ(reduced.index(0, 0), 0u);
    EXPECT_EQ(reduced.index(1, 0), 0u);
}

// Without diffusion the index depends only on the colour, so every repeat of a source colour must
// get the index seen first. With 4 bits all indices stay below 16.
TEST_F(QuantizeTest, WithoutDiffusionEqualColoursShareAnIndex) {
    Dib source = photographLike(32);
    Dib reduced(dibReduceColors(source.get(), 4, kMedianCut));
    ASSERT_TRUE(reduced);
    // One slot per 0xRRGGBB value; -1 marks a colour not seen yet.
    std::vector<int> indexOfColour(1 << 24, -1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int &known = indexOfColour[source.rgb(x, y)];
            int index = int(reduced.index(x, y));
            EXPECT_LT(index, 16);
            if (known >= 0) {
                EXPECT_EQ(index, known) << x << "," << y;
            }
            known = index;
        }
}

// The mean squared error of a reduction against its source, over all three channels.
double meanSquaredError(const Dib &source, const Dib &reduced) {
    // The loops use biHeight as is, so this expects a bottom-up (positive-height) source.
    BITMAPINFOHEADER h = source.header();
    double sum = 0;
    for (int y = 0; y < h.biHeight; ++y)
        for (int x = 0; x < h.biWidth; ++x) {
            uint32_t a = source.rgb(x, y);
            RGBQUAD b = reduced.color(reduced.index(x, y));
            int d[3] = {int(a >> 16 & 255) - b.rgbRed, int(a >> 8 & 255) - b.rgbGreen,
                        int(a & 255) - b.rgbBlue};
            sum += d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        }
    // Dividing by 3 × pixels makes it a per-channel mean.
    return sum / (3.0 * h.biWidth * h.biHeight);
}

TEST_F(QuantizeTest, MedianCutWithDiffusionStaysCloseToThePicture) {
    Dib source = photographLike(64);
    // dib24To8 without the grey flag must give exactly the bytes of an 8-bit median cut with
    // diffusion.
    Dib reduced(dib24To8(source.get(), FALSE));
    ASSERT_TRUE(reduced);
    // Palette colours are corners and means on the 15-bit grid; popularity alone is over 2000 here.
    EXPECT_LT(meanSquaredError(source, reduced), 300.0);
    Dib same(dibReduceColors(source.get(), 8, kDiffuse | kMedianCut));
    EXPECT_EQ(reduced.bytes(), same.bytes());
}

TEST_F(QuantizeTest, TwoReductionsOnTwoThreadsGiveWhatEachGivesAlone) {
    Dib first = photographLike(48);
    Dib second = makeTrueColour(40, 40, [](int x, int y) { return uint32_t(x * 6) << 8 | uint32_t(y * 6); });
    // Reference results are taken on one thread before any concurrency.
    const std::vector<BYTE> firstAlone = Dib(dibReduceColors(first.get(), 8, 3)).bytes();
    const std::vector<BYTE> secondAlone = Dib(dibReduceColors(second.get(), 6, 2)).bytes();
    bool allEqual = true;
    // The two reductions run interleaved 20 times each; every result must equal its reference, so
    // concurrent calls must not affect each other's output.
    std::thread other([&] {
        for (int i = 0; i < 20; ++i)
            allEqual = Dib(dibReduceColors(second.get(), 6, 2)).bytes() == secondAlone && allEqual;
    });
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Dib(dibReduceColors(first.get(), 8, 3)).bytes(), firstAlone);
    other.join();
    EXPECT_TRUE(allEqual);
}

// The checks run in this order: null, bit count above 8, OS/2 header, compression, already 8 bits
// or fewer. Each case here fails exactly one of them.
TEST_F(QuantizeTest, ReductionsRefuseInTheirOrder) {
    Dib eight = makeDib(DibSpec(2, 2, 8).colors({quad(0, 0, 0)}));
    Dib fields = makeDib(DibSpec(2, 2, 32).compressed(BI_BITFIELDS).maskWords({0xFF0000, 0xFF00, 0xFF}));
    Dib os2 = makeTrueColour(2, 2, [](int, int) { return 0u; });
    reinterpret_cast<BITMAPINFOHEADER *>(GlobalLock(os2.get()))->biSize = 12;
    GlobalUnlock(os2.get());
    Dib fine = makeTrueColour(2, 2, [](int, int) { return 0u; });
    EXPECT_EQ(dibReduceColors(nullptr, 8, 3), nullptr);
    EXPECT_EQ(dibReduceColors(fine.get(), 9, 3), nullptr);
    EXPECT_EQ(dibReduceColors(os2.get(), 8, 3), nullptr);
    // A BI_BITFIELDS bitmap is refused with the RLE text.
    EXPECT_EQ(dibReduceColors(fields.get(), 8, 3), nullptr);
    EXPECT_EQ(dibReduceColors(eight.get(), 8, 3), nullptr);
    EXPECT_EQ(dib24To8(nullptr, FALSE), nullptr);
    // dib24To8 refuses a bitmap that is not 24-bit before looking at the grey flag.
    EXPECT_EQ(dib24To8(eight.get(), TRUE), nullptr);
    expectMessages({"dibReduceColors: No DIB passed!", "dibReduceColors: uBPP > 8!",
                    "dibReduceColors: No support for OS/2-Bitmaps!",
                    "dibReduceColors: No support for RLE-Bitmaps!",
                    "dibReduceColors: Bitmap is already reduced!", "dib24to8: No DIB passed!",
                    "dib24to8: Not a 24-Bit-DIB!"});
}

TEST_F(QuantizeTest, Dib24To8WithTheGreyFlagIsTheGreyConversion) {
    Dib source = photographLike(16);
    // The flag value 7, not just TRUE, selects the grey conversion.
    Dib viaFlag(dib24To8(source.get(), 7));
    Dib grey(dibGray(source.get()));
    ASSERT_TRUE(viaFlag);
    EXPECT_EQ(viaFlag.bytes(), grey.bytes());
}

} // namespace
