// The line nodes on the window: lines and line-tos through the pen position, polylines and
// Bézier curves with and without the current position, polygons in both fill modes, and point
// lists that hold nothing to draw.
#include "twod_fixture.h"

#include "twod/cobj_2d_lines.h"

using LineNodesTest = TwoDDrawingTest;

// The chain is a move to (10,10) and a line-to to (50,10). The separate line from (100,100) to
// (150,100) must not become the next line-to's start. So the second line-to runs from (50,10) down
// to (50,60), which is the final pen position.
TEST_F(LineNodesTest, ALineBetweenTwoLineTosLeavesTheChainWhole) {
    snMoveTo2D(nullptr, 10, 10);
    snLineTo2D(nullptr, 50, 10);
    snLine2D(nullptr, 100, 100, 150, 100);
    snLineTo2D(nullptr, 50, 60);
    render();
    // An empty result means every listed point has the colour. Here they are points on the three
    // drawn segments.
    EXPECT_EQ(pixelsOtherThan(white, {{30, 10}, {125, 100}, {50, 35}, {50, 59}}), "");
    // A line-to from the line's end at (150,100) to (50,60) would cross near (100,80).
    EXPECT_EQ(pixel(100, 80), black) << "the second line-to does not start at the line's end";
    EXPECT_EQ(scene_->pos2D[0], 50);
    EXPECT_EQ(scene_->pos2D[1], 60);
}

// Drawn with FALSE, the polyline starts at its first point. The line-to that follows still runs
// from (10,10), through (10,30), and not from the polyline's end at (150,60).
TEST_F(LineNodesTest, APolylineAloneNeitherUsesNorMovesTheCurrentPosition) {
    const POINT points[] = {{100, 20}, {150, 20}, {150, 60}};
    snMoveTo2D(nullptr, 10, 10);
    snPolyLine2D(nullptr, points, 3, FALSE);
    snLineTo2D(nullptr, 10, 50);
    render();
    EXPECT_EQ(pixelsOtherThan(white, {{125, 20}, {150, 40}, {10, 30}}), "");
    // (50,15) lies on the segment from (10,10) to (100,20), which would be drawn if the polyline
    // began at the pen position.
    EXPECT_EQ(pixel(50, 15), black);
}

TEST_F(LineNodesTest, APolylineFromTheCurrentPositionStartsThereAndEndsAtItsLastPoint) {
    // With TRUE the path is (50,50) to (100,50) to (100,100). The following line-to to (150,100),
    // passing (125,100), shows that the pen position ended on the last point.
    const POINT points[] = {{100, 50}, {100, 100}};
    snMoveTo2D(nullptr, 50, 50);
    snPolyLine2D(nullptr, points, 2, TRUE);
    snLineTo2D(nullptr, 150, 100);
    render();
    EXPECT_EQ(pixelsOtherThan(white, {{75, 50}, {100, 75}, {125, 100}}), "");
    EXPECT_EQ(scene_->pos2D[0], 150);
}

// The four collinear points are 3×1+1, so they make one straight curve without the pen position,
// passing (55,100). With TRUE, the three points are 3×1 and continue from the moved position
// (100,100), passing (100,145) and leaving the position at y 190.
TEST_F(LineNodesTest, BezierCurvesTakeThreeKPlusOneOrThreeKPoints) {
    const POINT straight[] = {{10, 100}, {40, 100}, {70, 100}, {100, 100}};
    const POINT onward[] = {{100, 130}, {100, 160}, {100, 190}};
    snPolyBezier2D(nullptr, straight, 4, FALSE);
    snMoveTo2D(nullptr, 100, 100);
    snPolyBezier2D(nullptr, onward, 3, TRUE);
    render();
    EXPECT_EQ(pixelsOtherThan(white, {{55, 100}, {100, 145}}), "");
    EXPECT_EQ(scene_->pos2D[1], 190);
}

// Five points are not 3k+1 and four points with the current position are not 3k. Neither curve
// appears, so (55,50) and (10,100) on their straight paths stay black.
TEST_F(LineNodesTest, BezierCountsThatGdiRejectsDrawNothing) {
    const POINT points[] = {{10, 50}, {40, 50}, {70, 50}, {100, 50}, {130, 50}};
    snPolyBezier2D(nullptr, points, 5, FALSE);
    snMoveTo2D(nullptr, 10, 150);
    snPolyBezier2D(nullptr, points, 4, TRUE);
    render();
    EXPECT_EQ(pixel(55, 50), black);
    EXPECT_EQ(pixel(10, 100), black);
}

// A pentagram: its middle is wound twice, so only the winding rule fills it.
TEST_F(LineNodesTest, APolygonIsClosedAndFilledInItsFillMode) {
    // (100,110) lies in the inner pentagon. (100,40) lies inside the top spike, below the vertex
    // at y 20, and (100,10) lies above that vertex.
    const POINT star[] = {{100, 20}, {147, 165}, {24, 75}, {176, 75}, {53, 165}};
    struct {
        int fillMode;
        COLORREF middle;
    } const cases[] = {{ALTERNATE, black}, {WINDING, blue}};
    for (const auto &c : cases) {
        cNode *polygon = snPolygon2D(nullptr, star, 5, c.fillMode);
        render();
        EXPECT_EQ(pixel(100, 110), c.middle) << c.fillMode;
        EXPECT_EQ(pixel(100, 40), blue) << "a point of the star";
        EXPECT_EQ(pixel(100, 10), black);
        // The node is deleted so that the next fill mode is rendered alone.
        smDelNode2D(polygon);
    }
}

TEST_F(LineNodesTest, PointListsWithoutPointsOrCountDrawNothingAndKeepNoCopy) {
    const POINT points[] = {{10, 10}, {90, 10}, {90, 90}};
    // A null pointer with a count, a negative count and a zero count each still create a node. The
    // loop below checks that each holds no points and no buffer.
    auto *noPoints = static_cast<cPolyLine2D *>(snPolyLine2D(nullptr, nullptr, 3, TRUE));
    auto *negative = static_cast<cPolyBezier2D *>(snPolyBezier2D(nullptr, points, -3, TRUE));
    auto *empty = static_cast<cPolygon2D *>(snPolygon2D(nullptr, points, 0, WINDING));
    ASSERT_NE(noPoints, nullptr);
    ASSERT_NE(negative, nullptr);
    ASSERT_NE(empty, nullptr);
    for (const PointList2D *list : {&noPoints->points, &negative->points, &empty->points}) {
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(list->points(), nullptr);
    }
    snMoveTo2D(nullptr, 30, 40);
    // A point list without points after a move must neither draw nor move the pen off (30,40).
    cNode *after = snPolyLine2D(nullptr, nullptr, 1, TRUE);
    render();
    EXPECT_EQ(pixel(50, 10), black);
    EXPECT_EQ(scene_->pos2D[0], 30) << "an empty path leaves the pen position";
    EXPECT_TRUE(boxes().empty());

    // New data replaces the copy; the node keeps its own copy of the caller's points.
    POINT changing[] = {{10, 10}, {90, 10}, {90, 90}};
    // Resending data to an existing node returns that same node. Changing the caller's array
    // afterwards must leave the drawn segment from (10,10) to (90,10) intact.
    EXPECT_EQ(snPolyLine2D(after, changing, 3, FALSE), after);
    changing[1] = {10, 90};
    render();
    EXPECT_EQ(static_cast<cPolyLine2D *>(after)->points.count(), 3);
    EXPECT_EQ(pixel(50, 10), white);
}
