// The fixture of the line and shape tests: a memory DC on a 200 × 200 32-bit bitmap filled with
// paper white, pens and brushes made and selected on request (deleted after the test), and the
// pixels read back.
#pragma once

#include "host_fixture.h"

#include <windows.h>

#include <vector>

class ShapesTest : public HostTest {
protected:
    static constexpr int kSize = 200;
    static constexpr COLORREF kPaper = RGB(255, 255, 255);
    static constexpr COLORREF kPen = RGB(200, 0, 0);
    static constexpr COLORREF kBrush = RGB(0, 0, 200);
    static constexpr COLORREF kBackground = RGB(0, 160, 0);

    void SetUp() override {
        HostTest::SetUp();
        dc_ = CreateCompatibleDC(nullptr);
        ASSERT_NE(dc_, nullptr);
        bitmap_ = CreateBitmap(kSize, kSize, 1, 32, nullptr);
        ASSERT_NE(bitmap_, nullptr);
        SelectObject(dc_, bitmap_);
        clear();
        SetBkColor(dc_, kBackground);
    }

    void TearDown() override {
        DeleteDC(dc_);
        DeleteObject(bitmap_);
        for (HGDIOBJ object : objects_)
            DeleteObject(object);
        HostTest::TearDown();
    }

    HDC dc() const { return dc_; }

    void clear(COLORREF color = kPaper) {
        RECT all{0, 0, kSize, kSize};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }

    // A picture in which every pixel differs from its neighbours, for mix mode tests.
    void paintPattern() {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                SetPixel(dc_, x, y, RGB(x * 37 % 256, y * 53 % 256, (x * 11 + y * 7) % 256));
    }

    // Selects a new pen (or brush) that lives until the test ends.
    void usePen(int style, int width = 1, COLORREF color = kPen) { use(CreatePen(style, width, color)); }
    void useBrush(HBRUSH brush) { use(brush); }
    void useSolidBrush(COLORREF color = kBrush) { use(CreateSolidBrush(color)); }
    void useStock(int index) { SelectObject(dc_, GetStockObject(index)); }

    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
    COLORREF at(POINT point) const { return at(point.x, point.y); }

    std::vector<COLORREF> snapshot() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                pixels.push_back(at(x, y));
        return pixels;
    }

    // The pixels that are not paper.
    std::vector<POINT> inked() const {
        std::vector<POINT> points;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (at(x, y) != kPaper)
                    points.push_back(POINT{x, y});
        return points;
    }

private:
    void use(HGDIOBJ object) {
        ASSERT_NE(object, nullptr);
        objects_.push_back(object);
        SelectObject(dc_, object);
    }

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    std::vector<HGDIOBJ> objects_;
};
