// Filled figures: Rectangle, Ellipse and Polygon — outline and interior edges, null pens, wide
// and inside-frame pens, fill modes and hatched brushes.
#include "shapes_canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// One probe: a pixel of the picture and the colour it must hold after drawing.
struct PixelCase {
    POINT point;
    COLORREF expected;
};

class FilledShapes : public ShapesTest {
protected:
    // Uses EXPECT rather than ASSERT, so every probe in the list is checked even after one fails.
    // Each failure message carries the probe's coordinates.
    void expect(const std::vector<PixelCase> &cases) {
        for (const PixelCase &c : cases)
            EXPECT_EQ(at(c.point), c.expected) << c.point.x << ", " << c.point.y;
    }
};

TEST_F(FilledShapes, RectangleOutlinesItsEdgePixelsAndFillsWithinWhicheverWayItsCornersCome) {
    // One 10 × 5 rectangle given four ways, with left/right and top/bottom swapped. All four must
    // light exactly the same pixels.
    const RECT corners[] = {{10, 10, 20, 15}, {20, 15, 10, 10}, {20, 10, 10, 15}, {10, 15, 20, 10}};
    usePen(PS_SOLID);
    useSolidBrush();
    for (const RECT &r : corners) {
        SCOPED_TRACE(testing::Message() << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom);
        clear();
        ASSERT_TRUE(Rectangle(dc(), r.left, r.top, r.right, r.bottom));
        expect({
            {{10, 10}, kPen},
            {{19, 10}, kPen},
            {{10, 14}, kPen},
            {{19, 14}, kPen},
            {{15, 10}, kPen},
            {{15, 14}, kPen},
            {{20, 12}, kPaper},
            {{15, 15}, kPaper},
            {{9, 12}, kPaper},
            {{15, 9}, kPaper},
            {{11, 11}, kBrush},
            {{18, 13}, kBrush},
        });
        // The pen ring holds 2 × 10 + 2 × 3 = 26 pixels and the brush interior 8 × 3 = 24, so 50
        // in all. That means nothing is drawn at x = 20 or y = 15.
        EXPECT_EQ(inked().size(), 50u);
    }
}

TEST_F(FilledShapes, WithANullPenRectangleFillsOnePixelShortOfTheRightAndBottomEdges) {
    usePen(PS_NULL);
    useSolidBrush();
    ASSERT_TRUE(Rectangle(dc(), 10, 10, 20, 15));
    expect({
        {{10, 10}, kBrush},
        {{18, 13}, kBrush},
        {{19, 13}, kPaper},
        {{18, 14}, kPaper},
        {{9, 10}, kPaper},
        {{10, 9}, kPaper},
    });
    // Without an outline, the brush covers x 10..18 and y 10..13.
    EXPECT_EQ(inked().size(), 36u); // 9 × 4
}

// Expected pixel counts for one tiny rectangle, with or without a pen.
struct SmallRectangleCase {
    RECT rect;
    bool nullPen;
    size_t pen;   // pixels in the pen's colour
    size_t brush; // pixels in the brush's colour
};

TEST_F(FilledShapes, EmptyAndTinyRectangles) {
    // Zero-width and zero-height rectangles draw nothing. A 1 × 1 rectangle gives one pen pixel,
    // or nothing with a null pen, since the fill is one short on each axis. A 2 × 2 rectangle is
    // all outline, yet with a null pen it fills one pixel. A 3 × 3 rectangle is an 8-pixel ring
    // around 1 brush pixel.
    const SmallRectangleCase cases[] = {
        {{10, 10, 10, 20}, false, 0, 0}, {{10, 10, 20, 10}, false, 0, 0},  {{30, 30, 31, 31}, false, 1, 0},
        {{30, 30, 31, 31}, true, 0, 0},  {{30, 30, 32, 32}, false, 4, 0},  {{30, 30, 32, 32}, true, 0, 1},
        {{30, 30, 33, 33}, false, 8, 1}, {{30, 30, 31, 40}, false, 10, 0},
    };
    useSolidBrush();
    for (const SmallRectangleCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << ", " << c.rect.top << ", " << c.rect.right << ", "
                                        << c.rect.bottom << (c.nullPen ? " null pen" : ""));
        clear();
        if (c.nullPen)
            useStock(NULL_PEN);
        else
            usePen(PS_SOLID);
        EXPECT_TRUE(Rectangle(dc(), c.rect.left, c.rect.top, c.rect.right, c.rect.bottom));
        std::vector<POINT> points = inked();
        auto count = [&](COLORREF color) {
            return static_cast<size_t>(
                std::count_if(points.begin(), points.end(), [&](POINT p) { return at(p) == color; }));
        };
        EXPECT_EQ(count(kPen), c.pen);
        EXPECT_EQ(count(kBrush), c.brush);
        // Every inked pixel must be either pen or brush coloured; no third colour may appear.
        EXPECT_EQ(points.size(), c.pen + c.brush);
    }
}

TEST_F(FilledShapes, WidePensAreCentredOnTheOutlineWithRoundCorners) {
    usePen(PS_SOLID, 5);
    useSolidBrush();
    // A width of 5 spans the path ±2, so the left stroke covers x 38..42 and the right covers
    // 97..101. The brush starts at 43.
    Rectangle(dc(), 40, 40, 100, 80); // outline path through x = 40 and 99, y = 40 and 79
    expect({
        {{37, 60}, kPaper},
        {{38, 60}, kPen},
        {{42, 60}, kPen},
        {{43, 60}, kBrush},
        {{96, 60}, kBrush},
        {{97, 60}, kPen},
        {{101, 60}, kPen},
        {{102, 60}, kPaper},
        {{70, 37}, kPaper},
        {{70, 38}, kPen},
        {{70, 81}, kPen},
        {{70, 82}, kPaper},
        {{38, 38}, kPaper},
        {{39, 38}, kPen}, // the corner is round
    });
}

// One inside-frame pen width and the probes for it on the 40, 40, 100, 80 rectangle.
struct InsideFrameCase {
    int width;
    std::vector<PixelCase> pixels;
};

TEST_F(FilledShapes, InsideFramePensKeepTheWholeStrokeInsideTheRectangle) {
    // With width 5 the stroke fills x 40..44 and 95..99, and nothing reaches x = 100 or y = 80.
    // With width 4 it fills 40..43 and 96..99. With width 1 only the edge pixels are stroked, as
    // with a plain solid pen.
    const InsideFrameCase cases[] = {
        {5,
         {{{39, 60}, kPaper},
          {{40, 60}, kPen},
          {{44, 60}, kPen},
          {{45, 60}, kBrush},
          {{94, 60}, kBrush},
          {{95, 60}, kPen},
          {{99, 60}, kPen},
          {{100, 60}, kPaper},
          {{70, 39}, kPaper},
          {{70, 40}, kPen},
          {{70, 79}, kPen},
          {{70, 80}, kPaper},
          {{40, 40}, kPaper}}},
        {4,
         {{{39, 60}, kPaper},
          {{40, 60}, kPen},
          {{43, 60}, kPen},
          {{44, 60}, kBrush},
          {{96, 60}, kPen},
          {{95, 60}, kBrush},
          {{99, 60}, kPen},
          {{100, 60}, kPaper}}},
        {1,
         {{{39, 60}, kPaper}, {{40, 60}, kPen}, {{41, 60}, kBrush}, {{99, 60}, kPen}, {{100, 60}, kPaper}}},
    };
    useSolidBrush();
    for (const InsideFrameCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        clear();
        usePen(PS_INSIDEFRAME, c.width);
        Rectangle(dc(), 40, 40, 100, 80);
        expect(c.pixels);
    }
}

// The boxes include swapped corners, 1 × 1 and 2 × 2 boxes, a one-pixel-wide box, a one-pixel-tall
// box and a large circle.
TEST_F(FilledShapes, EllipsesTouchEveryEdgeOfTheirRectangleAndNoMore) {
    const RECT boxes[] = {{10, 10, 30, 20},    {30, 20, 10, 10}, {50, 50, 51, 51},   {60, 60, 62, 62},
                          {100, 20, 180, 180}, {5, 100, 6, 150}, {20, 100, 91, 107}, {120, 5, 190, 6}};
    usePen(PS_SOLID);
    useSolidBrush();
    for (const RECT &box : boxes) {
        SCOPED_TRACE(testing::Message()
                     << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom);
        clear();
        ASSERT_TRUE(Ellipse(dc(), box.left, box.top, box.right, box.bottom));
        std::vector<POINT> points = inked();
        ASSERT_FALSE(points.empty());
        // The minimum and maximum inked x and y must equal the box's low edge and its high edge
        // minus one, whatever order the corners were given in.
        auto [left, right] =
            std::minmax_element(points.begin(), points.end(), [](POINT a, POINT b) { return a.x < b.x; });
        auto [top, bottom] =
            std::minmax_element(points.begin(), points.end(), [](POINT a, POINT b) { return a.y < b.y; });
        EXPECT_EQ(left->x, std::min(box.left, box.right));
        EXPECT_EQ(right->x, std::max(box.left, box.right) - 1);
        EXPECT_EQ(top->y, std::min(box.top, box.bottom));
        EXPECT_EQ(bottom->y, std::max(box.top, box.bottom) - 1);
    }
}

// A 100 × 100 circle: the outline reaches x and y = 50 on the low side and 149 on the high side.
// The corners of the box stay paper.
TEST_F(FilledShapes, EllipseFillsItsInsideAndLeavesTheCornersAlone) {
    usePen(PS_SOLID);
    useSolidBrush();
    Ellipse(dc(), 50, 50, 150, 150);
    expect({
        {{100, 100}, kBrush},
        {{52, 100}, kBrush},
        {{50, 100}, kPen},
        {{49, 100}, kPaper},
        {{149, 99}, kPen},
        {{150, 99}, kPaper},
        {{100, 50}, kPen},
        {{100, 149}, kPen},
        {{55, 55}, kPaper},
        {{145, 145}, kPaper},
        {{60, 60}, kPaper},
        {{70, 70}, kBrush},
    });
    clear();
    useStock(NULL_PEN);
    Ellipse(dc(), 50, 50, 150, 150);
    // As with Rectangle, the null-pen fill stops one pixel short of the right and bottom outline,
    // so coordinates stay within 50..148.
    for (POINT p : inked()) { // a null pen leaves only the brush, within the outline's pixels
        EXPECT_EQ(at(p), kBrush);
        EXPECT_TRUE(p.x >= 50 && p.x <= 148 && p.y >= 50 && p.y <= 148) << p.x << ", " << p.y;
    }
    EXPECT_EQ(at(100, 100), kBrush);
}

TEST_F(FilledShapes, AFivePointStarIsHollowWithAlternateAndFullWithWinding) {
    // The vertices join every second point of a pentagram, so the edges cross.
    const POINT star[] = {{100, 10}, {153, 172}, {15, 72}, {185, 72}, {47, 172}};
    const struct {
        int mode;
        COLORREF centre;
    } cases[] = {{ALTERNATE, kPaper}, {WINDING, kBrush}};
    useStock(NULL_PEN);
    useSolidBrush();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode == WINDING ? "WINDING" : "ALTERNATE");
        clear();
        SetPolyFillMode(dc(), c.mode);
        ASSERT_TRUE(Polygon(dc(), star, 5));
        expect({
            {{100, 110}, c.centre}, // the pentagon in the middle: two edges to its left
            {{90, 95}, c.centre},
            {{100, 40}, kBrush},  // the top point
            {{140, 155}, kBrush}, // the lower right point
            {{30, 150}, kPaper},
            {{100, 190}, kPaper},
        });
    }
}

TEST_F(FilledShapes, PolygonsThatShareAnEdgeShareNoPixel) {
    const POINT left[] = {{20, 20}, {60, 30}, {40, 90}};
    const POINT right[] = {{60, 30}, {100, 40}, {40, 90}};
    useStock(NULL_PEN);
    // The paper turns black wherever a triangle is filled once and returns to paper wherever it is
    // filled twice.
    useSolidBrush(RGB(255, 255, 255)); // XOR white: pixels filled twice would come back
    SetROP2(dc(), R2_XORPEN);
    Polygon(dc(), left, 3);
    Polygon(dc(), right, 3);
    SetROP2(dc(), R2_COPYPEN);
    std::vector<POINT> points = inked();
    // Each triangle has an area of 0.5 × |40 × 70 − 20 × 10| = 1300 pixels, about 2600 together.
    // The bound only shows that both fills happened.
    EXPECT_GT(points.size(), 1500u);
    for (POINT p : points)
        ASSERT_EQ(at(p), RGB(0, 0, 0)) << p.x << ", " << p.y;
    // Along the shared edge from (60, 30) to (40, 90) the pixels on the edge belong to the right
    // triangle, whose left edge it is; none is left out.
    for (int y = 31; y < 90; ++y) {
        // The shared edge moves 20 columns left over 60 rows. Integer division picks the column at
        // or just right of the exact edge: at y = 31 that gives 60, where the exact edge lies at
        // 59.67. Each such pixel must be filled exactly once.
        int x = 60 - (y - 30) / 3;
        EXPECT_EQ(at(x, y), RGB(0, 0, 0)) << x << ", " << y;
    }
}

// Probe pixels for one hatch style: some on its lines, some in its gaps.
struct HatchCase {
    int hatch;
    std::vector<POINT> lines; // pixels on the hatch's lines
    std::vector<POINT> gaps;  // pixels between them
};

TEST_F(FilledShapes, HatchedBrushesFillThroughRectangleWithGapsPerTheBackgroundMode) {
    const HatchCase cases[] = {
        {HS_HORIZONTAL, {{10, 12}, {30, 20}}, {{10, 13}, {12, 10}}},
        {HS_VERTICAL, {{12, 10}, {20, 33}}, {{13, 10}, {10, 12}}},
        {HS_FDIAGONAL, {{9, 17}, {20, 20}}, {{10, 17}, {9, 14}}},
        {HS_BDIAGONAL, {{9, 14}, {20, 11}}, {{10, 14}, {9, 17}}},
        {HS_CROSS, {{12, 13}, {13, 12}}, {{13, 13}, {9, 9}}},
        {HS_DIAGCROSS, {{9, 9}, {9, 14}}, {{10, 9}, {12, 13}}},
    };
    // Each of the six hatch styles is drawn under both background modes.
    for (int mode : {OPAQUE, TRANSPARENT}) {
        for (const HatchCase &c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "hatch " << c.hatch << (mode == OPAQUE ? " opaque" : " transparent"));
            clear();
            usePen(PS_SOLID);
            useBrush(CreateHatchBrush(c.hatch, kBrush));
            SetBkMode(dc(), mode);
            Rectangle(dc(), 0, 0, 40, 40);
            for (POINT p : c.lines)
                EXPECT_EQ(at(p), kBrush) << p.x << ", " << p.y;
            for (POINT p : c.gaps)
                EXPECT_EQ(at(p), mode == OPAQUE ? kBackground : kPaper) << p.x << ", " << p.y;
            // The outline is still drawn over the hatch, and nothing reaches x = 40.
            EXPECT_EQ(at(0, 0), kPen);
            EXPECT_EQ(at(39, 20), kPen);
            EXPECT_EQ(at(40, 20), kPaper);
        }
    }
}

TEST_F(FilledShapes, FiguresFarBeyondThePictureFillWhatShows) {
    // The vertices lie at the extremes of int, so any arithmetic on them must not overflow.
    const POINT triangle[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
    usePen(PS_SOLID, 3);
    useSolidBrush();
    // The figure covers the whole 200 × 200 picture, so both corners must be brush.
    EXPECT_TRUE(Rectangle(dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_EQ(at(0, 0), kBrush);
    EXPECT_EQ(at(199, 199), kBrush);
    clear();
    EXPECT_TRUE(Polygon(dc(), triangle, 3));
    EXPECT_EQ(at(100, 100), kBrush);
    clear();
    EXPECT_TRUE(Ellipse(dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_EQ(at(100, 100), kBrush);
    clear();
    // A very wide ellipse spanning y 100..300: (100, 150) lies inside it, while row 0 lies above
    // its top.
    EXPECT_TRUE(Ellipse(dc(), -1000000000, 100, 1000000000, 300));
    EXPECT_EQ(at(100, 150), kBrush);
    EXPECT_EQ(at(100, 0), kPaper);
    clear();
    // Only the Pie call's success is checked. The INT_MAX-wide pen that follows covers every pixel
    // whatever the Pie left.
    EXPECT_TRUE(Pie(dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, 0, INT_MIN));
    usePen(PS_SOLID, INT_MAX);
    EXPECT_TRUE(Rectangle(dc(), 50, 50, 60, 60));
    EXPECT_EQ(at(0, 0), kPen);
    EXPECT_EQ(at(199, 199), kPen);
}

// Counts of 1, 0 and −5, a null point array and a null device context must each fail without
// drawing anything.
TEST_F(FilledShapes, PolygonCountsThatCannotMakeAFigureFail) {
    const POINT points[] = {{10, 10}, {50, 50}, {90, 10}};
    usePen(PS_SOLID);
    EXPECT_FALSE(Polygon(dc(), points, 1));
    EXPECT_FALSE(Polygon(dc(), points, 0));
    EXPECT_FALSE(Polygon(dc(), points, -5));
    EXPECT_FALSE(Polygon(dc(), nullptr, 3));
    EXPECT_FALSE(Rectangle(nullptr, 0, 0, 10, 10));
    EXPECT_TRUE(inked().empty());
}

TEST_F(FilledShapes, AMillionSidedPolygonFillsLikeItsCircle) {
    // The polygon has 1,000,000 vertices on a circle of radius 80 around (100, 100). After
    // rounding, many neighbours coincide, because the circumference is only about 503 pixels.
    std::vector<POINT> points(1000000);
    for (size_t i = 0; i < points.size(); ++i) {
        // Vertex i sits at the fraction i / n of one full turn.
        double angle = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(points.size());
        points[i] = POINT{100 + static_cast<LONG>(std::lround(80 * std::cos(angle))),
                          100 + static_cast<LONG>(std::lround(80 * std::sin(angle)))};
    }
    usePen(PS_SOLID);
    useSolidBrush();
    ASSERT_TRUE(Polygon(dc(), points.data(), static_cast<int>(points.size())));
    // Vertex 0 sits at (180, 100), so column 181 stays paper. The outline at (100, 180) has brush
    // two pixels inside it.
    expect({{{100, 100}, kBrush},
            {{100, 178}, kBrush},
            {{100, 180}, kPen},
            {{10, 10}, kPaper},
            {{181, 100}, kPaper}});
}

} // namespace
