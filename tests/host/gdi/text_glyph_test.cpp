// The font module's interface to the OpenGL binding: faces, glyph bitmaps and outlines.
#include "gdi/font_face.h"
#include "host_fixture.h"

#include <windows.h>

#include <cmath>

using namespace dzhost;

namespace {

// This fixture has no canvas. It creates fonts only to get their faces and deletes them at the
// end.
class TextGlyphTest : public HostTest {
protected:
    void TearDown() override {
        for (HFONT font : fonts_)
            DeleteObject(font);
        HostTest::TearDown();
    }
    std::shared_ptr<FontFace> face(const char *name, int height, int weight = FW_NORMAL) {
        HFONT font = CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, 0, name);
        fonts_.push_back(font);
        return fontFaceOf(font);
    }

private:
    std::vector<HFONT> fonts_;
};

// Projects p onto the line through a and b, clamps the projection to the segment, and measures to
// that point. A zero-length segment measures to a. For example, a = (0, 0), b = (2, 0) and p = (3,
// 1) give t = 1.5, clamped to 1, and a distance of √2.
double distanceToSegment(OutlinePoint p, OutlinePoint a, OutlinePoint b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double distanceToPolyline(OutlinePoint p, const std::vector<OutlinePoint> &line) {
    // 1e9 stands for "no segment", which is what a line of fewer than two points returns.
    double best = 1e9;
    for (size_t i = 1; i < line.size(); ++i)
        best = std::min(best, distanceToSegment(p, line[i - 1], line[i]));
    return best;
}

// Positive for counter-clockwise contours (y up).
double signedArea(const std::vector<OutlinePoint> &contour) {
    // This is the shoelace sum. It adds no closing term from the last point to the first, so it
    // relies on contours that repeat their first point at the end. The unit square (0,0) (1,0)
    // (1,1) (0,1) (0,0) sums to 2, giving an area of 1.
    double area = 0;
    for (size_t i = 1; i < contour.size(); ++i)
        area += contour[i - 1].x * contour[i].y - contour[i].x * contour[i - 1].y;
    return area / 2;
}

TEST_F(TextGlyphTest, FacesAreMadeOncePerFont) {
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    // Asking twice for the same font must return the same shared face, not a new one.
    auto first = fontFaceOf(font);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fontFaceOf(font), first);
    EXPECT_EQ(fontDetails(*first).family, "Liberation Sans");
    // A pen is not a font, so it has no face.
    EXPECT_EQ(fontFaceOf(static_cast<HFONT>(GetStockObject(BLACK_PEN))), nullptr);
    DeleteObject(font);
}

TEST_F(TextGlyphTest, OutlineContours) {
    auto arial = face("Arial", -20);
    struct Case {
        unsigned char code;
        size_t contours;
    } cases[] = {{'I', 1}, {'O', 2}, {'B', 3}, {'x', 1}, {' ', 0}, {0xE9, 3}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.code);
        // The tolerance is in em units, as every outline value is.
        GlyphOutline outline = glyphOutline(*arial, c.code, 0.01);
        EXPECT_EQ(outline.contours.size(), c.contours);
        EXPECT_GT(outline.advanceX, 0.2);
        EXPECT_LT(outline.advanceX, 1.0);
        EXPECT_EQ(outline.advanceY, 0);
        for (auto &contour : outline.contours) {
            ASSERT_GE(contour.size(), 4u);
            // Each contour is closed by repeating its first point.
            EXPECT_EQ(contour.front().x, contour.back().x);
            EXPECT_EQ(contour.front().y, contour.back().y);
            for (auto &point : contour) {
                // With y pointing up, the black box hangs down from (originX, originY). A margin
                // of 1e-9 absorbs rounding.
                EXPECT_GE(point.x, outline.originX - 1e-9);
                EXPECT_LE(point.x, outline.originX + outline.blackBoxX + 1e-9);
                EXPECT_LE(point.y, outline.originY + 1e-9);
                EXPECT_GE(point.y, outline.originY - outline.blackBoxY - 1e-9);
            }
        }
    }
}

TEST_F(TextGlyphTest, OutlineMetricsInEmUnits) {
    // Liberation Sans: 'x' advances half an em; 'I' stands on the baseline, about 0.69 em tall.
    auto arial = face("Arial", -37); // the pixel size does not change em units
    GlyphOutline x = glyphOutline(*arial, 'x', 0.01);
    EXPECT_NEAR(x.advanceX, 0.5, 0.001);
    EXPECT_GT(x.blackBoxX, 0.4);
    EXPECT_LT(x.blackBoxX, 0.55);
    GlyphOutline i = glyphOutline(*arial, 'I', 0.01);
    EXPECT_NEAR(i.originY, 0.688, 0.01);
    EXPECT_NEAR(i.blackBoxY, 0.688, 0.01);
    EXPECT_GT(i.originX, 0);
    // The outer contour turns the way the face stores it.
    EXPECT_TRUE(i.clockwiseOuter);
    // With y up, a clockwise contour has a negative shoelace area, matching clockwiseOuter.
    EXPECT_LT(signedArea(i.contours[0]), 0);
    GlyphOutline o = glyphOutline(*arial, 'O', 0.01);
    EXPECT_GT(std::abs(signedArea(o.contours[0])), 0);
    // The inner contour of 'O' turns opposite to the outer one, so the product of their areas is
    // negative.
    EXPECT_LT(signedArea(o.contours[0]) * signedArea(o.contours[1]), 0);
}

TEST_F(TextGlyphTest, FlatteningStaysWithinTheTolerance) {
    auto arial = face("Arial", -20);
    // A very fine flattening serves as the true curve. The 0.0001 slack allowed below covers its
    // own error.
    GlyphOutline fine = glyphOutline(*arial, 'O', 0.00005);
    struct Case {
        double tolerance;
    } cases[] = {{0.05}, {0.01}, {0.002}};
    // Starting from zero, each tighter tolerance must take more points than the previous one.
    size_t previousPoints = 0;
    for (auto &c : cases) {
        SCOPED_TRACE(c.tolerance);
        GlyphOutline coarse = glyphOutline(*arial, 'O', c.tolerance);
        ASSERT_EQ(coarse.contours.size(), fine.contours.size());
        size_t points = 0;
        for (size_t k = 0; k < coarse.contours.size(); ++k) {
            points += coarse.contours[k].size();
            double worst = 0;
            for (auto &point : fine.contours[k])
                worst = std::max(worst, distanceToPolyline(point, coarse.contours[k]));
            EXPECT_LE(worst, c.tolerance + 0.0001);
        }
        EXPECT_GT(points, previousPoints); // a finer tolerance takes more points
        previousPoints = points;
    }
    // No tolerance asked: still a finite polyline.
    EXPECT_LT(glyphOutline(*arial, 'O', 0).contours[0].size(), 2000u);
}

TEST_F(TextGlyphTest, GlyphBitmaps) {
    auto arial = face("Arial", -20);
    FontMetrics metrics = fontMetrics(*arial);
    struct Case {
        unsigned char code;
        // The ranges are rows of ink at a 20-pixel em.
        int minHeight, maxHeight; // rows of ink
        bool descends;
    } cases[] = {{'I', 13, 15, false}, {'x', 9, 11, false}, {'g', 13, 16, true}, {0xC9, 17, 19, false}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.code);
        GlyphBitmap glyph = glyphBitmap(*arial, c.code);
        EXPECT_GE(glyph.height, c.minHeight);
        EXPECT_LE(glyph.height, c.maxHeight);
        ASSERT_EQ(glyph.coverage.size(), static_cast<size_t>(glyph.width * glyph.height));
        int ink = 0;
        for (uint8_t value : glyph.coverage) {
            // Coverage is 0 or 1 per pixel, so the sum counts ink pixels. More ink than rows means
            // more than one pixel per row on average.
            EXPECT_LE(value, 1);
            ink += value;
        }
        EXPECT_GT(ink, glyph.height);
        EXPECT_GT(glyph.advance, 0);
        EXPECT_LE(glyph.top, metrics.ascent);
        // `top` is the number of rows above the baseline, so height - top is the number of rows
        // below it. That is positive only for a descending glyph and is bounded by the font's
        // descent.
        EXPECT_EQ(glyph.height - glyph.top > 0, c.descends);
        EXPECT_LE(glyph.height - glyph.top, metrics.descent);
        EXPECT_GE(glyph.left, 0);
        // The ink starts at or right of the pen position and may pass the advance by at most one
        // pixel.
        EXPECT_LE(glyph.left + glyph.width, glyph.advance + 1);
    }
    GlyphBitmap space = glyphBitmap(*arial, ' ');
    // A space has no ink pixels but still advances the pen.
    EXPECT_TRUE(space.coverage.empty());
    EXPECT_GT(space.advance, 0);
}

} // namespace
