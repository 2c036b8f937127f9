// The demo's first frame: the three texts lit in the orange of light 0 where their translations
// and widths put them, the background black around them.
#include "demo_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A rectangle of the client area, in pixels, right and bottom excluded.
struct PixelBox {
    int left, top, right, bottom;
};

// The texts of the scene: start, width (their height follows from the font).
struct DemoText {
    const char *text;
    float x, y, z, width;
};

const DemoText demoTexts[] = {{"Dizivava", -2.0f, 0.8f, 0.5f, 4.0f},
                              {"with", -0.8f, -0.2f, 0.5f, 1.6f},
                              {"MFC in VC++", -2.5f, -1.3f, 0.5f, 5.0f}};

// Lit by the diffuse (1, 0.5, 0) of light 0, green about half of red, blue only the ambient grey.
bool orange(COLORREF colour) {
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    return r >= 140 && g * 4 >= r * 2 - 4 * 25 && g * 4 <= r * 3 && b <= 70;
}

class DemoPictureTest : public DemoTest {
protected:
    // Where the eye of the scene's first frame sees a point of the model (no rotation yet).
    POINT project(float x, float y, float z) const {
        const float width = float(scene_->clientRect.right), height = float(scene_->clientRect.bottom);
        const float distance = scene_->eyePos[2] - z;
        const float pixelsPerUnit =
            height / 2.0f / std::tan(float(scene_->angle) * 3.14159265f / 360.0f) / distance;
        return {int(std::lround(width / 2.0f + (x - scene_->eyePos[0]) * pixelsPerUnit)),
                int(std::lround(height / 2.0f - (y - scene_->eyePos[1]) * pixelsPerUnit))};
    }

    // The front face of a text: from its origin along x by its width, up from the baseline by the
    // tallest glyph (none of the texts reaches below the baseline), scaled as the node scales it.
    PixelBox frontOf(const DemoText &text) const {
        float natural = 0.0f, tallest = 0.0f;
        for (const char *c = text.text; *c; ++c) {
            const GLYPHMETRICSFLOAT &glyph = font_->glyphMetrics[static_cast<unsigned char>(*c)];
            natural += glyph.gmfCellIncX;
            tallest = std::max(tallest, glyph.gmfBlackBoxY);
        }
        const float height = tallest * text.width / natural;
        const POINT topLeft = project(text.x, text.y + height, text.z);
        const POINT bottomRight = project(text.x + text.width, text.y, text.z);
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    COLORREF clientPixel(int x, int y) const {
        RECT window;
        GetWindowRect(window_, &window);
        POINT origin = {0, 0};
        ClientToScreen(window_, &origin);
        return dzhostSurfacePixel(window_, origin.x - window.left + x, origin.y - window.top + y);
    }

    // The share of orange pixels in a box.
    double orangeShare(const PixelBox &box) const {
        int lit = 0, all = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x, ++all) {
                lit += orange(clientPixel(x, y));
            }
        }
        return all ? double(lit) / all : 0.0;
    }

    // Every pixel of the box is the black background.
    bool background(const PixelBox &box) const {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                if (clientPixel(x, y) != RGB(0, 0, 0)) {
                    return false;
                }
            }
        }
        return true;
    }

    void SetUp() override {
        DemoTest::SetUp();
        // The demo's outline font, made again: the same face and size give the same glyph metrics.
        glyphFont_ = smCreateFont2D("Arial", 0, 700, FALSE, FALSE);
        font_ = smCreateFontEXT(glyphFont_, 1.0f, VX_FONT_POLYGONS);
        ASSERT_NE(font_, nullptr);
    }
    void TearDown() override {
        std::free(font_);
        DeleteObject(glyphFont_);
        DemoTest::TearDown();
    }

    HFONT glyphFont_ = nullptr;
    FontEXTInfo *font_ = nullptr;
};

TEST_F(DemoPictureTest, TheTextsAreLitInOrangeWhereTheirPlacesPutThem) {
    for (const DemoText &text : demoTexts) {
        const PixelBox front = frontOf(text);
        ASSERT_LT(front.left, front.right) << text.text;
        ASSERT_LT(front.top, front.bottom) << text.text;
        EXPECT_GT(orangeShare(front), 0.3) << text.text << " in (" << front.left << ", " << front.top
                                           << ") – (" << front.right << ", " << front.bottom << ")";
        // Nothing lit left and right of the text, at the height of its upper half (the
        // extruded sides show below and towards the middle, not beside it).
        const int upper = front.top + (front.bottom - front.top) / 2;
        EXPECT_TRUE(background({0, front.top, front.left - 3, upper})) << "left of " << text.text;
        EXPECT_TRUE(background({front.right + 3, front.top, scene_->clientRect.right, upper}))
            << "right of " << text.text;
    }
    const PixelBox top = frontOf(demoTexts[0]);
    EXPECT_TRUE(background({0, 0, scene_->clientRect.right, top.top - 3})) << "above the texts";
}

} // namespace
