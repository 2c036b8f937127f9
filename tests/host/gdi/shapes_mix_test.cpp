// Mix modes through the line and shape functions: every pen and brush pixel is mixed with the
// picture, and written once per call, so R2_XORPEN twice gives the picture back.
#include "shapes_canvas.h"

#include <functional>

namespace {

using Mixing = ShapesTest;

// Masks the XOR to the low 24 bits so only the three colour bytes take part. For example, 0x0000FF
// ^ 0xFFFFFF gives 0xFFFF00.
COLORREF xorColor(COLORREF a, COLORREF b) {
    return (a ^ b) & 0xFFFFFF;
}

// One drawing to run twice under R2_XORPEN. `draw` must leave the DC's selected objects as it
// found them, because the loop calls it a second time to undo the first.
struct XorCase {
    const char *name;
    std::function<void(HDC)> draw;
    POINT penPixel;   // a pixel of the outline, where a careless fill would mix in the brush too
    POINT brushPixel; // a pixel of the interior, or {-1, -1}
};

TEST_F(Mixing, XorTwiceRestoresThePictureAndOnceMixesEachPixelOnce) {
    const XorCase cases[] = {
        {"line", [](HDC dc) { MoveToEx(dc, 10, 10, nullptr), LineTo(dc, 150, 60); }, {10, 10}, {-1, -1}},
        {"rectangle", [](HDC dc) { Rectangle(dc, 20, 20, 120, 90); }, {20, 20}, {50, 50}},
        {"wide polyline",
         [](HDC dc) {
             // Each call makes its own 9-pixel pen. The last line puts the old pen back and
             // deletes this one, since SelectObject returns the pen it replaces, so nothing leaks
             // across the two calls.
             HPEN pen = CreatePen(PS_SOLID, 9, RGB(200, 0, 0));
             HGDIOBJ old = SelectObject(dc, pen);
             const POINT points[] = {{30, 30}, {150, 40}, {60, 150}, {160, 160}};
             Polyline(dc, points, 4);
             DeleteObject(SelectObject(dc, old));
         },
         {150, 40},
         {-1, -1}},
        {"pie", [](HDC dc) { Pie(dc, 30, 30, 170, 170, 170, 100, 100, 30); }, {100, 100}, {120, 80}},
        {"wide ellipse",
         [](HDC dc) {
             HPEN pen = CreatePen(PS_SOLID, 6, RGB(200, 0, 0));
             HGDIOBJ old = SelectObject(dc, pen);
             Ellipse(dc, 20, 30, 180, 170);
             DeleteObject(SelectObject(dc, old));
         },
         {20, 99},
         {100, 100}},
        {"dashed opaque chord",
         [](HDC dc) {
             // With the fixture's OPAQUE background mode, the gaps between the dashes are also
             // written, so the outline pixel is checked against the pen colour alone.
             HPEN pen = CreatePen(PS_DASHDOT, 1, RGB(200, 0, 0));
             HGDIOBJ old = SelectObject(dc, pen);
             Chord(dc, 10, 10, 190, 190, 190, 100, 10, 100);
             DeleteObject(SelectObject(dc, old));
         },
         {189, 99},
         {100, 60}},
        {"winding star",
         [](HDC dc) {
             // The five points trace a pentagram. Its middle has winding number two, so only
             // WINDING fills it; the brush pixel (100, 110) is checked there.
             const POINT star[] = {{100, 10}, {153, 172}, {15, 72}, {185, 72}, {47, 172}};
             SetPolyFillMode(dc, WINDING);
             Polygon(dc, star, 5);
         },
         {100, 10},
         {100, 110}},
    };
    for (const XorCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A patterned picture, rather than plain paper, makes any pixel written twice, or mixed
        // with the wrong colour, show up in the comparisons.
        paintPattern();
        std::vector<COLORREF> before = snapshot();
        usePen(PS_SOLID);
        useSolidBrush();
        SetBkMode(dc(), OPAQUE);
        // The loop resets the fill mode before each case, so the star's WINDING does not carry
        // over to the next case.
        SetPolyFillMode(dc(), ALTERNATE);
        SetROP2(dc(), R2_XORPEN);
        // These are read before drawing, because the expected XOR results are built from them.
        COLORREF penBefore = at(c.penPixel), brushBefore = at(c.brushPixel);
        c.draw(dc());
        // If the fill also touched the outline, this pixel would hold picture ^ pen ^ brush
        // instead.
        EXPECT_EQ(at(c.penPixel), xorColor(penBefore, kPen));
        if (c.brushPixel.x >= 0) {
            EXPECT_EQ(at(c.brushPixel), xorColor(brushBefore, kBrush));
        }
        // This proves the first drawing changed something, so the restore check below cannot pass
        // by doing nothing.
        EXPECT_NE(snapshot(), before);
        c.draw(dc());
        // A second XOR gives x ^ p ^ p = x only if every pixel was written exactly once in each
        // call. A pixel written twice in one call would already be back to x after the first call,
        // and the second call would flip it.
        EXPECT_EQ(snapshot(), before);
        SetROP2(dc(), R2_COPYPEN);
    }
}

// Each mode is checked on the ellipse's outline, on its interior and on a line. FillRect is then
// checked to see whether it ignores the mode.
TEST_F(Mixing, PenAndBrushPixelsGoThroughTheMixModeAndFillRectDoesNot) {
    // Expected colours on white paper. MASKPEN keeps the pen (white & pen = pen), XORPEN inverts
    // it (white ^ pen = ~pen), and NOT turns white to black.
    const struct {
        int mode;
        COLORREF pen;   // what the outline becomes on white paper
        COLORREF brush; // what the interior becomes
    } cases[] = {
        {R2_COPYPEN, kPen, kBrush},
        {R2_NOTCOPYPEN, 0xFFFFFF & ~kPen, 0xFFFFFF & ~kBrush},
        {R2_NOT, RGB(0, 0, 0), RGB(0, 0, 0)},
        {R2_NOP, kPaper, kPaper},
        {R2_BLACK, RGB(0, 0, 0), RGB(0, 0, 0)},
        {R2_MASKPEN, kPen, kBrush},
        {R2_XORPEN, 0xFFFFFF & ~kPen, 0xFFFFFF & ~kBrush},
    };
    usePen(PS_SOLID);
    useSolidBrush();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        clear();
        SetROP2(dc(), c.mode);
        Ellipse(dc(), 20, 20, 120, 120);
        MoveToEx(dc(), 10, 150, nullptr);
        LineTo(dc(), 190, 150);
        // (20, 69) is the ellipse's left edge near its vertical middle, (70, 70) is its centre,
        // (100, 150) lies on the line, and (150, 20) is outside every shape.
        EXPECT_EQ(at(20, 69), c.pen);
        EXPECT_EQ(at(70, 70), c.brush);
        EXPECT_EQ(at(100, 150), c.pen);
        EXPECT_EQ(at(150, 20), kPaper);
        RECT rect{150, 10, 160, 20};
        // FillRect writes black here even under R2_NOP or R2_NOT, which shows it does not go
        // through the mix mode.
        FillRect(dc(), &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EXPECT_EQ(at(155, 15), RGB(0, 0, 0));
        // Copy mode is restored so that clear() in the next case, and the fixture, start from the
        // default mode.
        SetROP2(dc(), R2_COPYPEN);
    }
}

} // namespace
