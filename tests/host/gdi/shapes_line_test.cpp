// Cosmetic and wide lines: LineTo, Polyline, PolylineTo — which pixels, the current position,
// dash patterns, pen widths, and inputs far outside the picture.
#include "shapes_canvas.h"

#include <climits>
#include <cstdint>

namespace {

using Lines = ShapesTest;

struct OctantCase {
    POINT delta;     // from (100, 100)
    POINT middle;    // lit where the exact line is midway between two pixels: the smaller wins
    POINT otherHalf; // the pixel on the other side of that midpoint: not lit
    POINT beforeEnd; // the last pixel drawn
};

TEST_F(Lines, LineToDrawsFromTheStartUpToButNotIncludingTheEndInEveryOctant) {
    const OctantCase cases[] = {
        {{10, 3}, {5, 1}, {5, 2}, {9, 3}},         {{3, 10}, {1, 5}, {2, 5}, {3, 9}},
        {{-3, 10}, {-2, 5}, {-1, 5}, {-3, 9}},     {{-10, 3}, {-5, 1}, {-5, 2}, {-9, 3}},
        {{-10, -3}, {-5, -2}, {-5, -1}, {-9, -3}}, {{-3, -10}, {-2, -5}, {-1, -5}, {-3, -9}},
        {{3, -10}, {1, -5}, {2, -5}, {3, -9}},     {{10, -3}, {5, -2}, {5, -1}, {9, -3}},
        {{10, 0}, {5, 0}, {5, 1}, {9, 0}},         {{0, -10}, {0, -5}, {1, -5}, {0, -9}},
        {{7, 7}, {3, 3}, {3, 4}, {6, 6}},          {{-7, 7}, {-3, 3}, {-3, 4}, {-6, 6}},
    };
    usePen(PS_SOLID);
    for (const OctantCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "to (100 + " << c.delta.x << ", 100 + " << c.delta.y << ")");
        clear();
        MoveToEx(dc(), 100, 100, nullptr);
        ASSERT_TRUE(LineTo(dc(), 100 + c.delta.x, 100 + c.delta.y));
        EXPECT_EQ(at(100, 100), kPen);
        EXPECT_EQ(at(100 + c.beforeEnd.x, 100 + c.beforeEnd.y), kPen);
        EXPECT_EQ(at(100 + c.delta.x, 100 + c.delta.y), kPaper);
        EXPECT_EQ(at(100 + c.middle.x, 100 + c.middle.y), kPen);
        EXPECT_EQ(at(100 + c.otherHalf.x, 100 + c.otherHalf.y), kPaper);
        int length = std::max(std::abs(c.delta.x), std::abs(c.delta.y));
        EXPECT_EQ(static_cast<int>(inked().size()), length);
        POINT position{};
        GetCurrentPositionEx(dc(), &position);
        EXPECT_EQ(position.x, 100 + c.delta.x);
        EXPECT_EQ(position.y, 100 + c.delta.y);
    }
}

TEST_F(Lines, ALineAndItsReverseLightTheSamePixelsButTheirEnds) {
    const POINT segments[][2] = {
        {{10, 10}, {190, 67}},  {{20, 150}, {33, 20}}, {{5, 5}, {9, 194}},
        {{100, 100}, {60, 88}}, {{3, 50}, {197, 51}},
    };
    usePen(PS_SOLID);
    for (const auto &segment : segments) {
        POINT a = segment[0], b = segment[1];
        SCOPED_TRACE(testing::Message() << "(" << a.x << ", " << a.y << ") - (" << b.x << ", " << b.y << ")");
        clear();
        MoveToEx(dc(), a.x, a.y, nullptr);
        LineTo(dc(), b.x, b.y);
        std::vector<COLORREF> forward = snapshot();
        clear();
        MoveToEx(dc(), b.x, b.y, nullptr);
        LineTo(dc(), a.x, a.y);
        std::vector<COLORREF> backward = snapshot();
        auto index = [](POINT p) { return static_cast<size_t>(p.y) * kSize + p.x; };
        EXPECT_EQ(forward[index(a)], kPen);
        EXPECT_EQ(backward[index(a)], kPaper);
        EXPECT_EQ(forward[index(b)], kPaper);
        EXPECT_EQ(backward[index(b)], kPen);
        forward[index(a)] = backward[index(a)];
        forward[index(b)] = backward[index(b)];
        EXPECT_EQ(forward, backward);
    }
}

TEST_F(Lines, OnlyTheToFunctionsUseAndMoveTheCurrentPosition) {
    usePen(PS_SOLID);
    const POINT points[] = {{20, 10}, {20, 30}};
    POINT position{};

    MoveToEx(dc(), 5, 10, nullptr);
    ASSERT_TRUE(Polyline(dc(), points, 2));
    GetCurrentPositionEx(dc(), &position);
    EXPECT_EQ(position.x, 5);
    EXPECT_EQ(position.y, 10);
    EXPECT_EQ(at(5, 10), kPaper); // Polyline starts at its first point, not at the position
    EXPECT_EQ(at(20, 10), kPen);
    EXPECT_EQ(at(20, 29), kPen);
    EXPECT_EQ(at(20, 30), kPaper);

    clear();
    ASSERT_TRUE(PolylineTo(dc(), points, 2));
    GetCurrentPositionEx(dc(), &position);
    EXPECT_EQ(position.x, 20);
    EXPECT_EQ(position.y, 30);
    EXPECT_EQ(at(5, 10), kPen); // from the position …
    EXPECT_EQ(at(19, 10), kPen);
    EXPECT_EQ(at(20, 10), kPen);   // … through the first point …
    EXPECT_EQ(at(20, 30), kPaper); // … up to the last, not drawn

    clear();
    MoveToEx(dc(), 60, 60, nullptr);
    ASSERT_TRUE(LineTo(dc(), 60, 60));
    EXPECT_TRUE(inked().empty()); // a line of no length draws nothing
}

TEST_F(Lines, EachPixelIsWrittenOnceWhereAPolylineMeetsItself) {
    // A white pen XORed onto white paper turns black the pixels written an odd number of times.
    usePen(PS_SOLID, 1, RGB(255, 255, 255));
    SetROP2(dc(), R2_XORPEN);
    const POINT backAndForth[] = {{10, 20}, {60, 20}, {10, 20}, {10, 21}};
    const POINT crossing[] = {{100, 100}, {140, 140}, {140, 100}, {100, 140}, {99, 140}};
    ASSERT_TRUE(Polyline(dc(), backAndForth, 4));
    ASSERT_TRUE(Polyline(dc(), crossing, 5));
    const struct {
        POINT point;
        COLORREF expected;
    } cases[] = {
        {{30, 20}, RGB(0, 0, 0)},   // covered going and coming back: inverted once
        {{10, 20}, RGB(0, 0, 0)},   // the first point, passed three times
        {{60, 20}, RGB(0, 0, 0)},   // the turning point
        {{10, 21}, kPaper},         // the last point is not drawn
        {{120, 120}, RGB(0, 0, 0)}, // where the diagonals cross
        {{130, 130}, RGB(0, 0, 0)}, {{120, 121}, kPaper},
    };
    for (const auto &c : cases)
        EXPECT_EQ(at(c.point), c.expected) << c.point.x << ", " << c.point.y;
}

struct DashCase {
    int style;
    std::vector<int> drawn;   // x of pixels in the pen's colour on a line from x = 10
    std::vector<int> skipped; // x of pixels in the gaps
};

TEST_F(Lines, StyledPensDrawTheirDashesAndFillTheGapsOnlyWhenOpaque) {
    const DashCase cases[] = {
        {PS_DASH, {10, 27, 34, 51}, {28, 33, 52, 57}},
        {PS_DOT, {10, 12, 16, 18}, {13, 15, 19, 21}},
        {PS_DASHDOT, {10, 18, 25, 27, 34}, {19, 24, 28, 33}},
        {PS_DASHDOTDOT, {10, 18, 22, 24, 28, 30, 34}, {19, 21, 25, 27, 31, 33}},
        {PS_SOLID, {10, 19, 28, 33}, {}},
        {PS_INSIDEFRAME, {10, 19, 28, 33}, {}},
    };
    for (int mode : {OPAQUE, TRANSPARENT}) {
        for (const DashCase &c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "style " << c.style << (mode == OPAQUE ? " opaque" : " transparent"));
            clear();
            usePen(c.style);
            SetBkMode(dc(), mode);
            MoveToEx(dc(), 10, 10, nullptr);
            LineTo(dc(), 100, 10);
            for (int x : c.drawn)
                EXPECT_EQ(at(x, 10), kPen) << "x = " << x;
            for (int x : c.skipped)
                EXPECT_EQ(at(x, 10), mode == OPAQUE ? kBackground : kPaper) << "x = " << x;
            EXPECT_EQ(at(100, 10), kPaper);
            EXPECT_EQ(at(50, 11), kPaper);
        }
    }
}

TEST_F(Lines, TheDashPatternRunsOnAcrossTheSegmentsOfOneCallAndRestartsWithTheNext) {
    usePen(PS_DASH);
    SetBkMode(dc(), OPAQUE);
    const POINT bent[] = {{10, 20}, {20, 20}, {20, 60}};
    Polyline(dc(), bent, 3);
    MoveToEx(dc(), 110, 20, nullptr);
    LineTo(dc(), 120, 20);
    LineTo(dc(), 120, 60);
    const struct {
        POINT point;
        COLORREF expected;
    } cases[] = {
        {{20, 27}, kPen},        // pixel 17 of the polyline: the end of the first dash
        {{20, 28}, kBackground}, // pixel 18: the gap, although the second segment began at pixel 10
        {{20, 34}, kPen},        // pixel 24: the next dash
        {{120, 28}, kPen},       // the second LineTo starts a new pattern at (120, 20)
        {{120, 37}, kPen},       {{120, 38}, kBackground},
    };
    for (const auto &c : cases)
        EXPECT_EQ(at(c.point), c.expected) << c.point.x << ", " << c.point.y;
}

struct WidthCase {
    int width;
    int firstRow; // of a horizontal line along row 100
    int lastRow;
};

TEST_F(Lines, WidePensCoverTheirWidthCentredOnTheLine) {
    const WidthCase cases[] = {{2, 99, 100}, {3, 99, 101}, {4, 98, 101},
                               {5, 98, 102}, {8, 96, 103}, {11, 95, 105}};
    for (const WidthCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        clear();
        usePen(PS_SOLID, c.width);
        MoveToEx(dc(), 40, 100, nullptr);
        LineTo(dc(), 160, 100); // across
        MoveToEx(dc(), 100, 20, nullptr);
        LineTo(dc(), 100, 60); // down: the same extent in columns
        EXPECT_EQ(at(100, c.firstRow - 1), kPaper);
        EXPECT_EQ(at(100, c.firstRow), kPen);
        EXPECT_EQ(at(100, c.lastRow), kPen);
        EXPECT_EQ(at(100, c.lastRow + 1), kPaper);
        EXPECT_EQ(at(c.firstRow - 1, 40), kPaper);
        EXPECT_EQ(at(c.firstRow, 40), kPen);
        EXPECT_EQ(at(c.lastRow, 40), kPen);
        EXPECT_EQ(at(c.lastRow + 1, 40), kPaper);
    }
}

TEST_F(Lines, WidePensHaveRoundEndsAndDrawSolidWhateverTheirStyle) {
    usePen(PS_DASH, 9);
    SetBkMode(dc(), OPAQUE);
    MoveToEx(dc(), 20, 50, nullptr);
    LineTo(dc(), 80, 50);
    const struct {
        POINT point;
        COLORREF expected;
    } cases[] = {
        {{84, 50}, kPen}, // the round end reaches 4.5 pixels past the end point
        {{85, 50}, kPaper}, {{82, 46}, kPen},   {{83, 46}, kPaper}, // a square end would cover this corner
        {{80, 46}, kPen},   {{16, 50}, kPen},                       // and before the start
        {{15, 50}, kPaper}, {{40, 50}, kPen},                       // where a dash pattern would have a gap
        {{40, 46}, kPen},   {{40, 45}, kPaper},
    };
    for (const auto &c : cases)
        EXPECT_EQ(at(c.point), c.expected) << c.point.x << ", " << c.point.y;
}

TEST_F(Lines, WideLinesOutsideThePictureReachIntoItByHalfTheirWidth) {
    usePen(PS_SOLID, 9); // reaches 4 pixels above and below its path
    const POINT above[] = {{-50, -3}, {250, -3}, {250, -100}};
    Polyline(dc(), above, 3);
    MoveToEx(dc(), 203, 300, nullptr); // down the right edge, outside
    LineTo(dc(), 203, -300);
    const struct {
        POINT point;
        COLORREF expected;
    } cases[] = {
        {{100, 0}, kPen}, {{100, 1}, kPen}, {{100, 2}, kPaper}, {{199, 100}, kPen}, {{198, 100}, kPaper},
    };
    for (const auto &c : cases)
        EXPECT_EQ(at(c.point), c.expected) << c.point.x << ", " << c.point.y;
}

TEST_F(Lines, NullPensDrawNothingButStillMoveThePosition) {
    usePen(PS_NULL);
    MoveToEx(dc(), 10, 10, nullptr);
    EXPECT_TRUE(LineTo(dc(), 90, 90));
    const POINT points[] = {{0, 0}, {199, 199}, {0, 199}};
    EXPECT_TRUE(Polyline(dc(), points, 3));
    EXPECT_TRUE(inked().empty());
    POINT position{};
    GetCurrentPositionEx(dc(), &position);
    EXPECT_EQ(position.x, 90);
    EXPECT_EQ(position.y, 90);
}

struct FarCase {
    POINT from;
    POINT to;
    std::vector<POINT> drawn;
    std::vector<POINT> clear;
};

TEST_F(Lines, LinesFromFarOutsideThePictureDrawExactlyTheirVisiblePixels) {
    const FarCase cases[] = {
        {{INT_MIN, 5}, {INT_MAX, 5}, {{0, 5}, {199, 5}}, {{0, 4}, {0, 6}}},
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {{0, 0}, {150, 150}, {199, 199}}, {{150, 151}, {151, 150}}},
        {{7, INT_MAX}, {7, INT_MIN}, {{7, 0}, {7, 199}}, {{6, 100}, {8, 100}}},
        // The exact line is just past midway between x = 100 and 101 on every visible row.
        {{100, INT_MIN}, {101, INT_MAX}, {{101, 0}, {101, 199}}, {{100, 0}, {100, 199}}},
        {{INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {}, {}},
        {{-1000000, 300}, {1000000, -300}, {{0, 0}, {199, 0}}, {{0, 1}, {199, 1}}},
    };
    usePen(PS_SOLID);
    for (const FarCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.from.x << ", " << c.from.y << ") - (" << c.to.x << ", " << c.to.y << ")");
        clear();
        MoveToEx(dc(), c.from.x, c.from.y, nullptr);
        EXPECT_TRUE(LineTo(dc(), c.to.x, c.to.y));
        for (POINT p : c.drawn)
            EXPECT_EQ(at(p), kPen) << p.x << ", " << p.y;
        for (POINT p : c.clear)
            EXPECT_EQ(at(p), kPaper) << p.x << ", " << p.y;
        if (c.drawn.empty()) {
            EXPECT_TRUE(inked().empty());
        }
    }
}

TEST_F(Lines, AMillionPointsMostlyFarOutsideStayInsideThePicture) {
    std::vector<POINT> points(1000000);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>(seed >> 8) % 200001 - 100000;
    };
    for (POINT &p : points)
        p = POINT{next(), next()};
    usePen(PS_DOT);
    EXPECT_TRUE(Polyline(dc(), points.data(), static_cast<int>(points.size())));
    EXPECT_TRUE(PolylineTo(dc(), points.data(), static_cast<DWORD>(points.size())));
    usePen(PS_SOLID, 7);
    EXPECT_TRUE(Polyline(dc(), points.data(), static_cast<int>(points.size())));
    EXPECT_FALSE(inked().empty());
}

TEST_F(Lines, CountsAndPointersThatCannotBeDrawnFail) {
    usePen(PS_SOLID);
    const POINT points[] = {{10, 10}, {50, 50}, {90, 10}, {130, 50}, {170, 10}};
    MoveToEx(dc(), 5, 5, nullptr);
    EXPECT_FALSE(Polyline(dc(), points, 1));
    EXPECT_FALSE(Polyline(dc(), points, 0));
    EXPECT_FALSE(Polyline(dc(), points, -1));
    EXPECT_FALSE(Polyline(dc(), nullptr, 3));
    EXPECT_FALSE(PolylineTo(dc(), points, 0));
    EXPECT_FALSE(PolylineTo(dc(), nullptr, 2));
    EXPECT_FALSE(LineTo(nullptr, 3, 3));
    EXPECT_FALSE(Polyline(nullptr, points, 2));
    EXPECT_TRUE(inked().empty());
    POINT position{};
    GetCurrentPositionEx(dc(), &position);
    EXPECT_EQ(position.x, 5);
    EXPECT_EQ(position.y, 5);
}

} // namespace
