// wglUseFontBitmapsA: display lists that draw the DC's font with glBitmap and advance the
// raster position.
#include "gl_window_fixture.h"

#include "host_test.h"

#include <cstring>
#include <vector>

namespace {

// Selects a 24-pixel Arial into dc_, reserves 256 list names and sets a projection of one GL unit
// per pixel, so raster positions and font advances compare directly.
class FontBitmapsTest : public GlWindowTest {
protected:
    static constexpr int kPenX = 4;      // raster position, window pixels from the left
    static constexpr int kBaseline = 20; // raster position, window pixels up from the bottom

    void SetUp() override {
        GlWindowTest::SetUp();
        font_ = CreateFontA(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        previousFont_ = SelectObject(dc_, font_);
        // The 256 names are consecutive from listBase_, so character code c maps to listBase_ + c
        // through glListBase.
        listBase_ = glGenLists(256);
        // One GL unit a pixel, origin at the bottom left.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kSize, 0, kSize, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override {
        // The font is deselected before deletion, as GDI requires for an object still selected
        // into a DC.
        SelectObject(dc_, previousFont_);
        DeleteObject(font_);
        GlWindowTest::TearDown();
    }

    // Draws `text` in white on black from the pen position, shows it, and returns where the
    // raster position ended.
    GLfloat drawText(const char *text) {
        clearTo(0, 0, 0);
        glColor3f(1, 1, 1);
        glRasterPos2i(kPenX, kBaseline);
        glListBase(listBase_);
        // With glListBase set, each byte of text calls list listBase_ + byte in turn.
        glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
        GLfloat position[4] = {};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        EXPECT_TRUE(SwapBuffers(dc_));
        return position[0];
    }

    // White pixels inside and outside `box` (window pixels, y down).
    std::pair<int, int> inkInAndOut(const RECT &box) {
        // Counts only exact white; PtInRect leaves out the right and bottom edges, which is why
        // the boxes below add 1 there.
        int inside = 0, outside = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (GetPixel(dc_, x, y) != RGB(255, 255, 255))
                    continue;
                POINT point{x, y};
                ++(PtInRect(&box, point) ? inside : outside);
            }
        return {inside, outside};
    }

    int advanceOf(const char *text) {
        SIZE extent{};
        // cx is the font's total advance for the string, the distance the lists should move the
        // pen.
        GetTextExtentPoint32A(dc_, text, static_cast<int>(std::strlen(text)), &extent);
        return extent.cx;
    }

    HFONT font_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    GLuint listBase_ = 0;
};

TEST_F(FontBitmapsTest, EveryCodeGetsAList) {
    ASSERT_TRUE(wglUseFontBitmapsA(dc_, 0, 256, listBase_));
    for (GLuint code = 0; code < 256; ++code)
        ASSERT_TRUE(glIsList(listBase_ + code)) << code;
}

TEST_F(FontBitmapsTest, ListsAdvanceTheRasterPositionAsTheFontDoes) {
    ASSERT_TRUE(wglUseFontBitmapsA(dc_, 0, 256, listBase_));
    for (const char *text : {"A", "AV", "Hello", " ", "ii"})
        EXPECT_FLOAT_EQ(drawText(text), kPenX + advanceOf(text)) << text;
}

TEST_F(FontBitmapsTest, GlyphInkSitsOnTheBaselineAtThePen) {
    ASSERT_TRUE(wglUseFontBitmapsA(dc_, 0, 256, listBase_));
    TEXTMETRICA metrics{};
    ASSERT_TRUE(GetTextMetricsA(dc_, &metrics));
    // GL rows count up from the bottom and window rows down from the top, so GL row kBaseline is
    // window row kSize - 1 - kBaseline.
    int baselineRow = kSize - 1 - kBaseline; // the window row just above the baseline
    struct Case {
        const char *text;
        bool descends;
    } cases[] = {{"A", false}, {"H", false}, {"g", true}, {"Hp", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        drawText(c.text);
        int right = kPenX + advanceOf(c.text) + 1;
        // The cell runs from one pixel left of the pen to one past the advance, and from the
        // ascent above the baseline to the descent below it.
        RECT cell{kPenX - 1, baselineRow - metrics.tmAscent, right, baselineRow + metrics.tmDescent + 1};
        auto [inside, outside] = inkInAndOut(cell);
        EXPECT_GT(inside, 40);
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inkInAndOut(RECT{kPenX - 1, baselineRow, right, baselineRow + 1}).first, 0);
        // Ink under the baseline row is expected only for the letters marked as descending.
        int below = inkInAndOut(RECT{kPenX - 1, baselineRow + 1, right, kSize}).first;
        EXPECT_EQ(below > 0, c.descends);
    }
}

TEST_F(FontBitmapsTest, CharacterWithoutInkOnlyAdvances) {
    // Only the list for ' ' is built, in the slot that drawText's glListBase will call for it.
    ASSERT_TRUE(wglUseFontBitmapsA(dc_, ' ', 1, listBase_ + ' '));
    EXPECT_FLOAT_EQ(drawText(" "), kPenX + advanceOf(" "));
    // An empty box counts every white pixel as outside, so 0 means a space draws nothing.
    EXPECT_EQ(inkInAndOut(RECT{}).second, 0);
}

TEST_F(FontBitmapsTest, ApplicationUnpackStateNeitherChangesGlyphsNorIsLost) {
    ASSERT_TRUE(wglUseFontBitmapsA(dc_, 0, 256, listBase_));
    drawText("Wg");
    int width = 0, height = 0;
    const uint32_t *pixels = dzhostSurfacePixels(window_, &width, &height);
    // Pixels drawn under the default unpack state, kept for comparison below.
    std::vector<uint32_t> plain(pixels, pixels + width * height);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_TRUE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 100);
    // glBitmap reads its data with the unpack state current when the list is compiled, so the
    // lists must come out the same under these settings, and the settings must be back in place
    // afterwards.
    ASSERT_TRUE(wglUseFontBitmapsA(dc_, 0, 256, listBase_));
    GLint alignment = 0, lsbFirst = 0, rowLength = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_UNPACK_LSB_FIRST, &lsbFirst);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    EXPECT_EQ(alignment, 8);
    EXPECT_EQ(lsbFirst, GL_TRUE);
    EXPECT_EQ(rowLength, 100);

    drawText("Wg");
    pixels = dzhostSurfacePixels(window_, &width, &height);
    EXPECT_EQ(std::vector<uint32_t>(pixels, pixels + width * height), plain);
}

TEST_F(FontBitmapsTest, RefusedWithoutCurrentContextOrBeyondTheCodes) {
    // Codes stop at 255: 0 with a count of 257 and 256 with a count of 1 both reach past it.
    EXPECT_FALSE(wglUseFontBitmapsA(dc_, 0, 257, listBase_));
    EXPECT_FALSE(wglUseFontBitmapsA(dc_, 256, 1, listBase_));
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    // Without a current context no lists can be made.
    EXPECT_FALSE(wglUseFontBitmapsA(dc_, 0, 256, listBase_));
}

} // namespace
