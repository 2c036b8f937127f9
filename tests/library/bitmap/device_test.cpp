// Palettes, drawing on device contexts and conversion to and from device bitmaps.
#include "bitmap_fixture.h"

namespace {

// A memory DC with a 32-bit bitmap of `width` × `height`, filled with one colour.
class Canvas {
public:
    // Creates a memory DC compatible with the screen and selects a new 32-bit bitmap into it. The
    // bitmap is then filled with `fill`, which defaults to RGB(1, 2, 3) so tests can tell pixels
    // that were never drawn from drawn ones. The brush is deleted right after FillRect because it
    // is never selected into the DC.
    Canvas(int width, int height, COLORREF fill = RGB(1, 2, 3)) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateBitmap(width, height, 1, 32, nullptr);
        // The displaced object is kept so the destructor can select it back before the bitmap is
        // deleted.
        previous_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(fill);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~Canvas() {
        // Order matters: reselecting the old object frees the bitmap from the DC, then the DC
        // goes, and only then the bitmap, which is no longer selected anywhere.
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    HDC dc() const { return dc_; }
    // GetPixel returns a COLORREF in RGB() layout, so results compare directly with RGB(r, g, b).
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

using DeviceTest = BitmapTest;

// A 2 × 2 picture: top row red, green; bottom row blue, white (rows stored bottom-up).
Dib fourColours(bool topDown = false) {
    // A negative height asks for top-down storage. The lambda then picks the top row as y == 0
    // instead of y == 1, so both layouts show the same picture on screen. Bottom-up example: y = 1
    // is the last stored row, which is the top on screen, so it gets red and green.
    return makeTrueColour(2, topDown ? -2 : 2, [topDown](int x, int y) {
        bool top = topDown ? y == 0 : y == 1;
        // Values are 0xRRGGBB: x == 0 on the top row is red, x == 1 green; on the bottom row blue
        // and white.
        return top ? (x == 0 ? 0xFF0000u : 0x00FF00u) : (x == 0 ? 0x0000FFu : 0xFFFFFFu);
    });
}

TEST_F(DeviceTest, PaletteOfATableHoldsItsColours) {
    // A 4-bit bitmap whose table holds only three entries: the palette takes its size from the
    // table, so asking for 4 entries returns 3.
    Dib dib = makeDib(DibSpec(1, 1, 4).colors({quad(10, 20, 30), quad(40, 50, 60), quad(70, 80, 90)}));
    HPALETTE palette = dibCreatePalette(dib.get());
    ASSERT_NE(palette, nullptr);
    PALETTEENTRY entries[4] = {};
    EXPECT_EQ(GetPaletteEntries(palette, 0, 4, entries), 3u);
    EXPECT_EQ(entries[2].peRed, 70);
    EXPECT_EQ(entries[2].peGreen, 80);
    EXPECT_EQ(entries[2].peBlue, 90);
    EXPECT_EQ(entries[2].peFlags, 0);
    DeleteObject(palette);
}

// For a bitmap without a table a fixed 256-entry palette is returned. The sampled entries fit red
// = (index & 7) × 32, green = (index >> 3 & 7) × 32, blue = (index >> 6) × 64. For example, index
// 9 gives 32, 32, 0 and index 255 gives 224, 224, 192.
TEST_F(DeviceTest, PaletteOfTrueColourIsTheFixedOne) {
    Dib dib = makeTrueColour(1, 1, [](int, int) { return 0u; });
    HPALETTE palette = dibCreatePalette(dib.get());
    ASSERT_NE(palette, nullptr);
    PALETTEENTRY entries[256] = {};
    EXPECT_EQ(GetPaletteEntries(palette, 0, 256, entries), 256u);
    struct Case {
        unsigned index;
        BYTE red, green, blue;
    } cases[] = {{0, 0, 0, 0}, {9, 32, 32, 0}, {255, 224, 224, 192}, {64, 0, 0, 64}, {7, 224, 0, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(entries[c.index].peRed, c.red) << c.index;
        EXPECT_EQ(entries[c.index].peGreen, c.green) << c.index;
        EXPECT_EQ(entries[c.index].peBlue, c.blue) << c.index;
    }
    DeleteObject(palette);
}

// The null check comes before the header check, and each refusal records its own text in call
// order.
TEST_F(DeviceTest, PaletteRefusesInItsOrder) {
    Dib os2 = makeTrueColour(1, 1, [](int, int) { return 0u; });
    // Setting biSize to 12 marks the header as the small OS/2 form while leaving the pixels as
    // they are.
    reinterpret_cast<BITMAPINFOHEADER *>(GlobalLock(os2.get()))->biSize = 12;
    GlobalUnlock(os2.get());
    EXPECT_EQ(dibCreatePalette(nullptr), nullptr);
    EXPECT_EQ(dibCreatePalette(os2.get()), nullptr);
    expectMessages({"dibCreatePalette: No DIB passed!", "dibCreatePalette: No support of OS/2 DIBs!"});
}

// Both storage orders must land the picture's top-left pixel at (3, 1) without scaling. The probes
// at (2, 1) and (3, 3) lie just left of and just below the 2 × 2 area and must keep the fill
// colour.
TEST_F(DeviceTest, DrawPutsTheBitmapUprightAtItsPlace) {
    for (bool topDown : {false, true}) {
        Dib dib = fourColours(topDown);
        Canvas canvas(6, 6);
        EXPECT_EQ(dibDraw(canvas.dc(), dib.get(), nullptr, 3, 1), TRUE);
        EXPECT_EQ(canvas.at(3, 1), RGB(255, 0, 0)) << topDown;
        EXPECT_EQ(canvas.at(4, 1), RGB(0, 255, 0)) << topDown;
        EXPECT_EQ(canvas.at(3, 2), RGB(0, 0, 255)) << topDown;
        EXPECT_EQ(canvas.at(4, 2), RGB(255, 255, 255)) << topDown;
        EXPECT_EQ(canvas.at(2, 1), RGB(1, 2, 3)) << topDown;
        EXPECT_EQ(canvas.at(3, 3), RGB(1, 2, 3)) << topDown;
    }
}

// A 2 × 2 picture stretched to 4 × 4 turns each source pixel into a 2 × 2 block: red at (1, 1),
// green at (3, 0), blue at (0, 3), white at (3, 3). (4, 4) lies outside the rectangle. The stretch
// mode stays COLORONCOLOR after the call.
TEST_F(DeviceTest, StretchScalesIntoTheRectangleWithAPaletteSelectedAndRestored) {
    Dib dib = fourColours();
    Canvas canvas(8, 8);
    // A one-entry 8-bit bitmap, used only to get a palette to hand to dibStretch.
    Dib palettized = makeDib(DibSpec(1, 1, 8).colors({quad(5, 5, 5)}));
    HPALETTE palette = dibCreatePalette(palettized.get());
    // The stock palette is selected first so that afterwards the test can check dibStretch put it
    // back.
    HPALETTE before =
        SelectPalette(canvas.dc(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    EXPECT_EQ(dibStretch(canvas.dc(), dib.get(), palette, 0, 0, 4, 4), TRUE);
    EXPECT_EQ(GetStretchBltMode(canvas.dc()), COLORONCOLOR);
    EXPECT_EQ(canvas.at(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(3, 0), RGB(0, 255, 0));
    EXPECT_EQ(canvas.at(0, 3), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(3, 3), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(4, 4), RGB(1, 2, 3));
    // The stock palette is selected again.
    EXPECT_EQ(SelectPalette(canvas.dc(), before, FALSE), GetStockObject(DEFAULT_PALETTE));
    DeleteObject(palette);
    // Both null-bitmap refusals record the text "dibDraw: No DIB passed!", including the one from
    // dibStretch.
    EXPECT_EQ(dibStretch(canvas.dc(), nullptr, nullptr, 0, 0, 4, 4), FALSE);
    EXPECT_EQ(dibDraw(canvas.dc(), nullptr, nullptr, 0, 0), FALSE);
    expectMessages({"dibDraw: No DIB passed!", "dibDraw: No DIB passed!"});
}

// The device bitmap is drawn unscaled at (1, 1), so white lands at (2, 2), then stretched to 4 × 4
// at (4, 4), so white fills (6..7, 6..7). Converting back to 24 bits writes 2953 pixels per metre.
// The image size is 16: two rows, each of 2 × 3 = 6 bytes padded to 8. With no table, the block is
// header plus image.
TEST_F(DeviceTest, DeviceBitmapsRoundTripAndDraw) {
    Dib dib = fourColours();
    HBITMAP device = dibDIBToDDB(dib.get(), nullptr);
    ASSERT_NE(device, nullptr);
    Canvas canvas(8, 8);
    EXPECT_EQ(dibDrawDDB(canvas.dc(), device, nullptr, 1, 1), TRUE);
    EXPECT_EQ(canvas.at(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(3, 3), RGB(1, 2, 3));
    EXPECT_EQ(dibStretchDDB(canvas.dc(), device, nullptr, 4, 4, 4, 4), TRUE);
    EXPECT_EQ(canvas.at(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(7, 7), RGB(255, 255, 255));

    Dib back(dibDDBToDIB(device, nullptr, 24, BI_RGB));
    ASSERT_TRUE(back);
    BITMAPINFOHEADER h = back.header();
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biXPelsPerMeter, 2953);
    EXPECT_EQ(h.biSizeImage, 16u);
    EXPECT_EQ(GlobalSize(back.get()), 40u + 16);
    // Identical pixel bytes show the round trip kept the row order and every colour exactly.
    EXPECT_EQ(back.bits(), dib.bits());
    DeleteObject(device);
    expectMessages({});
}

// With BI_BITFIELDS the block holds three 4-byte masks between header and pixels, hence 40 + 12 +
// image size at both 16 and 32 bits.
TEST_F(DeviceTest, DeviceBitmapToBitFieldsHasRoomForTheMasks) {
    Dib dib = fourColours();
    HBITMAP device = dibDIBToDDB(dib.get(), nullptr);
    for (WORD bitCount : {16, 32}) {
        Dib back(dibDDBToDIB(device, nullptr, bitCount, BI_BITFIELDS));
        ASSERT_TRUE(back) << bitCount;
        BITMAPINFOHEADER h = back.header();
        EXPECT_EQ(h.biCompression, DWORD(BI_BITFIELDS));
        EXPECT_EQ(GlobalSize(back.get()), 40u + 12 + h.biSizeImage) << bitCount;
        // Expanded back to 24 bits through its masks, the colours come back.
        Dib full(bitCount == 16 ? dib16To24(back.get()) : dib32To24(back.get()));
        ASSERT_TRUE(full);
        // rgb(0, 1) is the red top-left pixel of the bottom-up picture and rgb(0, 0) is the blue
        // one below it. At 16 bits red and blue keep their top five bits (0xF8); at 32 bits all
        // eight come back (0xF8 | 0x07 = 0xFF).
        EXPECT_EQ(full.rgb(0, 1), 0xF80000u | (bitCount == 32 ? 0x070000u : 0)) << bitCount;
        EXPECT_EQ(full.rgb(0, 0), 0x0000F8u | (bitCount == 32 ? 0x07u : 0)) << bitCount;
    }
    DeleteObject(device);
}

TEST_F(DeviceTest, DeviceBitmapOfItsOwnDepthAndEightBitsWithATable) {
    Dib dib = fourColours();
    HBITMAP device = dibDIBToDDB(dib.get(), nullptr);
    // A bit count of 0 keeps the device bitmap's own depth, 32 here, and writes no colour count.
    Dib own(dibDDBToDIB(device, nullptr, 0, BI_RGB));
    ASSERT_TRUE(own);
    EXPECT_EQ(own.header().biBitCount, 32);
    EXPECT_EQ(own.header().biClrUsed, 0u);
    Dib eight(dibDDBToDIB(device, nullptr, 8, BI_RGB));
    ASSERT_TRUE(eight);
    // At 8 bits a full 256-entry table (1024 bytes) is written. The image is 8 bytes: two rows of
    // 2 bytes, each padded to 4.
    EXPECT_EQ(eight.header().biClrUsed, 256u);
    EXPECT_EQ(GlobalSize(eight.get()), 40u + 1024 + 8);
    DeleteObject(device);
}

TEST_F(DeviceTest, DeviceBitmapFailuresHaveTheirTexts) {
    Dib dib = fourColours();
    HBITMAP device = dibDIBToDDB(dib.get(), nullptr);
    EXPECT_EQ(dibDDBToDIB(nullptr, nullptr, 24, BI_RGB), nullptr);
    // Asking for BI_RLE8 fails, and the message names the GetDIBits step.
    EXPECT_EQ(dibDDBToDIB(device, nullptr, 8, BI_RLE8), nullptr);
    EXPECT_EQ(dibDIBToDDB(nullptr, nullptr), nullptr);
    Canvas canvas(2, 2);
    EXPECT_EQ(dibDrawDDB(canvas.dc(), nullptr, nullptr, 0, 0), FALSE);
    EXPECT_EQ(dibStretchDDB(canvas.dc(), nullptr, nullptr, 0, 0, 1, 1), FALSE);
    // A DC that is none: no memory DC can be made compatible with it.
    HDC noDc = reinterpret_cast<HDC>(uintptr_t(0xDEAD0));
    EXPECT_EQ(dibDrawDDB(noDc, device, nullptr, 0, 0), FALSE);
    EXPECT_EQ(dibStretchDDB(noDc, device, nullptr, 0, 0, 1, 1), FALSE);
    // Texts appear in call order; the null-bitmap text of dibStretchDDB ("No DDB!") differs from
    // the rest, and the two memory-DC texts differ in spelling.
    expectMessages({"dibDDBToDIB: No DDB passed!", "dibDDBToDIB: Error in GetDIBits with RLE-DIBs!",
                    "dibDIBToDDB: No DIB passed!", "dibDrawDDB: No DDB passed!", "dibStretchDDB: No DDB!",
                    "dibDrawDDB: No memory device contect!", "dibStretchDDB: No memory device context!"});
    DeleteObject(device);
}

} // namespace
