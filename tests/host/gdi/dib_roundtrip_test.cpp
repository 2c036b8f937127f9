/*
 * Round-trips uncompressed DIBs of every depth through the host. Images written as letter rows
 * become pixel codes through codesOf, and packRows packs them, after reversedRows for bottom-up
 * DIBs. They are drawn with SetDIBitsToDevice or StretchDIBits and read back with GetDIBits.
 * Further cases cover how masks and narrow components widen to eight bits, how colour tables and
 * DIB_PAL_COLORS resolve indices, and nearest-entry mapping on reads. Others cover scan-line
 * bands, source coordinates, header-only queries and the kind of bitmap CreateDIBitmap makes.
 * DibInfo supplies each header and table, and Picture the target DC and bitmap.
 */
#include "transfer_pictures.h"

#include <map>

namespace {

using DibRoundTrips = HostTest;

// This image uses all eight letters that the colour depth cases map. kMonoImage uses only K and W,
// for the 1-bit case.
const Rows kColourImage = {"KWRGB", "YCMKW", "BGRWK"};
const Rows kMonoImage = {"KWKWW", "WWKKW", "KKKKW"};

// The default palette's entries, padded with black to 256.
std::vector<uint32_t> defaultPaletteTable() {
    // The stock palette must report 20 entries. Each is packed as 0x00RRGGBB so that the 8-bit
    // case's table and codes can refer to indices 0 … 19.
    PALETTEENTRY entries[20];
    EXPECT_EQ(GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), 0, 20, entries), 20u);
    std::vector<uint32_t> table(256, 0);
    for (int i = 0; i < 20; ++i)
        table[i] =
            (uint32_t{entries[i].peRed} << 16) | (uint32_t{entries[i].peGreen} << 8) | entries[i].peBlue;
    return table;
}

// One depth and compression pair. Its table is written into the DIB header, and GetDIBits must
// report the same values back. codes gives the raw value packRows stores for each letter.
struct DepthCase {
    const char *name;
    WORD bitCount;
    DWORD compression;
    std::vector<uint32_t> table; // colours 0x00RRGGBB, or the masks of BI_BITFIELDS
    Rows image;
    std::map<char, uint32_t> codes; // the index or pixel value of each letter
};

std::vector<DepthCase> depthCases() {
    // The 16-bit BI_RGB case has no table and uses 5-5-5 codes: Y is red 0x7C00 | green 0x03E0 =
    // 0x7FE0. The 5-6-5 case passes its masks as the table, giving Y = 0xF800 | 0x07E0 = 0xFFE0.
    const std::map<char, uint32_t> trueColour = {{'K', 0x000000}, {'W', 0xFFFFFF}, {'R', 0xFF0000},
                                                 {'G', 0x00FF00}, {'B', 0x0000FF}, {'Y', 0xFFFF00},
                                                 {'C', 0x00FFFF}, {'M', 0xFF00FF}};
    // The order matters. The 4-bit codes take W = 15, R = 9, G = 10, Y = 11, B = 12, M = 13 and C
    // = 14 from this list.
    const std::vector<uint32_t> vga = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return {
        {"1 bit", 1, BI_RGB, {0x000000, 0xFFFFFF}, kMonoImage, {{'K', 0}, {'W', 1}}},
        {"4 bits, the VGA colours",
         4,
         BI_RGB,
         vga,
         kColourImage,
         {{'K', 0}, {'W', 15}, {'R', 9}, {'G', 10}, {'B', 12}, {'Y', 11}, {'C', 14}, {'M', 13}}},
        {"8 bits, the default palette",
         8,
         BI_RGB,
         defaultPaletteTable(),
         kColourImage,
         {{'K', 0}, {'W', 19}, {'R', 13}, {'G', 14}, {'B', 16}, {'Y', 15}, {'C', 18}, {'M', 17}}},
        {"16 bits 5-5-5",
         16,
         BI_RGB,
         {},
         kColourImage,
         {{'K', 0},
          {'W', 0x7FFF},
          {'R', 0x7C00},
          {'G', 0x03E0},
          {'B', 0x001F},
          {'Y', 0x7FE0},
          {'C', 0x03FF},
          {'M', 0x7C1F}}},
        {"16 bits 5-6-5 bit fields",
         16,
         BI_BITFIELDS,
         {0xF800, 0x07E0, 0x001F},
         kColourImage,
         {{'K', 0},
          {'W', 0xFFFF},
          {'R', 0xF800},
          {'G', 0x07E0},
          {'B', 0x001F},
          {'Y', 0xFFE0},
          {'C', 0x07FF},
          {'M', 0xF81F}}},
        {"24 bits", 24, BI_RGB, {}, kColourImage, trueColour},
        {"32 bits", 32, BI_RGB, {}, kColourImage, trueColour},
        {"32 bits bit fields", 32, BI_BITFIELDS, {0xFF0000, 0x00FF00, 0x0000FF}, kColourImage, trueColour},
    };
}

// `image` inside a frame of `border`.
Rows framed(const Rows &image, char border) {
    // Adds one border cell on every side, so a 5 × 3 image becomes 7 × 5. The width is read from
    // image[0], so the image needs at least one row.
    std::string edge(image[0].size() + 2, border);
    Rows rows{edge};
    for (const std::string &row : image)
        rows.push_back(border + row + border);
    rows.push_back(edge);
    return rows;
}

TEST_F(DibRoundTrips, EveryDepthDrawsAndReadsBackByteForByte) {
    HDC screen = GetDC(nullptr);
    for (const DepthCase &c : depthCases()) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (topDown ? ", top-down" : ", bottom-up"));
            // A negative biHeight makes the DIB top-down, with its rows stored top first.
            // Bottom-up DIBs store the bottom row first, which is why the codes pass through
            // reversedRows.
            const LONG height = topDown ? -3 : 3;
            DibInfo in(5, height, c.bitCount, c.compression, c.table);
            auto codes = codesOf(c.image, [&](char letter) { return c.codes.at(letter); });
            std::vector<BYTE> bits = packRows(c.bitCount, topDown ? codes : reversedRows(codes));

            Picture picture(7, 5);
            picture.fill('O');
            // The DIB is drawn at (1, 1) on a 7 × 5 orange picture, so the expected rows are the
            // image framed in 'O'. The return value is the 3 scan lines.
            EXPECT_EQ(SetDIBitsToDevice(picture.dc(), 1, 1, 5, 3, 0, 0, 0, 3, bits.data(), in.info(),
                                        DIB_RGB_COLORS),
                      3);
            EXPECT_EQ(picture.rows(), framed(c.image, 'O'));

            // CBM_INIT fills the new bitmap from bits. Its size comes from in.header().
            HBITMAP bitmap =
                CreateDIBitmap(screen, &in.header(), CBM_INIT, bits.data(), in.info(), DIB_RGB_COLORS);
            ASSERT_NE(bitmap, nullptr);
            // out carries no table, so GetDIBits itself must write the colour table or the masks,
            // which the loop below compares with c.table.
            DibInfo out(5, height, c.bitCount, c.compression);
            // Filling with 0xAA makes any byte GetDIBits leaves unwritten, padding included, show
            // up as a mismatch against bits.
            std::vector<BYTE> back(bits.size(), 0xAA);
            EXPECT_EQ(GetDIBits(screen, bitmap, 0, 3, back.data(), out.info(), DIB_RGB_COLORS), 3);
            EXPECT_EQ(back, bits);
            for (size_t i = 0; i < c.table.size(); ++i)
                EXPECT_EQ(out.entry(i), c.table[i]) << "table entry " << i;
            DeleteObject(bitmap);
        }
    }
    ReleaseDC(nullptr, screen);
}

TEST_F(DibRoundTrips, MasksAndNarrowComponentsWidenToEightBits) {
    // In the 5-5-5 case red is 16, green 8 and blue 1. A five-bit component c widens as (c << 3) |
    // (c >> 2), so 16 gives 0x80 | 0x04 = 0x84, 8 gives 0x42 and 1 gives 0x08. The 4-4-4 value
    // 0x0F81 repeats each nibble: F, 8 and 1 become 0xFF, 0x88 and 0x11. At 10-10-10, shifting
    // each field right by two gives 0x3FF → 0xFF, 0x200 → 0x80 and 0x0FF → 0x3F.
    struct Case {
        const char *name;
        WORD bitCount;
        DWORD compression;
        std::vector<uint32_t> masks;
        uint32_t value;
        COLORREF expected;
    } cases[] = {
        {"5-5-5 halves repeat their top bits",
         16,
         BI_RGB,
         {},
         (16 << 10) | (8 << 5) | 1,
         RGB(0x84, 0x42, 0x08)},
        {"4-4-4 fields", 16, BI_BITFIELDS, {0x0F00, 0x00F0, 0x000F}, 0x0F81, RGB(0xFF, 0x88, 0x11)},
        {"32 bits, red in the low byte",
         32,
         BI_BITFIELDS,
         {0x0000FF, 0x00FF00, 0xFF0000},
         0x00123456,
         RGB(0x56, 0x34, 0x12)},
        {"10-10-10 fields keep the top eight bits",
         32,
         BI_BITFIELDS,
         {0x3FF00000, 0x000FFC00, 0x000003FF},
         (0x3FFu << 20) | (0x200u << 10) | 0x0FF,
         RGB(0xFF, 0x80, 0x3F)},
        {"32 bits BI_RGB ignores the fourth byte", 32, BI_RGB, {}, 0xAB102030, RGB(0x10, 0x20, 0x30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A 1 × 1 DIB. GetPixel returns the widened COLORREF that the value was drawn as.
        DibInfo info(1, 1, c.bitCount, c.compression, c.masks);
        std::vector<BYTE> bits = packRows(c.bitCount, {{c.value}});
        Picture picture(1, 1);
        EXPECT_EQ(
            SetDIBitsToDevice(picture.dc(), 0, 0, 1, 1, 0, 0, 0, 1, bits.data(), info.info(), DIB_RGB_COLORS),
            1);
        EXPECT_EQ(GetPixel(picture.dc(), 0, 0), c.expected);
    }
}

TEST_F(DibRoundTrips, ColourTablesResolveIndices) {
    // Palette colours R, G, B selected into the DC for DIB_PAL_COLORS.
    LOGPALETTE *logical =
        static_cast<LOGPALETTE *>(std::calloc(1, sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY)));
    // calloc leaves room for three entries after the header, while LOGPALETTE itself declares only
    // one. 0x300 is the palette version value that CreatePalette expects.
    logical->palVersion = 0x300;
    logical->palNumEntries = 3;
    logical->palPalEntry[0] = PALETTEENTRY{255, 0, 0, 0};
    logical->palPalEntry[1] = PALETTEENTRY{0, 255, 0, 0};
    logical->palPalEntry[2] = PALETTEENTRY{0, 0, 255, 0};
    HPALETTE palette = CreatePalette(logical);
    std::free(logical);

    struct Case {
        const char *name;
        WORD bitCount;
        std::vector<uint32_t> table; // RGBQUADs, or for DIB_PAL_COLORS two WORD indices an entry
        DWORD colorsUsed;
        UINT usage;
        std::vector<uint32_t> pixels;
        const char *expected;
    } cases[] = {
        {"indices beyond an 8-bit table are black",
         8,
         {0xFF0000, 0x00FF00},
         2,
         DIB_RGB_COLORS,
         {0, 1, 7, 255},
         "RGKK"},
        {"indices beyond a 4-bit table are black",
         4,
         {0x0000FF, 0xFFFF00, 0xFFFFFF},
         3,
         DIB_RGB_COLORS,
         {2, 1, 0, 15},
         "WYBK"},
        {"palette indices, one beyond the palette",
         8,
         {0x0000'0002, 0x0001'0009},
         4,
         DIB_PAL_COLORS,
         {0, 1, 2, 3},
         "BRKG"},
    };
    // In the DIB_PAL_COLORS case, each 32-bit slot holds two WORD palette indices, low word first.
    // The four DIB indices therefore map to palette entries 2, 0, 9 and 1, which gives B, R, black
    // (beyond the three-entry palette) and G.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DibInfo info(4, 1, c.bitCount, BI_RGB, c.table);
        // biClrUsed limits the table's length. Pixel indices at or past it, such as 7 and 255 with
        // two entries, draw black.
        info.header().biClrUsed = c.colorsUsed;
        std::vector<BYTE> bits = packRows(c.bitCount, {c.pixels});
        Picture picture(4, 1);
        // With DIB_PAL_COLORS, the table entries index this DC's palette. The old palette is put
        // back after each case, and the palette is deleted once all cases are done.
        HPALETTE previous = SelectPalette(picture.dc(), palette, FALSE);
        EXPECT_EQ(SetDIBitsToDevice(picture.dc(), 0, 0, 4, 1, 0, 0, 0, 1, bits.data(), info.info(), c.usage),
                  1);
        EXPECT_EQ(picture.rows(), Rows{c.expected});
        SelectPalette(picture.dc(), previous, FALSE);
    }
    DeleteObject(palette);
}

TEST_F(DibRoundTrips, ReadingMapsToTheNearestTableEntry) {
    struct Case {
        const char *name;
        WORD bitCount;
        COLORREF pixel;
        uint32_t index;
    } cases[] = {
        {"light grey is white at 1 bit", 1, RGB(200, 200, 200), 1},
        {"dark grey is black at 1 bit", 1, RGB(100, 100, 100), 0},
        {"orange is nearer yellow than red or olive", 4, RGB(255, 140, 0), 11},
        {"near navy", 4, RGB(10, 0, 140), 4},
        {"near the default palette's cream", 8, RGB(250, 250, 240), 10},
    };
    HDC screen = GetDC(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(1, 1);
        SetPixel(picture.dc(), 0, 0, c.pixel);
        SelectObject(picture.dc(), GetStockObject(BLACK_BRUSH)); // the bitmap stays selected: allowed
        DibInfo out(1, 1, c.bitCount);
        BYTE row[4] = {0xAA, 0xAA, 0xAA, 0xAA};
        EXPECT_EQ(GetDIBits(screen, picture.bitmap(), 0, 1, row, out.info(), DIB_RGB_COLORS), 1);
        // Reading into a DIB of bitCount bits puts the first pixel in the top bits of row[0].
        // Shifting by 8 − bitCount, which is 7 at 1 bit, 4 at 4 bits and 0 at 8 bits, isolates its
        // index.
        EXPECT_EQ(row[0] >> (8 - c.bitCount), c.index);
    }
    ReleaseDC(nullptr, screen);
}

TEST_F(DibRoundTrips, ReadingWithPaletteIndicesWritesIndicesIntoTheDCsPalette) {
    // A one-entry logical palette whose only colour is pure green.
    LOGPALETTE logical{0x300, 1, {PALETTEENTRY{0, 255, 0, 0}}};
    HPALETTE palette = CreatePalette(&logical);
    HDC screen = GetDC(nullptr);
    HPALETTE previous = SelectPalette(screen, palette, FALSE);
    Picture picture({"GKG"});
    DibInfo out(3, 1, 8);
    BYTE row[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(GetDIBits(screen, picture.bitmap(), 0, 1, row, out.info(), DIB_PAL_COLORS), 1);
    // G pixels read as palette index 0 and K as index 1. The fourth byte is row padding, which is
    // expected to be 0.
    EXPECT_EQ(std::vector<BYTE>(row, row + 4), (std::vector<BYTE>{0, 1, 0, 0}));
    // Each 32-bit table slot holds two consecutive WORDs, so the table counts 0, 1, … 255. Slot
    // 127, checked next, holds 254 and 255.
    EXPECT_EQ(out.entry(0), 0x0001'0000u); // WORD indices 0 and 1
    EXPECT_EQ(out.entry(127), 0x00FF'00FEu);
    SelectPalette(screen, previous, FALSE);
    ReleaseDC(nullptr, screen);
    DeleteObject(palette);
}

TEST_F(DibRoundTrips, BandsOfScanLinesDrawOnlyTheirRows) {
    struct Case {
        const char *name;
        bool topDown;
        UINT startScan, scanLines;
        int firstStoredRow; // the caller's bits start at this row of the whole block
        int result;
        Rows expected;
    } cases[] = {
        {"bottom-up, the bottom row", false, 0, 1, 0, 1, {"OOOOO", "OOOOO", "BGRWK"}},
        {"bottom-up, the two rows above", false, 1, 2, 1, 2, {"KWRGB", "YCMKW", "OOOOO"}},
        {"bottom-up, more lines than there are", false, 2, 5, 2, 1, {"KWRGB", "OOOOO", "OOOOO"}},
        {"top-down, the top row", true, 0, 1, 0, 1, {"KWRGB", "OOOOO", "OOOOO"}},
        {"top-down, the two rows below", true, 1, 2, 1, 2, {"OOOOO", "YCMKW", "BGRWK"}},
        {"start beyond the last row", false, 3, 1, 0, 0, {"OOOOO", "OOOOO", "OOOOO"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DibInfo info(5, c.topDown ? -3 : 3, 24);
        // Each letter becomes its colour as 0x00RRGGBB for the 24-bit DIB.
        auto codes = codesOf(kColourImage, [](char letter) {
            COLORREF color = colorOf(letter);
            return (uint32_t{GetRValue(color)} << 16) | (uint32_t{GetGValue(color)} << 8) | GetBValue(color);
        });
        std::vector<BYTE> bits = packRows(24, c.topDown ? codes : reversedRows(codes));
        // A row holds 5 pixels × 3 bytes = 15 bytes, padded to the next multiple of four, 16.
        const size_t stride = 16;
        Picture picture(5, 3);
        picture.fill('O');
        EXPECT_EQ(SetDIBitsToDevice(picture.dc(), 0, 0, 5, 3, 0, 0, c.startScan, c.scanLines,
                                    bits.data() + c.firstStoredRow * stride, info.info(), DIB_RGB_COLORS),
                  c.result);
        EXPECT_EQ(picture.rows(), c.expected);

        Picture whole(kColourImage);
        std::vector<BYTE> back(bits.size(), 0xAA);
        // Reading the same band must return the same count and write only result × stride bytes,
        // matching the stored rows. Every byte after that must keep its 0xAA fill.
        EXPECT_EQ(GetDIBits(whole.dc(), whole.bitmap(), c.startScan, c.scanLines, back.data(), info.info(),
                            DIB_RGB_COLORS),
                  c.result);
        const auto stored = bits.begin() + c.firstStoredRow * stride;
        EXPECT_TRUE(std::equal(back.begin(), back.begin() + c.result * stride, stored));
        EXPECT_TRUE(
            std::all_of(back.begin() + c.result * stride, back.end(), [](BYTE b) { return b == 0xAA; }));
    }
}

TEST_F(DibRoundTrips, SourceRectanglesAreInTheDibsOwnCoordinates) {
    // A bottom-up DIB counts from its bottom-left pixel, a top-down one from its top-left pixel.
    struct Case {
        const char *name;
        bool topDown;
        bool stretch;
        POINT source;
        Rows expected;
    } cases[] = {
        {"bottom-up origin", false, false, {0, 0}, {"BB", "BB"}},
        {"bottom-up, one up and right", false, false, {1, 1}, {"GG", "GG"}},
        {"top-down origin", true, false, {0, 0}, {"RR", "RR"}},
        {"top-down, one down and right", true, false, {1, 1}, {"YY", "YY"}},
        {"stretched, bottom-up origin", false, true, {0, 0}, {"BB", "BB"}},
        {"stretched, top-down, one right", true, true, {1, 0}, {"GG", "GG"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Four-bit indices 0 … 3 are R, G, B and Y, laid out as R G over B Y.
        DibInfo info(2, c.topDown ? -2 : 2, 4, BI_RGB, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00});
        std::vector<std::vector<uint32_t>> rows = {{0, 1}, {2, 3}}; // R G over B Y
        std::vector<BYTE> bits = packRows(4, c.topDown ? rows : reversedRows(rows));
        Picture picture(2, 2);
        if (c.stretch) {
            EXPECT_EQ(StretchDIBits(picture.dc(), 0, 0, 2, 2, c.source.x, c.source.y, 1, 1, bits.data(),
                                    info.info(), DIB_RGB_COLORS, SRCCOPY),
                      1);
        } else {
            // Each of the four 1 × 1 calls copies the same source pixel, so every case expects one
            // colour across the 2 × 2 picture.
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 2; ++x)
                    SetDIBitsToDevice(picture.dc(), x, y, 1, 1, c.source.x, c.source.y, 0, 2, bits.data(),
                                      info.info(), DIB_RGB_COLORS);
        }
        EXPECT_EQ(picture.rows(), c.expected);
    }
}

TEST_F(DibRoundTrips, StretchDIBitsScalesMirrorsAndCombines) {
    struct Case {
        const char *name;
        RECT to; // left, top, width, height
        DWORD rop;
        const char *before;
        Rows expected;
    } cases[] = {
        {"doubled", {0, 0, 4, 4}, SRCCOPY, "K", {"RRGG", "RRGG", "BBYY", "BBYY"}},
        {"mirrored left to right", {4, 0, -4, 4}, SRCCOPY, "K", {"GGRR", "GGRR", "YYBB", "YYBB"}},
        {"upside down", {0, 4, 4, -4}, SRCCOPY, "K", {"BBYY", "BBYY", "RRGG", "RRGG"}},
        {"inverted onto white", {0, 0, 4, 4}, SRCINVERT, "W", {"CCMM", "CCMM", "YYBB", "YYBB"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DibInfo info(2, 2, 8, BI_RGB, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00});
        // The DIB's height is positive, so the B Y row is stored first.
        std::vector<BYTE> bits = packRows(8, {{2, 3}, {0, 1}}); // bottom row first: R G over B Y
        Picture picture(4, 4);
        picture.fill(c.before[0]);
        // COLORONCOLOR drops or repeats whole pixels, so doubling yields exact 2 × 2 blocks of one
        // colour.
        SetStretchBltMode(picture.dc(), COLORONCOLOR);
        // A negative width anchored at x = 4 mirrors the DIB into columns 3 … 0, and a negative
        // height anchored at y = 4 flips it. SRCINVERT XORs onto white, turning R into C, G into
        // M, B into Y and Y into B. The return value is the DIB's 2 scan lines.
        EXPECT_EQ(StretchDIBits(picture.dc(), c.to.left, c.to.top, c.to.right, c.to.bottom, 0, 0, 2, 2,
                                bits.data(), info.info(), DIB_RGB_COLORS, c.rop),
                  2);
        EXPECT_EQ(picture.rows(), c.expected);
    }
}

// For the 5 × 3 bitmap, biSizeImage is the padded row length times 3. At 1 bit, 5 bits round up to
// 4 bytes, giving 12. At 8 bits, 5 bytes round up to 8, giving 24. At 16 bits, 10 bytes become 12,
// giving 36. At 32 bits, 20 × 3 = 60. Palette depths report 2, 16 or 256 colours used, and the
// 16-bit query reports 5-6-5 masks.
TEST_F(DibRoundTrips, HeaderOnlyRequestsDescribeTheBitmap) {
    struct Case {
        const char *name;
        WORD bitCount;
        DWORD compression;
        int result;
        DWORD sizeImage;
        DWORD colorsUsed;
        WORD bitCountAfter;
    } cases[] = {
        {"bit count 0: the bitmap's own format", 0, BI_RGB, 1, 60, 0, 32},
        {"1 bit", 1, BI_RGB, 1, 12, 2, 1},
        {"4 bits", 4, BI_RGB, 1, 12, 16, 4},
        {"8 bits", 8, BI_RGB, 1, 24, 256, 8},
        {"16 bits", 16, BI_BITFIELDS, 1, 36, 0, 16},
        {"24 bits: rows padded to 4 bytes", 24, BI_RGB, 1, 48, 0, 24},
        {"RLE8 is not offered", 8, BI_RLE8, 0, 0, 0, 8},
        {"RLE4 is not offered", 4, BI_RLE4, 0, 0, 0, 4},
    };
    Picture picture(5, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DibInfo info(0, 0, c.bitCount, c.compression);
        // 12345 marks the field. Every case expects it overwritten, and the refused RLE requests
        // leave 0 in it.
        info.header().biSizeImage = 12345;
        EXPECT_EQ(GetDIBits(picture.dc(), picture.bitmap(), 0, 3, nullptr, info.info(), DIB_RGB_COLORS) != 0,
                  c.result != 0);
        EXPECT_EQ(info.header().biSizeImage, c.sizeImage);
        EXPECT_EQ(info.header().biBitCount, c.bitCountAfter);
        if (c.result) {
            EXPECT_EQ(info.header().biWidth, 5);
            EXPECT_EQ(info.header().biHeight, 3);
            EXPECT_EQ(info.header().biClrUsed, c.colorsUsed);
        }
        if (c.compression == BI_BITFIELDS) {
            EXPECT_EQ(info.entry(0), 0xF800u);
            EXPECT_EQ(info.entry(1), 0x07E0u);
            EXPECT_EQ(info.entry(2), 0x001Fu);
        }
    }
}

TEST_F(DibRoundTrips, CreateDIBitmapMakesABitmapOfTheDCsKind) {
    DibInfo info(4, -1, 24);
    std::vector<BYTE> bits = packRows(24, {{0x000000, 0xFFFFFF, 0xFF0000, 0xFFFF00}}); // K W R Y
    HDC screen = GetDC(nullptr);
    // Create and ask for a 32-bit bitmap from the screen, from no DC and from a colour memory DC.
    // A fresh memory DC gives a 1-bit bitmap, where K and R fall to black and W and Y to white.
    // Without CBM_INIT the pixels are black.
    HDC memory = CreateCompatibleDC(nullptr); // its bitmap is the default monochrome one
    Picture colourPicture(1, 1);
    struct Case {
        const char *name;
        HDC dc;
        DWORD init;
        WORD bitsPixel;
        const char *expected;
    } cases[] = {
        {"the screen", screen, CBM_INIT, 32, "KWRY"},
        {"no DC: the screen", nullptr, CBM_INIT, 32, "KWRY"},
        {"a memory DC with a colour bitmap", colourPicture.dc(), CBM_INIT, 32, "KWRY"},
        {"a monochrome memory DC: by brightness", memory, CBM_INIT, 1, "KWKW"},
        {"not initialised: black", screen, 0, 32, "KKKK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HBITMAP bitmap =
            CreateDIBitmap(c.dc, &info.header(), c.init, bits.data(), info.info(), DIB_RGB_COLORS);
        ASSERT_NE(bitmap, nullptr);
        BITMAP description{};
        ASSERT_EQ(GetObjectA(bitmap, sizeof description, &description), static_cast<int>(sizeof description));
        EXPECT_EQ(description.bmWidth, 4);
        EXPECT_EQ(description.bmHeight, 1);
        EXPECT_EQ(description.bmBitsPixel, c.bitsPixel);
        Picture reader(4, 1);
        HDC source = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(source, bitmap);
        SetBkColor(source, RGB(255, 255, 255)); // white stays white from monochrome
        // When BitBlt copies a monochrome source onto a colour DC, 0 bits take the destination's
        // text colour and 1 bits its background colour. Both are set here so the expected letters
        // do not rest on defaults.
        SetTextColor(reader.dc(), RGB(0, 0, 0));
        SetBkColor(reader.dc(), RGB(255, 255, 255));
        BitBlt(reader.dc(), 0, 0, 4, 1, source, 0, 0, SRCCOPY);
        EXPECT_EQ(reader.rows(), Rows{c.expected});
        // The DC's previous bitmap is reselected before the DC and the created bitmap are deleted.
        SelectObject(source, previous);
        DeleteDC(source);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

} // namespace
