// The colour rule of the 2D nodes and the GDI object helpers: pens, brushes and fonts made from
// float colours, read back from the objects and seen on the window.
#include "twod_fixture.h"

#include "twod/colour_ref.h"

#include <cmath>
#include <limits>

struct ColourCase {
    float red, green, blue;
    COLORREF expected;
};

// Each component is multiplied by 255, truncated and wrapped modulo 256. For example 0.5 gives
// 127.5 and then 127, 0.999 gives 254, and 0.01 gives 2. Red 2 gives 510, less 256 is 254. Blue
// 1.004 gives 256, which wraps to 0. The table expects 0 for components of plus or minus 1e20, NaN
// and infinity.
TEST(ColourRule, ComponentsAreTruncatedTimes255AndWrapModulo256) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const ColourCase cases[] = {
        {1, 0.5f, 0, RGB(255, 127, 0)},   {0.999f, 0.2f, 0.01f, RGB(254, 51, 2)},
        {1.5f, 0, 0, RGB(126, 0, 0)},                                    // 382 modulo 256
        {2, 0, 1.004f, RGB(254, 0, 0)},   {-0.5f, 0, 0, RGB(129, 0, 0)}, // -127 modulo 256
        {1e20f, -1e20f, 0, RGB(0, 0, 0)}, {nan, infinity, -infinity, RGB(0, 0, 0)},
    };
    for (const ColourCase &c : cases) {
        // The streamed components name the failing row, because a COLORREF mismatch alone does not
        // show which input produced it.
        EXPECT_EQ(colorRefFromFloats(c.red, c.green, c.blue), c.expected)
            << c.red << " " << c.green << " " << c.blue;
    }
}

// The red 1.5 row expects 126 because of the wrap: 382 minus 256. The PS_NULL row still checks
// that the colour and width are stored as given.
TEST(GdiObjects, APenHasTheConvertedColourTheWidthAndTheStyle) {
    struct {
        float red;
        int width, style;
        COLORREF colour;
    } const cases[] = {
        {1, 2, PS_SOLID, RGB(255, 0, 0)}, {1.5f, 1, PS_DASH, RGB(126, 0, 0)}, {0, 5, PS_NULL, 0}};
    for (const auto &c : cases) {
        HPEN pen = smCreatePen2D(c.red, 0, 0, c.width, c.style);
        ASSERT_NE(pen, nullptr);
        LOGPEN read = {};
        // A return equal to sizeof read shows that GetObjectA filled the whole LOGPEN, so the
        // fields compared below were all written.
        EXPECT_EQ(GetObjectA(pen, sizeof read, &read), int(sizeof read));
        EXPECT_EQ(read.lopnColor, c.colour);
        EXPECT_EQ(read.lopnWidth.x, c.width);
        EXPECT_EQ(read.lopnStyle, UINT(c.style));
        // smDelGDIObj is expected to report success with true on each freshly made pen.
        EXPECT_TRUE(smDelGDIObj(pen));
    }
}

TEST(GdiObjects, ABrushHasTheStyleColourAndHatch) {
    // The solid brush passes 0 as its hatch. Only the hatched brush's hatch is checked below.
    HBRUSH solid = smCreateBrush2D(0, 0, 1, BS_SOLID, 0);
    HBRUSH hatched = smCreateBrush2D(0, 1, 0, BS_HATCHED, HS_CROSS);
    LOGBRUSH read = {};
    ASSERT_EQ(GetObjectA(solid, sizeof read, &read), int(sizeof read));
    EXPECT_EQ(read.lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(read.lbColor, RGB(0, 0, 255));
    // read is reused, and this call overwrites every field that the solid brush's read left
    // behind.
    ASSERT_EQ(GetObjectA(hatched, sizeof read, &read), int(sizeof read));
    EXPECT_EQ(read.lbStyle, UINT(BS_HATCHED));
    EXPECT_EQ(read.lbColor, RGB(0, 255, 0));
    EXPECT_EQ(read.lbHatch, ULONG_PTR(HS_CROSS));
    EXPECT_TRUE(smDelGDIObj(solid));
    EXPECT_TRUE(smDelGDIObj(hatched));
}

TEST(GdiObjects, AFontIsMadeWithTheFixedPrecisionsAndQuality) {
    // Only the face, the size, the weight, italic and underline are passed. The charset, the
    // precisions, the quality and the pitch checked below are what the helper fixes on its own.
    HFONT font = smCreateFont2D("Arial", 0, 700, FALSE, TRUE);
    ASSERT_NE(font, nullptr);
    LOGFONTA read = {};
    ASSERT_EQ(GetObjectA(font, sizeof read, &read), int(sizeof read));
    EXPECT_STREQ(read.lfFaceName, "Arial");
    EXPECT_EQ(read.lfHeight, 0);
    EXPECT_EQ(read.lfWidth, 0);
    EXPECT_EQ(read.lfWeight, 700);
    EXPECT_EQ(read.lfItalic, 0);
    EXPECT_EQ(read.lfUnderline, 1);
    EXPECT_EQ(read.lfStrikeOut, 0);
    EXPECT_EQ(read.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(read.lfOutPrecision, OUT_TT_PRECIS);
    EXPECT_EQ(read.lfClipPrecision, CLIP_DEFAULT_PRECIS);
    EXPECT_EQ(read.lfQuality, DRAFT_QUALITY);
    EXPECT_EQ(read.lfPitchAndFamily, 0);
    EXPECT_TRUE(smDelGDIObj(font));
}

// After a successful delete the handle no longer names an object, so GetObjectType returns 0. A
// null handle makes the delete report false.
TEST(GdiObjects, DeletingGivesGdisResult) {
    HPEN pen = smCreatePen2D(1, 1, 1, 1, PS_SOLID);
    EXPECT_TRUE(smDelGDIObj(pen));
    EXPECT_EQ(GetObjectType(pen), 0u) << "the pen is gone";
    EXPECT_FALSE(smDelGDIObj(nullptr));
}

using GdiObjectsOnTheWindow = TwoDTest;

// The helpers' objects as the state nodes select them: a red pen 2 pixels wide and a blue brush.
TEST_F(GdiObjectsOnTheWindow, ThePenAndBrushDrawTheirColoursAndWidth) {
    HPEN redPen = keep(smCreatePen2D(1, 0, 0, 2, PS_SOLID));
    HBRUSH blueBrush = keep(smCreateBrush2D(0, 0, 1, BS_SOLID, 0));
    // A null first argument makes each state node a new one in the 2D list. The rectangle that
    // follows is drawn with this pen and brush.
    snPen2D(nullptr, redPen);
    snBrush2D(nullptr, blueBrush);
    snRectangle2D(nullptr, 50, 50, 100, 100);
    render();
    EXPECT_EQ(pixel(75, 75), blue);
    EXPECT_EQ(pixel(75, 50), red);
    // The 2-pixel pen straddles the edge at y 50. Rows 49 and 50 are red, row 48 is background
    // black and row 51 is already the blue fill.
    EXPECT_EQ(pixel(75, 49), red) << "the outline is 2 pixels wide";
    EXPECT_EQ(pixel(75, 51), blue);
    EXPECT_EQ(pixel(75, 48), black);
}
