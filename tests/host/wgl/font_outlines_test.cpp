// wglUseFontOutlinesA: display lists of glyph geometry in em units, and their metrics.
#include "gl_window_fixture.h"

#include <cmath>

namespace {

class FontOutlinesTest : public GlWindowTest {
protected:
    static constexpr float kExtrusion = 0.2f;

    void SetUp() override {
        GlWindowTest::SetUp();
        font_ = CreateFontA(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        previousFont_ = SelectObject(dc_, font_);
        listBase_ = glGenLists(256);
    }
    void TearDown() override {
        SelectObject(dc_, previousFont_);
        DeleteObject(font_);
        GlWindowTest::TearDown();
    }

    bool makeLists(int format, float extrusion) {
        return wglUseFontOutlinesA(dc_, 0, 256, listBase_, 0.0f, extrusion, format, metrics_);
    }

    // Draws one glyph in white on black, its black box centred in a view of `emAcross` em, the
    // extruded solid centred in depth, turned by `degrees` about (x, y, z) before the view.
    void drawGlyph(unsigned char code, double emAcross, float degrees = 0, float x = 0, float y = 1,
                   float z = 0) {
        const GLYPHMETRICSFLOAT &glyph = metrics_[code];
        clearTo(0, 0, 0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-emAcross / 2, emAcross / 2, -emAcross / 2, emAcross / 2, -2, 2);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(degrees, x, y, z);
        glTranslatef(-(glyph.gmfptGlyphOrigin.x + glyph.gmfBlackBoxX / 2),
                     -(glyph.gmfptGlyphOrigin.y - glyph.gmfBlackBoxY / 2), kExtrusion / 2);
        glColor3f(1, 1, 1);
        glCallList(listBase_ + code);
        ASSERT_TRUE(SwapBuffers(dc_));
    }

    int inkPixels() {
        int count = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                count += GetPixel(dc_, x, y) != RGB(0, 0, 0);
        return count;
    }

    HFONT font_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    GLuint listBase_ = 0;
    GLYPHMETRICSFLOAT metrics_[256] = {};
};

TEST_F(FontOutlinesTest, MetricsAreInEmUnits) {
    ASSERT_TRUE(makeLists(WGL_FONT_POLYGONS, kExtrusion));
    const GLYPHMETRICSFLOAT &a = metrics_['A'];
    EXPECT_NEAR(a.gmfCellIncX, 0.667, 0.01); // Arial's advance of 'A': 1366 / 2048 em
    EXPECT_EQ(a.gmfCellIncY, 0.0f);
    EXPECT_NEAR(a.gmfBlackBoxY, 0.7, 0.03);
    EXPECT_GT(a.gmfBlackBoxX, 0.6f);
    EXPECT_LE(a.gmfBlackBoxX, a.gmfCellIncX + 0.01f);
    EXPECT_NEAR(a.gmfptGlyphOrigin.y, a.gmfBlackBoxY, 0.01); // 'A' stands on the baseline
    const GLYPHMETRICSFLOAT &g = metrics_['g'];
    EXPECT_LT(g.gmfptGlyphOrigin.y - g.gmfBlackBoxY, -0.15f); // 'g' descends below it
    EXPECT_GT(metrics_[' '].gmfCellIncX, 0.2f);
}

TEST_F(FontOutlinesTest, ListsEndMovedOnByTheAdvance) {
    for (int format : {WGL_FONT_POLYGONS, WGL_FONT_LINES}) {
        ASSERT_TRUE(makeLists(format, kExtrusion));
        for (unsigned char code : {'A', 'W', ' ', 'i'}) {
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glCallList(listBase_ + code);
            GLfloat matrix[16];
            glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
            EXPECT_EQ(matrix[12], metrics_[code].gmfCellIncX) << format << " " << code;
            EXPECT_EQ(matrix[13], metrics_[code].gmfCellIncY) << format << " " << code;
            EXPECT_EQ(matrix[14], 0.0f);
        }
    }
}

TEST_F(FontOutlinesTest, PolygonsFillTheGlyphAndLeaveItsHolesOpen) {
    ASSERT_TRUE(makeLists(WGL_FONT_POLYGONS, kExtrusion));
    // At one em across the window, 'I' is a bar of about 6 pixels; 'O' is a ring.
    drawGlyph('I', 1.0);
    EXPECT_EQ(GetPixel(dc_, 32, 32), RGB(255, 255, 255));
    drawGlyph('O', 1.0);
    EXPECT_EQ(GetPixel(dc_, 32, 32), RGB(0, 0, 0));
    EXPECT_GT(inkPixels(), 400);
}

TEST_F(FontOutlinesTest, LinesDrawOnlyTheContours) {
    ASSERT_TRUE(makeLists(WGL_FONT_LINES, 0));
    drawGlyph('I', 0.5); // the bar is about 12 pixels wide
    EXPECT_EQ(GetPixel(dc_, 32, 32), RGB(0, 0, 0));
    int outlined = inkPixels();
    ASSERT_TRUE(makeLists(WGL_FONT_POLYGONS, 0));
    drawGlyph('I', 0.5);
    EXPECT_EQ(GetPixel(dc_, 32, 32), RGB(255, 255, 255));
    EXPECT_GT(outlined, 60);
    EXPECT_LT(outlined, inkPixels() / 3);
}

// Every side of the extruded 'I' faces outwards: with back faces culled, the side turned to the
// viewer is drawn; without culling, the depth test shows the nearest side. Either way it is lit as
// facing the light, which shines from the viewer (0.2 ambient + 1 diffuse, clamped to white);
// a side turned inside out would show either the far side or ambient grey.
TEST_F(FontOutlinesTest, ExtrudedSidesFaceOutwards) {
    ASSERT_TRUE(makeLists(WGL_FONT_POLYGONS, kExtrusion));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0); // from the viewer: (0, 0, 1) in eye space
    glEnable(GL_COLOR_MATERIAL);
    struct Case {
        const char *side;
        float degrees, x, y, z;
    } cases[] = {
        {"front", 0, 0, 1, 0},      {"back", 180, 0, 1, 0}, {"right wall", -90, 0, 1, 0},
        {"left wall", 90, 0, 1, 0}, {"top", 90, 1, 0, 0},   {"bottom", -90, 1, 0, 0},
    };
    for (bool culled : {true, false}) {
        culled ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.side << (culled ? ", culled" : ", not culled"));
            drawGlyph('I', 1.0, c.degrees, c.x, c.y, c.z);
            EXPECT_EQ(GetPixel(dc_, 32, 32), RGB(255, 255, 255));
        }
    }
}

TEST_F(FontOutlinesTest, RefusedWithoutCurrentContextOrWithAnUnknownFormat) {
    EXPECT_FALSE(wglUseFontOutlinesA(dc_, 0, 256, listBase_, 0.0f, kExtrusion, 2, metrics_));
    EXPECT_FALSE(wglUseFontOutlinesA(dc_, 200, 57, listBase_, 0.0f, kExtrusion, WGL_FONT_LINES, metrics_));
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_FALSE(wglUseFontOutlinesA(dc_, 0, 256, listBase_, 0.0f, kExtrusion, WGL_FONT_POLYGONS, metrics_));
}

TEST_F(FontOutlinesTest, MetricsMayBeLeftOut) {
    EXPECT_TRUE(
        wglUseFontOutlinesA(dc_, 'A', 1, listBase_ + 'A', 0.0f, kExtrusion, WGL_FONT_POLYGONS, nullptr));
    EXPECT_TRUE(glIsList(listBase_ + 'A'));
}

} // namespace
