// The header values of a bitmap handle, and where a locked header's table and pixels lie.
#include "bitmap_fixture.h"

namespace {

using HeaderTest = BitmapTest;

TEST_F(HeaderTest, GettersReadTheHeaderAndTheHeightAsItsMagnitude) {
    // Height -3 marks a top-down bitmap; the height getter returns 3. The 1000 and 2000 pixels per
    // metre are written by DibSpec, since nothing here sets them.
    Dib dib = makeDib(DibSpec(5, -3, 8).colors({quad(1, 2, 3)}));
    EXPECT_EQ(dibGetWidth(dib.get()), 5);
    EXPECT_EQ(dibGetHeight(dib.get()), 3);
    EXPECT_EQ(dibGetBitPerPixel(dib.get()), 8);
    EXPECT_EQ(dibGetXPelsPerMeter(dib.get()), 1000);
    EXPECT_EQ(dibGetYPelsPerMeter(dib.get()), 2000);
    EXPECT_EQ(dibSetXPelsPerMeter(dib.get(), 2953), TRUE);
    // The setters store any LONG, negative ones included, and report TRUE.
    EXPECT_EQ(dibSetYPelsPerMeter(dib.get(), -7), TRUE);
    EXPECT_EQ(dib.header().biXPelsPerMeter, 2953);
    EXPECT_EQ(dib.header().biYPelsPerMeter, -7);
    expectMessages({});
}

TEST_F(HeaderTest, EveryGetterAndSetterRefusesANullHandleWithItsOwnText) {
    EXPECT_EQ(dibGetWidth(nullptr), 0);
    EXPECT_EQ(dibGetHeight(nullptr), 0);
    EXPECT_EQ(dibGetBitPerPixel(nullptr), 0);
    EXPECT_EQ(dibGetXPelsPerMeter(nullptr), 0);
    EXPECT_EQ(dibGetYPelsPerMeter(nullptr), 0);
    EXPECT_EQ(dibSetXPelsPerMeter(nullptr, 1), FALSE);
    EXPECT_EQ(dibSetYPelsPerMeter(nullptr, 1), FALSE);
    expectMessages({"dibGetWidth: No DIB passed!", "dibGetHeight: No DIB passed!",
                    "dibGetBitPerPixel: No DIB passed!", "dibGetXPelsPerMeter: No DIB passed!",
                    "dibGetYPelsPerMeter: No DIB passed!", "dibSetXPelsPerMeter: No DIB passed!",
                    "dibSetYPelsPerMeter: No DIB passed!"});
}

// The count is biClrUsed when nonzero. Otherwise it is 2 to the bit count up to 8 bits, and 0
// above that. For example, 4 bits with clrUsed 0 give 16, while 32 bits with clrUsed 3 give 3.
TEST_F(HeaderTest, TheColourCountIsClrUsedElseTheFullTableBelowSixteenBits) {
    struct Case {
        WORD bitCount;
        DWORD clrUsed;
        DWORD count;
    } cases[] = {{24, 0, 0}, {8, 17, 17}, {4, 0, 16}, {1, 0, 2}, {8, 0, 256}, {16, 0, 0}, {32, 3, 3}};
    for (const Case &c : cases) {
        BITMAPINFOHEADER h{};
        h.biSize = 40;
        h.biBitCount = c.bitCount;
        h.biClrUsed = c.clrUsed;
        EXPECT_EQ(dibGetColorsInPalette(&h), c.count) << c.bitCount << " bits, clrUsed " << c.clrUsed;
    }
    EXPECT_EQ(dibGetColorsInPalette(nullptr), 0u);
}

TEST_F(HeaderTest, ThePixelsFollowTheTableAndTheMasks) {
    // The block is big enough for the largest layout tested; alignas(4) lets it be read as a
    // BITMAPINFOHEADER.
    alignas(4) BYTE block[40 + 4 * 256 + 12] = {};
    auto *h = reinterpret_cast<BITMAPINFOHEADER *>(block);
    h->biSize = 40;
    h->biBitCount = 8;
    // 8 bits with no colour count means a full table: 40 + 256 × 4 = 1064.
    EXPECT_EQ(dibGetBits(h), block + 40 + 1024);
    h->biBitCount = 16;
    h->biCompression = BI_BITFIELDS;
    EXPECT_EQ(dibGetBits(h), block + 40 + 12);
    h->biClrUsed = 2;
    // Two table entries (8 bytes) come before the 12 mask bytes, so the pixels start at 60.
    EXPECT_EQ(dibGetBits(h), block + 40 + 8 + 12);
    EXPECT_EQ(dibGetBits(nullptr), nullptr);
}

} // namespace
