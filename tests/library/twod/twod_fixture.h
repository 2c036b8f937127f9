// The fixture of the 2D node tests: one scene on a 200 × 200 headless window with the placement
// switches off (each test turns on the one it is about), rendered and read back pixel by pixel.
// Without 3D content the render fills the window with the black background brush, then draws
// the 2D list. The device context starts with GDI's defaults (black pen, white brush) whatever
// the scene records, so the tests select their pens and brushes with nodes.
#pragma once

#include "scene_fixture.h"

#include <host_test.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

class TwoDTest : public SceneTest {
protected:
    static constexpr int size = 200;

    void SetUp() override {
        SceneTest::SetUp();
        scene_ = sceneOnNewWindow("2D test", size, size);
        ASSERT_NE(scene_, nullptr);
        scene_->initDraw2D = 0;
        scene_->relToPos2D = 0;
    }

    void TearDown() override {
        for (HGDIOBJ object : objects_) {
            DeleteObject(object);
        }
        SceneTest::TearDown();
    }

    void render() { scene_->render(); }

    COLORREF pixel(int x, int y) const { return dzhostSurfacePixel(scene_->window, x, y); }

    // The points of `points` whose pixel is not `colour`, as "(x, y)" texts for the failure.
    std::string pixelsOtherThan(COLORREF colour, std::initializer_list<std::pair<int, int>> points) const {
        std::string wrong;
        for (const auto &[x, y] : points) {
            if (pixel(x, y) != colour) {
                wrong += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
            }
        }
        return wrong;
    }

    // GDI objects that the test's nodes select, deleted after the scene.
    template <class Handle> Handle keep(Handle object) {
        objects_.push_back(object);
        return object;
    }
    HPEN pen(COLORREF colour, int width = 1) { return keep(CreatePen(PS_SOLID, width, colour)); }
    HBRUSH brush(COLORREF colour) { return keep(CreateSolidBrush(colour)); }

    cScene *scene_ = nullptr;

private:
    std::vector<HGDIOBJ> objects_;
};

// The drawing tests' list starts by selecting a white pen and a blue brush.
class TwoDDrawingTest : public TwoDTest {
protected:
    void SetUp() override {
        TwoDTest::SetUp();
        snPen2D(nullptr, pen(RGB(255, 255, 255)));
        snBrush2D(nullptr, brush(RGB(0, 0, 255)));
    }
};

inline constexpr COLORREF black = RGB(0, 0, 0);
inline constexpr COLORREF white = RGB(255, 255, 255);
inline constexpr COLORREF red = RGB(255, 0, 0);
inline constexpr COLORREF green = RGB(0, 255, 0);
inline constexpr COLORREF blue = RGB(0, 0, 255);

// A 24-bit bitmap handle of one colour, freed by the test.
inline HGLOBAL solidDib(int width, int height, COLORREF colour) {
    const size_t stride = (size_t(width) * 3 + 3) / 4 * 4;
    HGLOBAL handle = GlobalAlloc(GHND, sizeof(BITMAPINFOHEADER) + stride * height);
    auto *header = static_cast<BITMAPINFOHEADER *>(GlobalLock(handle));
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = BI_RGB;
    BYTE *bits = reinterpret_cast<BYTE *>(header + 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            BYTE *p = bits + y * stride + 3 * x;
            p[0] = GetBValue(colour);
            p[1] = GetGValue(colour);
            p[2] = GetRValue(colour);
        }
    }
    GlobalUnlock(handle);
    return handle;
}
