// Curves: PolyBezier and PolyBezierTo, and the arcs of Arc, Pie and Chord — their end points,
// direction and counts.
#include "shapes_canvas.h"

#include <set>
#include <utility>

namespace {

using Curves = ShapesTest;
using PixelSet = std::set<std::pair<int, int>>;

// Converts points into a set of (x, y) pairs, so drawings compare by the pixels they cover
// regardless of order or duplicates.
PixelSet pixelSet(const std::vector<POINT> &points) {
    PixelSet set;
    for (POINT p : points)
        set.insert({p.x, p.y});
    return set;
}

TEST_F(Curves, ABezierWithEvenlySpacedControlsOnALineIsThatLine) {
    usePen(PS_SOLID);
    const POINT straight[] = {{10, 10}, {40, 10}, {70, 10}, {100, 10}};
    ASSERT_TRUE(PolyBezier(dc(), straight, 4));
    std::vector<POINT> bezier = inked();
    clear();
    MoveToEx(dc(), 10, 10, nullptr);
    LineTo(dc(), 100, 10);
    EXPECT_EQ(pixelSet(bezier), pixelSet(inked()));
    // Controls at 40 and 70 split 10 … 100 into equal thirds, so the curve is the segment itself.
    // Both drawings cover the 90 pixels x = 10 … 99, since the last point is not drawn.
    EXPECT_EQ(bezier.size(), 90u);
}

struct BezierEndsCase {
    std::vector<POINT> points;
    std::vector<POINT> drawn; // the first point and the joints between curves
    POINT last;               // not drawn
};

TEST_F(Curves, PolyBezierStartsExactlyAtItsFirstPointAndStopsBeforeItsLast) {
    // The third case joins two curves. It has seven points: the start, then three for each curve,
    // and the joint (100, 100) must be drawn.
    const BezierEndsCase cases[] = {
        {{{10, 100}, {30, 20}, {150, 180}, {180, 60}}, {{10, 100}}, {180, 60}},
        {{{20, 20}, {180, 20}, {20, 180}, {180, 180}}, {{20, 20}}, {180, 180}},
        {{{30, 150}, {40, 40}, {90, 40}, {100, 100}, {110, 160}, {160, 160}, {170, 50}},
         {{30, 150}, {100, 100}},
         {170, 50}},
    };
    usePen(PS_SOLID);
    for (const BezierEndsCase &c : cases) {
        clear();
        ASSERT_TRUE(PolyBezier(dc(), c.points.data(), static_cast<DWORD>(c.points.size())));
        for (POINT p : c.drawn)
            EXPECT_EQ(at(p), kPen) << p.x << ", " << p.y;
        EXPECT_EQ(at(c.last), kPaper);
        // The curve comes within a pixel of its last point.
        bool reached = false;
        // The last pixel itself stays paper, so its 3 × 3 neighbourhood is searched to show that
        // the curve still gets there.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                reached = reached || at(c.last.x + dx, c.last.y + dy) == kPen;
        EXPECT_TRUE(reached);
    }
}

TEST_F(Curves, PolyBezierToStartsAtTheCurrentPositionAndMovesIt) {
    usePen(PS_SOLID);
    const POINT points[] = {{50, 100}, {100, 100}, {130, 150}};
    // The current position (20, 150) acts as the first point of the curve, so three points make
    // one curve. Afterwards the position is the last point, even though that pixel stays paper.
    MoveToEx(dc(), 20, 150, nullptr);
    ASSERT_TRUE(PolyBezierTo(dc(), points, 3));
    EXPECT_EQ(at(20, 150), kPen);
    EXPECT_EQ(at(130, 150), kPaper);
    POINT position{};
    GetCurrentPositionEx(dc(), &position);
    EXPECT_EQ(position.x, 130);
    EXPECT_EQ(position.y, 150);
}

TEST_F(Curves, BezierPointCountsOtherThanWholeCurvesFailAndDrawNothing) {
    usePen(PS_SOLID);
    const POINT points[] = {{10, 10}, {50, 90}, {90, 10}, {130, 90}, {170, 10}, {190, 90}, {10, 190}};
    const struct {
        bool to; // PolyBezierTo rather than PolyBezier
        DWORD count;
    } cases[] = {{false, 5}, {false, 3}, {false, 2}, {false, 1}, {false, 0},
                 {true, 4},  {true, 5},  {true, 2},  {true, 1},  {true, 0}};
    MoveToEx(dc(), 100, 100, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.to ? "PolyBezierTo " : "PolyBezier ") << c.count);
        EXPECT_FALSE(c.to ? PolyBezierTo(dc(), points, c.count) : PolyBezier(dc(), points, c.count));
    }
    EXPECT_FALSE(PolyBezier(dc(), nullptr, 4));
    EXPECT_TRUE(inked().empty());
    POINT position{};
    GetCurrentPositionEx(dc(), &position);
    EXPECT_EQ(position.x, 100);
    EXPECT_EQ(position.y, 100);
}

// The circle in (50, 50) – (150, 150): centre (99.5, 99.5), outline pixels 50 … 149.
class Arcs : public ShapesTest {
protected:
    // The circle is first drawn with NULL_BRUSH to record only its outline pixels. The canvas is
    // then cleared and the solid brush selected, so Pie and Chord fill in kBrush.
    void SetUp() override {
        ShapesTest::SetUp();
        usePen(PS_SOLID);
        useStock(NULL_BRUSH);
        Ellipse(dc(), 50, 50, 150, 150);
        circle_ = pixelSet(inked());
        clear();
        useSolidBrush();
    }
    const PixelSet &circle() const { return circle_; }

private:
    PixelSet circle_;
};

TEST_F(Arcs, ArcRunsCounterClockwiseFromTheStartRadialToTheEndRadial) {
    // The start radial points right through (150, 100) and the end radial points up through (100,
    // 50). Counter-clockwise on screen, the arc runs from one to the other, so every pixel has x ≥
    // 100 and y ≤ 100.
    ASSERT_TRUE(Arc(dc(), 50, 50, 150, 150, 150, 100, 100, 50)); // the upper right quarter
    PixelSet arc = pixelSet(inked());
    EXPECT_TRUE(arc.count({149, 100})); // where the radial through (150, 100) meets the circle
    EXPECT_FALSE(arc.count({100, 50})); // the end, on the radial through (100, 50), is not drawn
    EXPECT_TRUE(arc.count({101, 50}));
    for (auto [x, y] : arc)
        EXPECT_TRUE(x >= 100 && y <= 100) << x << ", " << y;
    for (auto [x, y] : circle()) {
        if (x > 100 && y < 100) {
            EXPECT_TRUE(arc.count({x, y})) << x << ", " << y;
        }
    }

    clear();
    // Swapping the two radials gives the other three quarters. The check below skips a margin near
    // the shared ends (x > 101, y < 98), so boundary pixels are not required to be missing.
    ASSERT_TRUE(Arc(dc(), 50, 50, 150, 150, 100, 50, 150, 100)); // the other three quarters
    PixelSet rest = pixelSet(inked());
    EXPECT_TRUE(rest.count({100, 50}));
    EXPECT_TRUE(rest.count({50, 99}));
    EXPECT_TRUE(rest.count({100, 149}));
    for (auto [x, y] : circle()) {
        if (x > 101 && y < 98) {
            EXPECT_FALSE(rest.count({x, y})) << x << ", " << y;
        }
    }
}

TEST_F(Arcs, StartAndEndOnOneRadialDrawTheWholeEllipse) {
    // Both radials of each pair leave the centre (99.5, 99.5) in one direction. From the centre,
    // (251, 101) lies at (151.5, 1.5), three times the offset (50.5, 0.5) of (150, 100). (0, 0)
    // and (10, 10) both lie up and to the left along the diagonal.
    const POINT ends[][2] = {{{150, 100}, {150, 100}}, {{150, 100}, {251, 101}}, {{0, 0}, {10, 10}}};
    for (const auto &end : ends) {
        SCOPED_TRACE(testing::Message()
                     << end[0].x << ", " << end[0].y << " / " << end[1].x << ", " << end[1].y);
        clear();
        ASSERT_TRUE(Arc(dc(), 50, 50, 150, 150, end[0].x, end[0].y, end[1].x, end[1].y));
        EXPECT_EQ(pixelSet(inked()), circle());
    }
}

struct PixelCase {
    POINT point;
    COLORREF expected;
};

TEST_F(Arcs, PieAddsTheRadiiToTheCentreAndFillsTheSlice) {
    ASSERT_TRUE(Pie(dc(), 50, 50, 150, 150, 150, 100, 100, 50));
    // The centre pixel and both radii lie on the outline. (99, 99) and (100, 101) lie just outside
    // the quarter and stay paper, while (101, 99) is just inside and is filled.
    const PixelCase cases[] = {
        {{100, 100}, kPen},                       // the centre
        {{120, 100}, kPen},                       // the radius to the start
        {{148, 100}, kPen},   {{149, 100}, kPen}, // the arc's start
        {{100, 80}, kPen},                        // the radius from the end
        {{100, 50}, kPen},                        // the arc's end closes the figure
        {{120, 80}, kBrush},  {{130, 75}, kBrush},  {{101, 99}, kBrush}, {{80, 80}, kPaper},
        {{120, 120}, kPaper}, {{100, 101}, kPaper}, {{99, 99}, kPaper},
    };
    for (const PixelCase &c : cases)
        EXPECT_EQ(at(c.point), c.expected) << c.point.x << ", " << c.point.y;
}

TEST_F(Arcs, ChordClosesTheArcWithAStraightLine) {
    ASSERT_TRUE(Chord(dc(), 50, 50, 150, 150, 150, 100, 100, 50));
    // The brush fills only the segment between the chord and the arc. Pixels on the centre's side
    // of the chord, and the centre itself, stay paper.
    const PixelCase cases[] = {
        {{124, 75}, kPen},   // on the chord from (100, 50) to (149, 100), midway rounded down
        {{125, 75}, kBrush}, // on the arc's side
        {{123, 75}, kPaper}, // on the centre's side
        {{135, 70}, kBrush}, {{110, 90}, kPaper}, {{100, 50}, kPen}, {{149, 100}, kPen}, {{100, 100}, kPaper},
    };
    for (const PixelCase &c : cases)
        EXPECT_EQ(at(c.point), c.expected) << c.point.x << ", " << c.point.y;
}

} // namespace
