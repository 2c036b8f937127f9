// A scene's fonts (display-list bases), its background colour in a 3D frame and in a scene
// without 3D content, and its snapshot: exactly the picture the window shows.
#include "render_fixture.h"

#include <memory>

namespace {

class FontsBackgroundSnapshotTest : public RenderTest {
protected:
    void TearDown() override {
        if (font_ != nullptr) {
            DeleteObject(font_);
        }
        RenderTest::TearDown();
    }

    HFONT arial() {
        if (font_ == nullptr) {
            font_ = CreateFontA(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        }
        return font_;
    }

    // The colour of pixel (x, y) of a 24-bit bottom-up DIB, y downwards.
    static COLORREF dibPixel(HGLOBAL dib, int x, int y) {
        auto *header = static_cast<BITMAPINFOHEADER *>(GlobalLock(dib));
        const int stride = (header->biWidth * 3 + 3) / 4 * 4;
        const BYTE *pixel = dibGetBits(header) + (header->biHeight - 1 - y) * stride + 3 * x;
        const COLORREF colour = RGB(pixel[2], pixel[1], pixel[0]);
        GlobalUnlock(dib);
        return colour;
    }

    HFONT font_ = nullptr;
};

struct FreeRecord {
    void operator()(FontEXTInfo *record) const { std::free(record); }
};

TEST_F(FontsBackgroundSnapshotTest, FontsTake256ListsEachFrom1000) {
    EXPECT_EQ(smCreateFontBMP(arial()), 1000u);
    EXPECT_EQ(smCreateFontBMP(arial()), 1256u);
    const std::unique_ptr<FontEXTInfo, FreeRecord> outline(smCreateFontEXT(arial(), 0.25f, VX_FONT_POLYGONS));
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->listBase, 1512u);
    EXPECT_EQ(outline->extrusion, 0.25f);
    EXPECT_EQ(outline->format, VX_FONT_POLYGONS);
    EXPECT_NEAR(outline->glyphMetrics['A'].gmfCellIncX, 0.667f, 0.01f);
    EXPECT_EQ(scene_->fontListBase, 1768u);
    // The lists are in the scene's context: the first and last of each font.
    ASSERT_TRUE(wglMakeCurrent(scene_->hdc, scene_->hglrc));
    for (GLuint list : {1000u, 1255u, 1256u, 1511u, 1512u, 1767u}) {
        EXPECT_TRUE(glIsList(list)) << list;
    }
    EXPECT_FALSE(glIsList(1768u));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FontsBackgroundSnapshotTest, TheBackgroundClearsTheNextFrameAndFillsAWindowWithout3D) {
    const COLORREF blue = RGB(0, 0, 255);
    EXPECT_EQ(smBackground(0, 0, 1), 1);
    EXPECT_NE(pixel(3, 3), blue) << "nothing is rendered by the call";
    snLine2D(nullptr, 10, 90, 90, 90);
    render();
    EXPECT_EQ(pixel(3, 3), blue) << "a scene with only 2D nodes is filled with the brush";
    EXPECT_NE(pixel(50, 90), blue) << "and its 2D nodes drawn over it";
    cube({0, 0, 0}, 0.2f);
    unlit();
    render();
    EXPECT_EQ(pixel(3, 3), blue) << "the 3D frame clears to it";
    EXPECT_EQ(pixel(50, 50), white());
}

// The brush takes each component × 255 truncated to its low 8 bits; OpenGL clamps the clear colour.
TEST_F(FontsBackgroundSnapshotTest, AComponentAboveOneWrapsInTheBrushAndIsClampedInTheFrame) {
    smBackground(1.5f, 0.5f, 0);
    render();
    EXPECT_EQ(pixel(3, 3), RGB(126, 127, 0));
    cube({0, 0, 0}, 0.2f);
    render();
    EXPECT_EQ(GetRValue(pixel(3, 3)), 255);
    EXPECT_NEAR(GetGValue(pixel(3, 3)), 128, 1);
}

TEST_F(FontsBackgroundSnapshotTest, TheSnapshotIsTheWindowsPictureIn24Bits) {
    cScene *wide = sceneOnNewWindow("wide", 300, 200);
    ASSERT_NE(wide, nullptr);
    orthogonalView(*wide);
    wide->shadeMode = VX_NONE;
    cube({0.3f, 0.2f, 0}, 0.3f);
    snColorRGB(nullptr, 1, 0, 0);
    cube({-0.5f, -0.4f, 0}, 0.2f);
    smBackground(0, 0.5f, 1);
    snLine2D(nullptr, 10, 190, 290, 10); // 2D over the 3D frame
    wide->render();
    const HGLOBAL snapshot = smDIBfromScene();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(dibGetWidth(snapshot), 300);
    EXPECT_EQ(dibGetHeight(snapshot), 200);
    EXPECT_EQ(dibGetBitPerPixel(snapshot), 24);
    int coloured = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            const COLORREF shown = dzhostSurfacePixel(wide->window, x, y);
            ASSERT_EQ(dibPixel(snapshot, x, y), shown) << x << ", " << y;
            coloured += shown != RGB(0, 128, 255);
        }
    }
    EXPECT_GT(coloured, 1000) << "the picture holds the nodes";
    GlobalFree(snapshot);
    EXPECT_TRUE(boxes().empty());
}

// The viewport of another scene's context (or of none) says nothing about this window.
TEST_F(FontsBackgroundSnapshotTest, WhileAnotherScenesContextIsCurrentTheClientAreaSizesTheSnapshot) {
    cScene *wide = sceneOnNewWindow("wide", 300, 200);
    ASSERT_NE(wide, nullptr);
    wide->render();
    render(); // the 100 × 100 scene's context is current now
    smCurrentScene(wide);
    for (bool noContext : {false, true}) {
        if (noContext) {
            wglMakeCurrent(nullptr, nullptr);
        }
        const HGLOBAL snapshot = smDIBfromScene();
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(dibGetWidth(snapshot), 300) << noContext;
        EXPECT_EQ(dibGetHeight(snapshot), 200) << noContext;
        GlobalFree(snapshot);
    }
}

} // namespace
