/*
 * Checks BitBlt on memory pictures and on a window: raster operations combined bit by bit, hatch
 * alignment, which operations may run without a source DC, overlap within one picture, clipping
 * against both pictures, and colour/monochrome conversion. Most cases build fresh Pictures from
 * letter rows, set the DC state they need (brush, background and text colours, background mode),
 * blit, and compare the destination read back as letters. Where a case selects a brush it created,
 * it puts the previous object back before deleting that brush.
 */
#include "transfer_pictures.h"
#include "window_fixture.h"

#include <host_test.h>

namespace {

using BitBlts = HostTest;

// Each expected letter follows from the three colours bit by bit; for the 0xB8 case a set source
// bit keeps the destination bit and a clear one takes the pattern bit, so source B (0,0,255) over
// destination B with a red pattern keeps blue and takes red, giving M, while source K takes the
// whole pattern, R.
TEST_F(BitBlts, RasterOperationsCombinePatternSourceAndDestinationBitByBit) {
    struct Case {
        const char *name;
        DWORD rop;
        const char *expected; // source "KWRB" onto destination "WKGB", a solid red brush
    } cases[] = {
        {"SRCCOPY", SRCCOPY, "KWRB"},
        {"NOTSRCCOPY", NOTSRCCOPY, "WKCY"},
        {"SRCINVERT", SRCINVERT, "WWYK"},
        {"SRCAND", SRCAND, "KKKB"},
        {"SRCPAINT", SRCPAINT, "WWYB"},
        {"SRCERASE", SRCERASE, "KWRK"},
        {"DSTINVERT", DSTINVERT, "KWMY"},
        {"BLACKNESS", BLACKNESS, "KKKK"},
        {"WHITENESS", WHITENESS, "WWWW"},
        {"PATCOPY", PATCOPY, "RRRR"},
        {"PATINVERT", PATINVERT, "CRYM"},
        {"MERGECOPY", MERGECOPY, "KRRK"},
        {"source bits choose destination or pattern (0xB8)", 0x00B8074A, "RKKM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Picture source({"KWRB"});
        Picture destination({"WKGB"});
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        // The pattern is the brush selected into the destination DC, so the red brush goes there
        // and not into the source.
        HGDIOBJ previous = SelectObject(destination.dc(), red);
        EXPECT_TRUE(BitBlt(destination.dc(), 0, 0, 4, 1, source.dc(), 0, 0, c.rop));
        EXPECT_EQ(destination.rows(), Rows{c.expected});
        // The old object goes back first so the brush is no longer selected when it is deleted.
        SelectObject(destination.dc(), previous);
        DeleteObject(red);
    }
}

// XOR undoes itself, D ^ S ^ S = D; the EXPECT_NE after the first blit makes sure the picture
// really changed, so getting it back proves something.
TEST_F(BitBlts, SourceInvertTwiceRestoresThePicture) {
    const Rows original = {"RGBYC", "MKWON", "SDKWR"};
    Picture source({"WRGBK", "CYMKW", "NOSDK"});
    Picture destination(original);
    ASSERT_TRUE(BitBlt(destination.dc(), 0, 0, 5, 3, source.dc(), 0, 0, SRCINVERT));
    EXPECT_NE(destination.rows(), original);
    ASSERT_TRUE(BitBlt(destination.dc(), 0, 0, 5, 3, source.dc(), 0, 0, SRCINVERT));
    EXPECT_EQ(destination.rows(), original);
}

// The hatch lines up with the picture origin, not with the blit at (1, 1): the cross falls on
// picture column 4 and row 4, the diagonal on x == y from (1, 1) to (4, 4), and only the 8 by 4
// area inside the white border is painted.
TEST_F(BitBlts, PatternIsTheBrushWithHatchesAlignedToThePicture) {
    struct Case {
        const char *name;
        int hatch;
        int backgroundMode;
        Rows expected; // the hatch in red, its gaps in the blue background, in (1, 1) … (9, 5)
    } cases[] = {
        {"cross",
         HS_CROSS,
         OPAQUE,
         {"WWWWWWWWWW", "WBBBRBBBBW", "WBBBRBBBBW", "WBBBRBBBBW", "WRRRRRRRRW", "WWWWWWWWWW"}},
        {"cross, transparent mode still paints the gaps",
         HS_CROSS,
         TRANSPARENT,
         {"WWWWWWWWWW", "WBBBRBBBBW", "WBBBRBBBBW", "WBBBRBBBBW", "WRRRRRRRRW", "WWWWWWWWWW"}},
        {"forward diagonal",
         HS_FDIAGONAL,
         OPAQUE,
         {"WWWWWWWWWW", "WRBBBBBBBW", "WBRBBBBBBW", "WBBRBBBBBW", "WBBBRBBBBW", "WWWWWWWWWW"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Picture destination(10, 6);
        destination.fill('W');
        HBRUSH hatch = CreateHatchBrush(c.hatch, RGB(255, 0, 0));
        HGDIOBJ previous = SelectObject(destination.dc(), hatch);
        SetBkColor(destination.dc(), RGB(0, 0, 255));
        SetBkMode(destination.dc(), c.backgroundMode);
        // PATCOPY reads no source, so a null source DC is accepted.
        EXPECT_TRUE(BitBlt(destination.dc(), 1, 1, 8, 4, nullptr, 0, 0, PATCOPY));
        EXPECT_EQ(destination.rows(), c.expected);
        SelectObject(destination.dc(), previous);
        DeleteObject(hatch);
    }
}

// With a black brush PATINVERT XORs zero, so it succeeds yet leaves "RGBW" unchanged; operations
// that read the source fail on a null source DC and leave the destination untouched.
TEST_F(BitBlts, SourceIsNeededOnlyWhenTheOperationUsesIt) {
    struct Case {
        const char *name;
        DWORD rop;
        BOOL result;
        const char *expected; // destination "RGBW", black brush
    } cases[] = {
        {"DSTINVERT", DSTINVERT, TRUE, "CMYK"},    {"BLACKNESS", BLACKNESS, TRUE, "KKKK"},
        {"WHITENESS", WHITENESS, TRUE, "WWWW"},    {"PATINVERT", PATINVERT, TRUE, "RGBW"},
        {"SRCCOPY", SRCCOPY, FALSE, "RGBW"},       {"SRCAND", SRCAND, FALSE, "RGBW"},
        {"MERGEPAINT", MERGEPAINT, FALSE, "RGBW"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Picture destination({"RGBW"});
        SelectObject(destination.dc(), GetStockObject(BLACK_BRUSH));
        EXPECT_EQ(BitBlt(destination.dc(), 0, 0, 4, 1, nullptr, 0, 0, c.rop), c.result);
        EXPECT_EQ(destination.rows(), Rows{c.expected});
    }
}

// The hollow brush lets a pattern operation report success while changing no pixel.
TEST_F(BitBlts, HollowBrushMakesPatternOperationsDrawNothing) {
    Picture destination({"RGBW"});
    SelectObject(destination.dc(), GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(BitBlt(destination.dc(), 0, 0, 4, 1, nullptr, 0, 0, PATCOPY));
    EXPECT_EQ(destination.rows(), Rows{"RGBW"});
}

// The whole source area is read before anything is written, so "right by one" copies RGBY to
// columns 1 to 4 and gives RRGBYM, where a naive left-to-right copy would give RRRRRM.
TEST_F(BitBlts, OverlappingBlitWithinOnePictureReadsTheSourceFirst) {
    struct Case {
        const char *name;
        Rows picture;
        RECT to; // left, top, width, height
        POINT from;
        Rows expected;
    } cases[] = {
        {"right by one", {"RGBYCM"}, {1, 0, 4, 1}, {0, 0}, {"RRGBYM"}},
        {"left by one", {"RGBYCM"}, {0, 0, 4, 1}, {1, 0}, {"GBYCCM"}},
        {"down by one", {"R", "G", "B", "Y"}, {0, 1, 1, 3}, {0, 0}, {"R", "R", "G", "B"}},
        {"up and left", {"RGB", "YCM", "KWO"}, {0, 0, 2, 2}, {1, 1}, {"CMB", "WOM", "KWO"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(c.picture);
        EXPECT_TRUE(BitBlt(picture.dc(), c.to.left, c.to.top, c.to.right, c.to.bottom, picture.dc(), c.from.x,
                           c.from.y, SRCCOPY));
        EXPECT_EQ(picture.rows(), c.expected);
    }
}

// Only pixels inside both pictures change, and the call still succeeds; with the source at (-1,
// -1), destination (0, 0) maps outside the source and stays W, while (1, 1) maps to source (0, 0)
// and gets R.
TEST_F(BitBlts, PixelsOutsideEitherPictureAreLeftAlone) {
    struct Case {
        const char *name;
        RECT to; // left, top, width, height
        POINT from;
        Rows expected;
    } cases[] = {
        {"destination runs past the edge", {1, 1, 3, 3}, {0, 0}, {"WWW", "WRG", "WBY"}},
        {"source starts before its picture", {0, 0, 3, 3}, {-1, -1}, {"WWW", "WRG", "WBY"}},
        {"destination starts before its picture", {-1, -1, 2, 2}, {0, 0}, {"YWW", "WWW", "WWW"}},
        {"source entirely outside", {0, 0, 2, 2}, {5, 0}, {"WWW", "WWW", "WWW"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Picture source({"RG", "BY"});
        Picture destination(3, 3);
        destination.fill('W');
        EXPECT_TRUE(BitBlt(destination.dc(), c.to.left, c.to.top, c.to.right, c.to.bottom, source.dc(),
                           c.from.x, c.from.y, SRCCOPY));
        EXPECT_EQ(destination.rows(), c.expected);
    }
}

// Colour to mono turns pixels equal to the source background white and all others black, so RWBK
// with a red background gives WKKK; mono to colour gives black pixels the destination text colour
// and white ones its background, so KWWK gives GBBG; mono to mono copies the bits whatever the
// colours.
TEST_F(BitBlts, ColourAndMonochromeConvertWithTheDCsColours) {
    struct Case {
        const char *name;
        Rows source;
        int sourceBits;
        COLORREF sourceBackground;
        int destinationBits;
        COLORREF textColor, backgroundColor; // of the destination
        DWORD rop;
        const char *destination;
        const char *expected;
    } cases[] = {
        {"colour to mono: the source background becomes white",
         {"RWBK"},
         32,
         RGB(255, 0, 0),
         1,
         0,
         0,
         SRCCOPY,
         "KKKK",
         "WKKK"},
        {"colour to mono: white background",
         {"RWBK"},
         32,
         RGB(255, 255, 255),
         1,
         0,
         0,
         SRCCOPY,
         "KKKK",
         "KWKK"},
        {"mono to colour: black takes the text colour, white the background",
         {"KWWK"},
         1,
         0,
         32,
         RGB(0, 255, 0),
         RGB(0, 0, 255),
         SRCCOPY,
         "RRRR",
         "GBBG"},
        {"mono mask ANDed onto colour",
         {"KWKW"},
         1,
         0,
         32,
         RGB(0, 0, 0),
         RGB(255, 255, 255),
         SRCAND,
         "RGBY",
         "KGKY"},
        {"mono to mono copies",
         {"KWWK"},
         1,
         RGB(255, 0, 0),
         1,
         RGB(255, 0, 0),
         RGB(0, 255, 0),
         SRCCOPY,
         "WWKK",
         "KWWK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Picture source(c.source, c.sourceBits);
        Picture destination({c.destination}, c.destinationBits);
        SetBkColor(source.dc(), c.sourceBackground);
        SetTextColor(destination.dc(), c.textColor);
        SetBkColor(destination.dc(), c.backgroundColor);
        EXPECT_TRUE(BitBlt(destination.dc(), 0, 0, 4, 1, source.dc(), 0, 0, c.rop));
        EXPECT_EQ(destination.rows(), Rows{c.expected});
    }
}

using WindowBlits = WindowTest;

// The fill covers columns 2 to 4 and rows 3 to 4 (right and bottom excluded), so copying 4 by 3
// from (1, 2) gives a white first row, then a white column 1 beside red.
TEST_F(WindowBlits, WindowDCReadsAndWritesWhatTheWindowShows) {
    HWND window = makeWindow(WS_POPUP | WS_VISIBLE, 20, 10);
    dzhostPumpMessages(50);
    HDC dc = GetDC(window);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT area{2, 3, 5, 5};
    FillRect(dc, &area, red);
    DeleteObject(red);

    Picture copy(4, 3);
    copy.fill('K');
    EXPECT_TRUE(BitBlt(copy.dc(), 0, 0, 4, 3, dc, 1, 2, SRCCOPY));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(copy.rows(), (Rows{"WWWW", "WRRR", "WRRR"}));

    Picture blue({"BB"});
    // The two blue pixels land at columns 18 and 19 of the last row, and column 17 staying white
    // shows the width is kept.
    EXPECT_TRUE(BitBlt(dc, 18, 9, 2, 1, blue.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(dzhostSurfacePixel(window, 18, 9), RGB(0, 0, 255));
    EXPECT_EQ(dzhostSurfacePixel(window, 19, 9), RGB(0, 0, 255));
    EXPECT_EQ(dzhostSurfacePixel(window, 17, 9), RGB(255, 255, 255));
    ReleaseDC(window, dc);
}

} // namespace
