// The fixture of the text tests: a memory DC on a white 32-bit bitmap, fonts made and selected
// on request, and the pixels read back.
#pragma once

#include "host_fixture.h"

#include <windows.h>

#include <climits>
#include <string>
#include <vector>

class TextCanvasTest : public HostTest {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 120;
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    void SetUp() override {
        HostTest::SetUp();
        dc_ = CreateCompatibleDC(nullptr);
        ASSERT_NE(dc_, nullptr);
        bitmap_ = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        ASSERT_NE(bitmap_, nullptr);
        SelectObject(dc_, bitmap_);
        clear();
        SetBkMode(dc_, TRANSPARENT);
    }

    void TearDown() override {
        DeleteDC(dc_);
        DeleteObject(bitmap_);
        for (HFONT font : fonts_)
            DeleteObject(font);
        HostTest::TearDown();
    }

    HDC dc() const { return dc_; }

    void clear() {
        RECT all{0, 0, kWidth, kHeight};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }

    // Makes a font, selects it and keeps it until the test ends.
    HFONT useFont(const char *face, int height, int weight = FW_NORMAL, bool italic = false,
                  bool underline = false, bool strikeOut = false) {
        HFONT font = CreateFontA(height, 0, 0, 0, weight, italic, underline, strikeOut, ANSI_CHARSET,
                                 OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, 0, face);
        fonts_.push_back(font);
        SelectObject(dc_, font);
        return font;
    }

    TEXTMETRICA metrics() const {
        TEXTMETRICA result{};
        GetTextMetricsA(dc_, &result);
        return result;
    }

    SIZE extent(const std::string &text) const {
        SIZE size{};
        GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
        return size;
    }

    std::string faceName() const {
        char name[LF_FACESIZE] = {};
        GetTextFaceA(dc_, LF_FACESIZE, name);
        return name;
    }

    COLORREF pixel(int x, int y) const { return GetPixel(dc_, x, y); }

    // The pixels of `color` in `area` (the whole canvas by default).
    int count(COLORREF color, RECT area = {0, 0, kWidth, kHeight}) const {
        int found = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                found += pixel(x, y) == color;
        return found;
    }

    // The smallest rectangle holding every pixel of `color`; empty (0, 0, 0, 0) when there is none.
    RECT box(COLORREF color) const {
        RECT result{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixel(x, y) == color)
                    result = RECT{std::min<LONG>(result.left, x), std::min<LONG>(result.top, y),
                                  std::max<LONG>(result.right, x + 1), std::max<LONG>(result.bottom, y + 1)};
        return result.left == INT_MAX ? RECT{} : result;
    }

    // True when row y is `color` from x0 up to x1 (excluded).
    bool rowIs(int y, int x0, int x1, COLORREF color) const {
        for (int x = x0; x < x1; ++x)
            if (pixel(x, y) != color)
                return false;
        return true;
    }

    // The rows of [top, bottom) that are `color` over all of [x0, x1).
    std::vector<int> fullRows(int top, int bottom, int x0, int x1, COLORREF color) const {
        std::vector<int> rows;
        for (int y = top; y < bottom; ++y)
            if (rowIs(y, x0, x1, color))
                rows.push_back(y);
        return rows;
    }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    std::vector<HFONT> fonts_;
};

inline bool operator==(const RECT &a, const RECT &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream &operator<<(std::ostream &out, const RECT &r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
