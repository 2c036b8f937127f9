// DrawTextA: placement in the rectangle, line ends, word breaks, measuring, prefixes, tabs and
// clipping.
#include "text_canvas.h"

namespace {

// Ink and background are distinct from white and from each other, so box() and count() can tell
// the opaque cell, the glyphs and the paper apart.
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kBackground = RGB(0, 200, 250);

class DrawTextTest : public TextCanvasTest {
protected:
    void SetUp() override {
        TextCanvasTest::SetUp();
        SetTextColor(dc(), kInk);
        SetBkColor(dc(), kBackground);
        // A negative height requests the em height, here 16 pixels.
        useFont("Arial", -16);
    }
    // The length is passed explicitly, so embedded characters are all counted. With DT_CALCRECT,
    // DrawTextA rewrites `rect`.
    int drawText(const std::string &text, RECT &rect, UINT format) {
        return DrawTextA(dc(), text.data(), static_cast<int>(text.size()), &rect, format);
    }
    // Lines and width DT_CALCRECT finds for `text` in a rectangle `width` wide.
    SIZE measure(const std::string &text, int width, UINT format) {
        // The left and top are offset from zero to check that DT_CALCRECT moves only the right and
        // bottom edges. The bottom value of 100 plays no part in the result.
        RECT rect{5, 7, 5 + width, 100};
        // DrawTextA returns the text height, which must equal the height of the rectangle it
        // computed.
        int height = drawText(text, rect, format | DT_CALCRECT);
        EXPECT_EQ(rect.bottom - rect.top, height);
        EXPECT_EQ(rect.left, 5);
        EXPECT_EQ(rect.top, 7);
        return SIZE{rect.right - rect.left, height};
    }
};

TEST_F(DrawTextTest, SingleLinePlacement) {
    const std::string text = "Pqx";
    SIZE size = extent(text);
    const RECT rect{20, 10, 200, 90};
    // With w = 180, centring puts the cell at 20 + (180 - cx) / 2, using integer division.
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    struct Case {
        UINT format;
        int left, top; // of the text's cell
    } cases[] = {
        {DT_LEFT | DT_TOP, 20, 10},
        {DT_CENTER | DT_TOP, 20 + (w - size.cx) / 2, 10},
        {DT_RIGHT | DT_TOP, 200 - size.cx, 10},
        {DT_LEFT | DT_VCENTER, 20, 10 + (h - size.cy) / 2},
        {DT_CENTER | DT_VCENTER, 20 + (w - size.cx) / 2, 10 + (h - size.cy) / 2},
        {DT_RIGHT | DT_BOTTOM, 200 - size.cx, 90 - size.cy},
        {DT_LEFT | DT_BOTTOM, 20, 90 - size.cy},
    };
    SetBkMode(dc(), OPAQUE);
    for (auto &c : cases) {
        SCOPED_TRACE(c.format);
        clear();
        RECT r = rect;
        int returned = drawText(text, r, c.format | DT_SINGLELINE);
        // In OPAQUE mode the background covers exactly the text cell, so its bounding box is where
        // the text landed.
        EXPECT_EQ(box(kBackground), (RECT{c.left, c.top, c.left + size.cx, c.top + size.cy}));
        // The bottom of the text, measured from the rectangle's top.
        EXPECT_EQ(returned, c.top + size.cy - rect.top);
        // This makes sure glyphs were drawn, not only the background.
        EXPECT_GT(count(kInk), 0);
    }
}

TEST_F(DrawTextTest, LineEndsBreakLinesUnlessSingleLine) {
    // tmHeight is the height of one line, so each expected height is the line count times it.
    int lineHeight = metrics().tmHeight;
    struct Case {
        const char *text;
        UINT format;
        int lines;
        const char *widest; // the line that sets the width
    } cases[] = {
        {"one\r\ntwo\nthree\rfour", 0, 4, "three"},
        {"one\r\ntwo\nthree\rfour", DT_SINGLELINE, 1, "onetwothreefour"},
        {"last line ends\n", 0, 1, "last line ends"},
        {"blank\n\nline", 0, 3, "blank"},
        {"", 0, 1, ""},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        SIZE size = measure(c.text, 200, c.format);
        EXPECT_EQ(size.cy, c.lines * lineHeight);
        EXPECT_EQ(size.cx, extent(c.widest).cx);
    }
}

TEST_F(DrawTextTest, WordBreaksFitTheWidth) {
    int lineHeight = metrics().tmHeight;
    const std::string text = "word word word word";
    // A width of `two` fits exactly "word word". One pixel less forces every word onto its own
    // line.
    int two = extent("word word").cx;
    struct Case {
        std::string text;
        int width;
        int lines;
        std::string widest;
    } cases[] = {
        {text, extent(text).cx, 1, text},
        {text, two, 2, "word word"},
        {text, two - 1, 4, "word"},
        {text, 1, 4, "word"},
        {"a verylongwordhere b", extent("a b").cx, 3, "verylongwordhere"},
        {"one two\nthree", extent("one two").cx, 2, "one two"},
        {"one two\nthree four", extent("three").cx, 4, "three"},
        {"  indented", extent("  indented").cx, 1, "  indented"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
        SIZE size = measure(c.text, c.width, DT_WORDBREAK);
        EXPECT_EQ(size.cy, c.lines * lineHeight);
        EXPECT_EQ(size.cx, extent(c.widest).cx);
        // A single line ignores the word breaks.
        EXPECT_EQ(measure(c.text, c.width, DT_WORDBREAK | DT_SINGLELINE).cy, lineHeight);
    }
}

TEST_F(DrawTextTest, WrappedLinesAreDrawnOneBelowTheOther) {
    SetBkMode(dc(), OPAQUE);
    // The rectangle is exactly as wide as "aaa bbb", so "ccc" must wrap to a second line.
    RECT rect{10, 10, 10 + extent("aaa bbb").cx, 110};
    int height = drawText("aaa bbb ccc", rect, DT_WORDBREAK);
    int lineHeight = metrics().tmHeight;
    EXPECT_EQ(height, 2 * lineHeight);
    EXPECT_EQ(box(kBackground), (RECT{10, 10, 10 + extent("aaa bbb").cx, 10 + 2 * lineHeight}));
    // The second line holds only "ccc": right of it stays white.
    EXPECT_EQ(pixel(10 + extent("ccc").cx, 10 + lineHeight), kWhite);
    EXPECT_EQ(pixel(10 + extent("ccc").cx - 1, 10 + lineHeight), kBackground);
}

TEST_F(DrawTextTest, CalcRectDrawsNothing) {
    SetBkMode(dc(), OPAQUE);
    RECT rect{10, 10, 100, 20};
    // The rectangle is narrower than neither line, and no DT_WORDBREAK is given, so the width
    // comes from the widest line, "Measure me".
    int height = drawText("Measure me\nplease", rect, DT_CALCRECT);
    EXPECT_EQ(height, 2 * metrics().tmHeight);
    EXPECT_EQ(rect.right, 10 + extent("Measure me").cx);
    EXPECT_EQ(rect.bottom, 10 + height);
    // The whole canvas stays white, which shows that measuring draws nothing.
    EXPECT_EQ(count(kWhite), kWidth * kHeight);
}

TEST_F(DrawTextTest, PrefixesUnderlineUnlessNoPrefix) {
    struct Case {
        const char *text;
        UINT format;
        const char *shown;
        // "&&" shows a single '&' and underlines nothing. A trailing '&' with no character after
        // it disappears. Under DT_NOPREFIX both are shown as written.
        int underlined; // index of the underlined character in `shown`; -1 for none
    } cases[] = {
        {"&Save", 0, "Save", 0}, {"&Save", DT_NOPREFIX, "&Save", -1}, {"Save &As", 0, "Save As", 5},
        {"A&&B", 0, "A&B", -1},  {"A&&B", DT_NOPREFIX, "A&&B", -1},   {"tail&", 0, "tail", -1},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.format));
        EXPECT_EQ(measure(c.text, 200, c.format | DT_SINGLELINE).cx, extent(c.shown).cx);
        clear();
        RECT rect{10, 10, 230, 60};
        drawText(c.text, rect, c.format | DT_SINGLELINE);
        TEXTMETRICA tm = metrics();
        std::string shown = c.shown;
        std::vector<int> rows;
        if (c.underlined >= 0) {
            // The underlined character's span runs from the width of the text before it to the
            // width of the text including it.
            int left = 10 + extent(shown.substr(0, c.underlined)).cx;
            int right = 10 + extent(shown.substr(0, c.underlined + 1)).cx;
            // An underline shows as a row between the baseline and the cell's bottom that is all
            // ink across that character.
            rows = fullRows(10 + tm.tmAscent, 10 + tm.tmHeight, left, right, kInk);
            EXPECT_FALSE(rows.empty());
        }
        // No other character is underlined: no row below the baseline is full of ink across the text.
        EXPECT_TRUE(fullRows(10 + tm.tmAscent, 10 + tm.tmHeight, 10, 10 + extent(shown).cx, kInk).empty());
    }
}

TEST_F(DrawTextTest, ExpandTabsToEightAverageCharacters) {
    // The tab stops are 8 × tmAveCharWidth apart. In "a\tb", 'b' starts at the first stop, so the
    // width is the stop plus the width of 'b'. Without DT_EXPANDTABS, the tab is measured like any
    // other character.
    int tab = 8 * metrics().tmAveCharWidth;
    struct Case {
        const char *text;
        UINT format;
        int width;
    } cases[] = {
        {"a\tb", DT_EXPANDTABS, tab + extent("b").cx},
        {"\t\tb", DT_EXPANDTABS, 2 * tab + extent("b").cx},
        {"a\tb", 0, extent("a\tb").cx},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(measure(c.text, 230, c.format | DT_SINGLELINE).cx, c.width);
    }
}

TEST_F(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
    SetBkMode(dc(), OPAQUE);
    SIZE size = extent("Wide text here");
    struct Case {
        UINT format;
        RECT expected;
    } cases[] = {
        {0, RECT{30, 30, 60, 40}},
        {DT_NOCLIP, RECT{30, 30, 30 + size.cx, 30 + size.cy}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.format);
        clear();
        // The rectangle is far smaller than the text's cell, so clipping is visible.
        RECT rect{30, 30, 60, 40};
        drawText("Wide text here", rect, c.format | DT_SINGLELINE);
        RECT painted = box(kBackground);
        RECT inked = box(kInk);
        // UnionRect skips an empty rectangle, so this combines whichever of background and ink
        // box() found.
        UnionRect(&painted, &painted, &inked);
        EXPECT_EQ(painted, c.expected);
    }
}

TEST_F(DrawTextTest, ZeroTerminatedWithMinusOne) {
    RECT rect{0, 0, 200, 50};
    // A length of -1 means the string ends at its zero byte.
    DrawTextA(dc(), "abc def", -1, &rect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rect.right, extent("abc def").cx);
    RECT none{0, 0, 10, 10};
    // A null rectangle or a null DC makes DrawTextA return 0.
    EXPECT_EQ(DrawTextA(dc(), "abc", 3, nullptr, 0), 0);
    EXPECT_EQ(DrawTextA(nullptr, "abc", 3, &none, 0), 0);
}

} // namespace
