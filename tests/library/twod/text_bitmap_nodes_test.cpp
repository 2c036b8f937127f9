// The text and bitmap nodes on the window: texts in their creation's pen colour, text blocks
// reaching to the client area's edges, and bitmaps in their own size or fitted to the window.
#include "twod_fixture.h"

#include "twod/cobj_2d_bitmap.h"
#include "twod/cobj_2d_text.h"

// The fixture adds pixel counting over a region and a resize that the scene is told about.
class TextBitmapNodesTest : public TwoDTest {
protected:
    // The pixels of the colour in the rectangle [left, right) × [top, bottom).
    int count(COLORREF colour, int left, int top, int right, int bottom) const {
        // The count is taken over the half-open ranges, so right and bottom themselves are not
        // counted.
        int found = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                found += pixel(x, y) == colour ? 1 : 0;
            }
        }
        return found;
    }

    void resizeWindow(int width, int height) {
        // Only the size changes. scene_->resize() follows so that nodes laid out afterwards see
        // the new client size.
        SetWindowPos(scene_->window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        scene_->resize();
    }
};

// Both texts say "WWW" at x 20. The one at y 20, made before the pen node, must show white and no
// red. The one at y 100 must show red.
TEST_F(TextBitmapNodesTest, ATextIsWrittenInThePenColourOfItsCreation) {
    snText2D(nullptr, "WWW", 20, 20);
    snPen2D(nullptr, pen(red));
    snText2D(nullptr, "WWW", 20, 100);
    render();
    EXPECT_GT(count(white, 20, 20, 80, 60), 0) << "the stock white pen's colour";
    EXPECT_EQ(count(red, 20, 20, 80, 60), 0);
    EXPECT_GT(count(red, 20, 100, 80, 140), 0);
    EXPECT_EQ(count(red, 0, 0, 20, 200), 0) << "nothing left of the text's point";
    EXPECT_EQ(count(white, 0, 0, 20, 200), 0);
}

TEST_F(TextBitmapNodesTest, ATextKeepsItsOwnCopy) {
    char text[] = "WWW";
    // The node copies the characters, so clearing the caller's buffer afterwards does not change
    // node->text.
    auto *node = static_cast<cText2D *>(snText2D(nullptr, text, 20, 20));
    text[0] = '\0';
    EXPECT_EQ(node->text, "WWW");
    EXPECT_EQ(snText2D(node, nullptr, 1, 2), node) << "no text is an empty text";
    EXPECT_EQ(node->text, "");
    render();
    EXPECT_EQ(count(white, 0, 0, 100, 100), 0);
}

// A right and bottom of 0 are replaced by the client width and height, here size by size.
// DT_RIGHT|DT_BOTTOM puts the text in the lower right corner, below y 150.
TEST_F(TextBitmapNodesTest, ATextBlockWithoutRightAndBottomReachesTheClientEdges) {
    auto *block = static_cast<cTextBlock2D *>(
        snTextBlock2D(nullptr, "WW", 0, 0, 0, 0, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE));
    EXPECT_EQ(block->rect.right, size);
    EXPECT_EQ(block->rect.bottom, size);
    render();
    EXPECT_GT(count(white, 150, 170, size, size), 0);
    EXPECT_EQ(count(white, 0, 0, size, 150), 0);

    // A modified node is laid out the same way, against the client area of that moment.
    resizeWindow(300, 250);
    // With the client at 300 by 250, a right of -5 and a bottom of 0 both become the client edges.
    // Positive values, as in the next call, are kept.
    snTextBlock2D(block, "WW", 10, 10, -5, 0, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    EXPECT_EQ(block->rect.right, 300);
    EXPECT_EQ(block->rect.bottom, 250);
    snTextBlock2D(block, "WW", 10, 10, 120, 90, 0);
    EXPECT_EQ(block->rect.right, 120);
}

TEST_F(TextBitmapNodesTest, ATextBlockMeasuredWithCalcRectKeepsItsRectangle) {
    // DT_CALCRECT measures the text when drawn, but the stored rectangle keeps 190 by 190.
    auto *block = static_cast<cTextBlock2D *>(snTextBlock2D(nullptr, "W", 10, 10, 190, 190, DT_CALCRECT));
    render();
    EXPECT_EQ(block->rect.right, 190);
    EXPECT_EQ(block->rect.bottom, 190);
}

TEST_F(TextBitmapNodesTest, ABitmapIsDrawnInItsOwnSize) {
    // A 20 by 10 DIB. A width or height of 0 takes the DIB's own size, while 5 by 70 is stored as
    // given. Either way the green covers exactly 20 by 10 pixels from (30,40) to (49,49).
    HGLOBAL dib = solidDib(20, 10, green);
    struct {
        int width, height;
    } const cases[] = {{0, 0}, {5, 70}};
    for (const auto &c : cases) {
        auto *node = static_cast<cBitmap2D *>(snBitmap2D(nullptr, dib, 30, 40, c.width, c.height, FALSE));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->width, c.width != 0 ? c.width : 20);
        EXPECT_EQ(node->height, c.height != 0 ? c.height : 10);
        render();
        EXPECT_EQ(pixelsOtherThan(green, {{30, 40}, {49, 40}, {30, 49}, {49, 49}}), "") << c.width;
        EXPECT_EQ(pixelsOtherThan(black, {{50, 45}, {40, 50}, {29, 45}, {40, 39}}), "") << c.width;
        smDelNode2D(node);
    }
    GlobalFree(dib);
}

TEST_F(TextBitmapNodesTest, AFittedBitmapKeepsItsDistancesToTheRightAndBottomEdges) {
    resizeWindow(640, 480);
    HGLOBAL dib = solidDib(20, 10, green);
    // In fitted mode on a 640 by 480 client, the width 200 and height 100 are stored as distances
    // to the edges: 640-200=440 and 480-100=380.
    auto *node = static_cast<cBitmap2D *>(snBitmap2D(nullptr, dib, 10, 20, 200, 100, TRUE));
    GlobalFree(dib); // the node keeps a device bitmap of its own
    EXPECT_EQ(node->width, 440);
    EXPECT_EQ(node->height, 380);
    render();
    EXPECT_EQ(pixelsOtherThan(green, {{10, 20}, {209, 20}, {10, 119}, {209, 119}}), "");
    EXPECT_EQ(pixelsOtherThan(black, {{210, 50}, {50, 120}}), "");

    // At 800 by 600 the fitted size becomes 800-440=360 by 600-380=220, so green runs to x 369 and
    // down to y 239.
    resizeWindow(800, 600);
    EXPECT_EQ(pixelsOtherThan(green, {{369, 20}, {10, 239}, {369, 239}}), "") << "360 × 220";
    EXPECT_EQ(pixelsOtherThan(black, {{370, 50}, {50, 240}}), "");
}

TEST_F(TextBitmapNodesTest, ABitmapThatCannotBeConvertedDrawsNothing) {
    // A null DIB still makes a node, with no bitmap and zero size, and it draws nothing.
    cNode *node = snBitmap2D(nullptr, nullptr, 10, 10, 0, 0, FALSE);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(static_cast<cBitmap2D *>(node)->bitmap, nullptr);
    EXPECT_EQ(static_cast<cBitmap2D *>(node)->width, 0);
    render();
    EXPECT_EQ(pixel(10, 10), black);

    // New data converts again.
    HGLOBAL dib = solidDib(4, 4, green);
    // Resending to the same node converts the new DIB into the node's own bitmap. Freeing the DIB
    // afterwards leaves the green at (10,10).
    EXPECT_EQ(snBitmap2D(node, dib, 10, 10, 0, 0, FALSE), node);
    GlobalFree(dib);
    render();
    EXPECT_EQ(pixel(10, 10), green);
}
