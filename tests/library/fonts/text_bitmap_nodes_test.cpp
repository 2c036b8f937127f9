// The text and bitmap 3D nodes: bitmap text at the projected origin facing the viewer, extruded
// text scaled from the font's glyph metrics, and a DIB drawn in place with a zoom.
#include "render_fixture.h"

#include "vxobj3d/visible/cbitmap3d.h"
#include "vxobj3d/visible/ctextbmp3d.h"
#include "vxobj3d/visible/ctextext3d.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeRecord {
    void operator()(FontEXTInfo *record) const { std::free(record); }
};
using OutlineFont = std::unique_ptr<FontEXTInfo, FreeRecord>;

class TextBitmapNodesTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        unlit();
        font_ = CreateFontA(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    }
    void TearDown() override {
        DeleteObject(font_);
        RenderTest::TearDown();
    }

    // The pixels of the window that are not black.
    std::vector<std::pair<int, int>> inked() const {
        std::vector<std::pair<int, int>> found;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (pixel(x, y) != RGB(0, 0, 0)) {
                    found.emplace_back(x, y);
                }
            }
        }
        return found;
    }

    HFONT font_ = nullptr;
};

// A hand-made outline-font record: every glyph advances `advance` and is `height` high.
FontEXTInfo recordOf(float advance, float height) {
    FontEXTInfo record{};
    record.listBase = 1000;
    for (GLYPHMETRICSFLOAT &glyph : record.glyphMetrics) {
        glyph.gmfCellIncX = advance;
        glyph.gmfBlackBoxY = height;
    }
    record.glyphMetrics[' '].gmfBlackBoxY = 0; // a space has no ink
    return record;
}

struct ScalingCase {
    const char *text;
    FontEXTInfo record;
    float width, height;
    float xScale, yScale;
};

TEST_F(TextBitmapNodesTest, ExtrudedTextIsScaledFromTheGlyphMetrics) {
    FontEXTInfo high = recordOf(0.5f, 0.25f);
    high.glyphMetrics[0xE9] = {0.0f, 0.5f, {0, 0}, 1.0f, 0.0f}; // é: its own advance and height
    const ScalingCase cases[] = {
        {"abcd", recordOf(1.25f, 0.5f), 10, 0, 2, 2}, // advances add up to 5: 2 in x and y
        {"abcd", recordOf(1.25f, 0.5f), 0, 0, 1, 1},  // the font's natural size
        {"abcd", recordOf(1.0f, 0.5f), 4, 1, 1, 2},   // tallest 0.5: y by 2, x by itself
        {"a\xE9", high, 3, 1, 2, 2},                  // 0.5 + 1.0 wide, 0.5 high
        {"", recordOf(1.0f, 0.5f), 3, 0, 1, 1},       // no width to stretch: natural size
        {"  ", recordOf(0.25f, 0.5f), 0, 2, 1, 1},    // spaces have no height to stretch
        {"  ", recordOf(0.25f, 0.5f), 2, 0, 4, 4},    // but they have a width
    };
    for (const ScalingCase &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << c.width << " × " << c.height);
        auto *node = static_cast<cTextEXT3D *>(snTextEXT(nullptr, c.text, &c.record, c.width, c.height));
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->xScale, c.xScale);
        EXPECT_FLOAT_EQ(node->yScale, c.yScale);
        EXPECT_EQ(node->textLength, static_cast<int>(std::strlen(c.text)));
        EXPECT_EQ(node->listBase, 1000);
    }
}

TEST_F(TextBitmapNodesTest, TextNodesKeepCopiesAndChangeInPlace) {
    char text[] = "abc";
    const FontEXTInfo record = recordOf(1, 1);
    cNode *outline = snTextEXT(nullptr, text, &record, 0, 0);
    cNode *bitmap = snTextBMP(nullptr, text, 1000);
    text[0] = 'X';
    EXPECT_STREQ(static_cast<cTextEXT3D *>(outline)->text.get(), "abc");
    EXPECT_STREQ(static_cast<cTextBMP3D *>(bitmap)->text.get(), "abc");
    EXPECT_EQ(snTextBMP(bitmap, "de", 1256), bitmap);
    EXPECT_STREQ(static_cast<cTextBMP3D *>(bitmap)->text.get(), "de");
    EXPECT_EQ(static_cast<cTextBMP3D *>(bitmap)->listBase, 1256);
    EXPECT_EQ(snTextEXT(bitmap, "x", &record, 0, 0), nullptr) << "another class";
    EXPECT_EQ(snTextEXT(outline, nullptr, nullptr, 0, 0), outline);
    EXPECT_EQ(static_cast<cTextEXT3D *>(outline)->listBase, 0) << "no record, no font";
    EXPECT_EQ(childrenOf(*scene_->root3D), (std::vector<cNode *>{outline, bitmap}));
    EXPECT_EQ(outline->type, 1019);
    EXPECT_EQ(bitmap->type, 1018);
}

// The outline font's metrics are in em units, per Windows-1252 code: the accented letters above
// 127 advance like their base letters and stand taller, and the euro sign at 0x80 has a glyph.
TEST_F(TextBitmapNodesTest, OutlineGlyphMetricsAreInEmUnitsForEveryCode) {
    const OutlineFont font(smCreateFontEXT(font_, 0.1f, VX_FONT_POLYGONS));
    const GLYPHMETRICSFLOAT *metrics = font->glyphMetrics;
    for (const auto &[accented, base] : {std::pair{0xE9, 'e'}, {0xC9, 'E'}, {0xFC, 'u'}}) {
        SCOPED_TRACE(accented);
        EXPECT_FLOAT_EQ(metrics[accented].gmfCellIncX, metrics[static_cast<int>(base)].gmfCellIncX);
        EXPECT_GT(metrics[accented].gmfBlackBoxY, metrics[static_cast<int>(base)].gmfBlackBoxY + 0.1f);
    }
    EXPECT_NEAR(metrics[0x80].gmfCellIncX, 0.556f, 0.01f); // the euro sign: 1139 / 2048 em
    EXPECT_GT(metrics[0x80].gmfBlackBoxY, 0.6f);
    // The black box lies inside the cell: from the origin's x, up from the origin's y.
    const GLYPHMETRICSFLOAT &h = metrics['H'];
    EXPECT_NEAR(h.gmfBlackBoxY, 0.7f, 0.03f); // the cap height, about 0.7 em
    EXPECT_NEAR(h.gmfptGlyphOrigin.y, h.gmfBlackBoxY, 1e-4f);
    EXPECT_GT(h.gmfptGlyphOrigin.x, 0.0f);
    EXPECT_LT(h.gmfptGlyphOrigin.x + h.gmfBlackBoxX, h.gmfCellIncX);
}

// A text of outline glyphs is as wide as its advances: "HH" stretched to 1.6 ends its second H
// at 1.6 − (the H's right side bearing) × the scale.
TEST_F(TextBitmapNodesTest, ExtrudedTextEndsWhereItsAdvancesSayAtAnyLength) {
    const OutlineFont font(smCreateFontEXT(font_, 0.1f, VX_FONT_POLYGONS));
    snTranslate(nullptr, {-0.8f, -0.3f, 0});
    auto *text = static_cast<cTextEXT3D *>(snTextEXT(nullptr, "HH", font.get(), 1.6f, 0));
    render();
    const GLYPHMETRICSFLOAT &h = font->glyphMetrics['H'];
    const float inkEnd = -0.8f + text->xScale * (h.gmfCellIncX + h.gmfptGlyphOrigin.x + h.gmfBlackBoxX);
    const int row = 40; // through the upper stems
    int lastInk = -1;
    for (int x = 0; x < size; ++x) {
        if (pixel(x, row) == white()) {
            lastInk = x;
        }
    }
    EXPECT_NEAR(lastInk, static_cast<int>((inkEnd + 1.0f) * 50.0f), 1);
}

// "I" stretched to 1 × 1 from (-0.5, -0.5): its bar is the glyph's black box, scaled.
TEST_F(TextBitmapNodesTest, ExtrudedTextInPolygonsAndLinesIsWhereItsMetricsPutIt) {
    for (int format : {VX_FONT_POLYGONS, VX_FONT_LINES}) {
        SCOPED_TRACE(format == VX_FONT_POLYGONS ? "polygons" : "lines");
        scene_->root3D->clear();
        const OutlineFont font(smCreateFontEXT(font_, 0.2f, format));
        ASSERT_NE(font, nullptr);
        snTranslate(nullptr, {-0.5f, -0.5f, 0});
        auto *text = static_cast<cTextEXT3D *>(snTextEXT(nullptr, "I", font.get(), 1, 1));
        render();
        const GLYPHMETRICSFLOAT &bar = font->glyphMetrics['I'];
        const float left = -0.5f + text->xScale * bar.gmfptGlyphOrigin.x;
        const float right = left + text->xScale * bar.gmfBlackBoxX;
        const float top = -0.5f + text->yScale * bar.gmfptGlyphOrigin.y;
        EXPECT_NEAR(top, 0.5f, 0.02f) << "the tallest glyph is stretched to the height";
        const auto column = [](float x) { return static_cast<int>((x + 1.0f) * 50.0f); };
        const int middleRow = 50;
        EXPECT_EQ(pixel(column(-0.45f), middleRow), RGB(0, 0, 0)) << "left of the bar";
        EXPECT_EQ(pixel(column(right) + 2, middleRow), RGB(0, 0, 0)) << "right of the bar";
        EXPECT_EQ(pixel(column((left + right) / 2), 97), RGB(0, 0, 0)) << "below the baseline";
        const COLORREF inside = pixel(column((left + right) / 2), middleRow);
        if (format == VX_FONT_POLYGONS) {
            EXPECT_EQ(inside, white()) << "the bar is filled";
        } else {
            EXPECT_EQ(inside, RGB(0, 0, 0)) << "only the contour is drawn";
            int edge = 0;
            for (int x = column(left) - 1; x <= column(left) + 1; ++x) {
                edge += pixel(x, middleRow) == white();
            }
            EXPECT_GE(edge, 1) << "the bar's left edge";
        }
    }
}

// The depth of the glyphs is the font's extrusion, whatever the text's scale.
TEST_F(TextBitmapNodesTest, TheExtrusionIsNotScaled) {
    const OutlineFont font(smCreateFontEXT(font_, 0.5f, VX_FONT_POLYGONS));
    snRotate(nullptr, 90, {0, 1, 0}, 0); // seen from the side: x shows the depth
    auto *text = static_cast<cTextEXT3D *>(snTextEXT(nullptr, "I", font.get(), 1, 1));
    ASSERT_GT(text->xScale, 2.0f);
    render();
    int deepest = 0, shallowest = size;
    for (int x = 0; x < size; ++x) {
        if (pixel(x, 45) == white()) {
            deepest = std::max(deepest, x);
            shallowest = std::min(shallowest, x);
        }
    }
    // Turned about y by 90°, depth -z becomes -x: the side spans x from -0.5 to 0, 25 pixels.
    EXPECT_NEAR(deepest - shallowest + 1, 25, 1);
    EXPECT_NEAR(shallowest, 25, 1);
}

TEST_F(TextBitmapNodesTest, BitmapTextStartsAtTheProjectedOriginAndFacesTheViewer) {
    const GLuint base = smCreateFontBMP(font_);
    snTextBMP(nullptr, "I", static_cast<int>(base));
    render();
    const auto facing = inked();
    ASSERT_GT(facing.size(), 10u);
    for (const auto &[x, y] : facing) {
        EXPECT_GE(x, 50); // right of the origin
        EXPECT_LE(x, 60);
        EXPECT_LE(y, 49); // above the baseline through it
        EXPECT_GE(y, 25);
    }
    // Turned away almost edge-on, the text keeps its pixels: only the origin's projection counts.
    scene_->root3D->clear();
    snRotate(nullptr, 80, {0, 1, 0}, 0);
    snRotate(nullptr, 30, {1, 0, 0}, 0);
    snTextBMP(nullptr, "I", static_cast<int>(base));
    render();
    EXPECT_EQ(inked(), facing);
}

TEST_F(TextBitmapNodesTest, BitmapTextWithListBaseZeroOrNoTextDrawsNothing) {
    const GLuint base = smCreateFontBMP(font_);
    snTextBMP(nullptr, "III", 0);
    snTextBMP(nullptr, nullptr, static_cast<int>(base));
    render();
    EXPECT_TRUE(inked().empty());
}

// A 2 × 2 DIB, 24 bits, bottom-up: the bottom row red, green; the top row blue, white.
HGLOBAL fourColours() {
    constexpr int stride = 8;
    HGLOBAL dib = GlobalAlloc(GHND, sizeof(BITMAPINFOHEADER) + 2 * stride);
    auto *header = static_cast<BITMAPINFOHEADER *>(GlobalLock(dib));
    *header = {sizeof(BITMAPINFOHEADER), 2, 2, 1, 24, BI_RGB, 2 * stride, 2953, 2953, 0, 0};
    const BYTE rows[2][6] = {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}}; // blue, green, red
    for (int row = 0; row < 2; ++row) {
        std::memcpy(dibGetBits(header) + row * stride, rows[row], 6);
    }
    GlobalUnlock(dib);
    return dib;
}

// The origin projects to the corner between pixels 49 and 50 in x and in y.
TEST_F(TextBitmapNodesTest, ABitmapZoomedByTwoDrawsTwoByTwoBlocksFromTheProjectedOrigin) {
    const HGLOBAL dib = fourColours();
    cNode *node = snBitmap(nullptr, dib, 2.0f, 77, GL_BGR, GL_UNSIGNED_BYTE);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->type, 1002);
    EXPECT_EQ(static_cast<cBitmap3D *>(node)->reserved, 77);
    render();
    const struct {
        int x, y;
        COLORREF colour;
    } blocks[] = {
        {50, 48, RGB(255, 0, 0)}, {52, 48, RGB(0, 255, 0)}, {50, 46, RGB(0, 0, 255)}, {52, 46, white()}};
    for (const auto &block : blocks) {
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                EXPECT_EQ(pixel(block.x + dx, block.y + dy), block.colour)
                    << block.x + dx << ", " << block.y + dy;
            }
        }
    }
    EXPECT_EQ(inked().size(), 16u) << "nothing beyond the four blocks";

    // The node reads the DIB in place: a changed pixel shows at the next render.
    auto *header = static_cast<BITMAPINFOHEADER *>(GlobalLock(dib));
    dibGetBits(header)[0] = 255; // the red pixel gains blue
    GlobalUnlock(dib);
    render();
    EXPECT_EQ(pixel(50, 49), RGB(255, 0, 255));
    scene_->root3D->clear();
    GlobalFree(dib);
}

TEST_F(TextBitmapNodesTest, ABitmapNodeWithoutABitmapDrawsNothing) {
    snBitmap(nullptr, nullptr, 1.0f, 0, GL_BGR, GL_UNSIGNED_BYTE);
    render();
    EXPECT_TRUE(inked().empty());
}

} // namespace
