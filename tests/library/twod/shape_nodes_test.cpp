// The shape nodes on the window: rectangles with both corners inside, circle arcs by angle,
// arcs and pies in a bounding box, and single pixels.
#include "twod_fixture.h"

#include "twod/cobj_2d_curves.h"

#include <limits>

class ShapeNodesTest : public TwoDDrawingTest {
protected:
    // Whether a pixel within one of (x, y) has the colour: points on a curve fall on the pixel
    // grid by the device's rounding.
    bool closeTo(int x, int y, COLORREF colour) const {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (pixel(x + dx, y + dy) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(ShapeNodesTest, ARectangleHoldsBothCorners) {
    snRectangle2D(nullptr, 10, 10, 20, 20);
    render();
    EXPECT_EQ(pixelsOtherThan(white, {{10, 10}, {20, 10}, {10, 20}, {20, 20}, {15, 20}}), "");
    EXPECT_EQ(pixelsOtherThan(blue, {{11, 11}, {15, 15}, {19, 19}}), "");
    EXPECT_EQ(pixelsOtherThan(black, {{21, 15}, {15, 21}, {9, 15}, {15, 9}, {21, 21}}), "");
}

// Angles run counter-clockwise on the screen from the positive x axis.
TEST_F(ShapeNodesTest, ACircleArcRunsFromItsStartAngleOverItsSweep) {
    struct {
        float start, sweep;
        bool upperRight, upperLeft, lowerLeft;
    } const cases[] = {
        {0, 90, true, false, false},
        {90, 90, false, true, false},
        {0, 360, true, true, true},
        // A negative sweep still runs counter-clockwise, from the bottom round to the left.
        {-90, -90, true, true, false},
    };
    for (const auto &c : cases) {
        cNode *circle = snCircle2D(nullptr, 100, 100, 50, c.start, c.sweep);
        render();
        EXPECT_EQ(closeTo(135, 65, white), c.upperRight) << c.start << " " << c.sweep;
        EXPECT_EQ(closeTo(65, 65, white), c.upperLeft) << c.start << " " << c.sweep;
        EXPECT_EQ(closeTo(65, 135, white), c.lowerLeft) << c.start << " " << c.sweep;
        EXPECT_EQ(pixel(100, 100), black) << "an arc is not filled";
        smDelNode2D(circle);
    }
}

TEST_F(ShapeNodesTest, TheQuarterArcEndsOnItsPoints) {
    snCircle2D(nullptr, 100, 100, 50, 0, 90);
    render();
    EXPECT_TRUE(closeTo(150, 100, white));
    EXPECT_TRUE(closeTo(100, 50, white));
    EXPECT_FALSE(closeTo(100, 150, white));
    EXPECT_FALSE(closeTo(50, 100, white));
}

TEST_F(ShapeNodesTest, AnglesThatAreNotNumbersDrawNoCrash) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    snCircle2D(nullptr, 100, 100, 50, nan, 90);
    snCircle2D(nullptr, std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::min(), 45, 90);
    render();
    EXPECT_EQ(pixel(150, 150), black);
}

TEST_F(ShapeNodesTest, ArcsOutlineAndPiesFillTheirPartOfTheEllipse) {
    struct {
        bool pie;
        COLORREF inside;
    } const cases[] = {{false, black}, {true, blue}};
    for (const auto &c : cases) {
        cNode *node = c.pie ? snPie2D(nullptr, 50, 50, 150, 150, 150, 100, 100, 50)
                            : snArc2D(nullptr, 50, 50, 150, 150, 150, 100, 100, 50);
        render();
        EXPECT_EQ(pixel(120, 80), c.inside) << c.pie;
        EXPECT_TRUE(closeTo(135, 65, white)) << c.pie;
        EXPECT_EQ(pixel(80, 120), black) << c.pie;
        EXPECT_FALSE(closeTo(65, 135, white)) << c.pie;
        smDelNode2D(node);
    }
}

TEST_F(ShapeNodesTest, APixelHasThePensColourOfItsCreation) {
    snPixel2D(nullptr, 30, 30);
    snPen2D(nullptr, pen(red));
    snPixel2D(nullptr, 40, 30);
    render();
    EXPECT_EQ(pixel(30, 30), white);
    EXPECT_EQ(pixel(40, 30), red);
    EXPECT_EQ(pixel(31, 30), black);
}
