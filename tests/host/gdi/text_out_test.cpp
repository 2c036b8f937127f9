// TextOutA: ink in the text colour inside the cell, the background box, alignment, the current
// position, decorations and Windows-1252 characters.
#include "text_canvas.h"

namespace {

const COLORREF kInk = RGB(0, 0, 160);
const COLORREF kBackground = RGB(250, 200, 0);

class TextOutTest : public TextCanvasTest {
protected:
    void SetUp() override {
        TextCanvasTest::SetUp();
        SetTextColor(dc(), kInk);
        SetBkColor(dc(), kBackground);
        useFont("Arial", -20);
    }
    void draw(int x, int y, const std::string &text) {
        TextOutA(dc(), x, y, text.data(), static_cast<int>(text.size()));
    }
};

TEST_F(TextOutTest, InkInTheTextColourStaysInTheCell) {
    draw(30, 40, "Hxgj");
    SIZE size = extent("Hxgj");
    RECT ink = box(kInk);
    RECT cell{30, 40, 30 + size.cx, 40 + size.cy};
    EXPECT_GT(count(kInk), 40);
    EXPECT_GE(ink.left, cell.left);
    EXPECT_GE(ink.top, cell.top);
    EXPECT_LE(ink.right, cell.right);
    EXPECT_LE(ink.bottom, cell.bottom);
    // 'H' reaches the cap height and 'g' the descent: the ink spans most of the cell.
    EXPECT_GE(ink.bottom - ink.top, metrics().tmHeight - metrics().tmInternalLeading - 2);
    EXPECT_EQ(count(kInk) + count(kWhite), kWidth * kHeight);
}

TEST_F(TextOutTest, BackgroundModes) {
    // OPAQUE fills exactly the cells (advance × cell height); TRANSPARENT leaves the picture.
    struct Case {
        int mode;
        int backgroundPixels; // -1: every cell pixel that is not ink
    } cases[] = {{OPAQUE, -1}, {TRANSPARENT, 0}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.mode);
        clear();
        SetBkMode(dc(), c.mode);
        draw(20, 30, "Ab c");
        SIZE size = extent("Ab c");
        RECT cell{20, 30, 20 + size.cx, 30 + size.cy};
        int cellPixels = size.cx * size.cy;
        int ink = count(kInk, cell);
        EXPECT_GT(ink, 0);
        EXPECT_EQ(count(kInk), ink);
        EXPECT_EQ(count(kBackground), c.backgroundPixels < 0 ? cellPixels - ink : c.backgroundPixels);
        if (c.mode == OPAQUE) {
            EXPECT_EQ(box(kBackground), cell);
        }
    }
}

TEST_F(TextOutTest, TextIgnoresTheMixMode) {
    SetBkMode(dc(), OPAQUE);
    for (int rop2 : {R2_XORPEN, R2_NOT, R2_BLACK, R2_NOP}) {
        SCOPED_TRACE(rop2);
        clear();
        SetROP2(dc(), rop2);
        draw(10, 10, "Wm");
        SIZE size = extent("Wm");
        RECT cell{10, 10, 10 + size.cx, 10 + size.cy};
        EXPECT_EQ(count(kInk, cell) + count(kBackground, cell), size.cx * size.cy);
        EXPECT_GT(count(kInk, cell), 0);
    }
}

TEST_F(TextOutTest, AlignmentMovesTheCellByTheExtent) {
    const std::string text = "Hello";
    SIZE size = extent(text);
    TEXTMETRICA tm = metrics();
    struct Case {
        UINT align;
        int dx, dy; // where the cell's top-left goes relative to the reference point
    } cases[] = {
        {TA_LEFT | TA_TOP, 0, 0},
        {TA_RIGHT | TA_TOP, -size.cx, 0},
        {TA_CENTER | TA_TOP, -size.cx / 2, 0},
        {TA_LEFT | TA_BASELINE, 0, -tm.tmAscent},
        {TA_LEFT | TA_BOTTOM, 0, -tm.tmHeight},
        {TA_CENTER | TA_BASELINE, -size.cx / 2, -tm.tmAscent},
        {TA_RIGHT | TA_BOTTOM, -size.cx, -tm.tmHeight},
    };
    SetBkMode(dc(), OPAQUE);
    for (auto &c : cases) {
        SCOPED_TRACE(c.align);
        clear();
        SetTextAlign(dc(), c.align);
        draw(120, 60, text);
        EXPECT_EQ(box(kBackground), (RECT{120 + c.dx, 60 + c.dy, 120 + c.dx + size.cx, 60 + c.dy + size.cy}));
    }
}

TEST_F(TextOutTest, UpdateCpDrawsAtAndAdvancesTheCurrentPosition) {
    SIZE size = extent("abc");
    struct Case {
        UINT align;
        int cellLeft; // relative to the position before
        int moved;    // how far the position moves
    } cases[] = {{TA_UPDATECP | TA_LEFT, 0, size.cx},
                 {TA_UPDATECP | TA_RIGHT, -size.cx, -size.cx},
                 {TA_UPDATECP | TA_CENTER, -size.cx / 2, 0}};
    SetBkMode(dc(), OPAQUE);
    for (auto &c : cases) {
        SCOPED_TRACE(c.align);
        clear();
        SetTextAlign(dc(), c.align);
        MoveToEx(dc(), 100, 20, nullptr);
        draw(5, 90, "abc"); // x and y are not used
        POINT now{};
        GetCurrentPositionEx(dc(), &now);
        EXPECT_EQ(now.x, 100 + c.moved);
        EXPECT_EQ(now.y, 20);
        EXPECT_EQ(box(kBackground), (RECT{100 + c.cellLeft, 20, 100 + c.cellLeft + size.cx, 20 + size.cy}));
    }
}

TEST_F(TextOutTest, UnderlineAndStrikeOutAreFullWidthLines) {
    // "ii" leaves no full row of ink except the lines.
    struct Case {
        bool underline, strikeOut;
        int belowBaseline, aboveBaseline; // full rows of ink expected on each side of the baseline
    } cases[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}};
    for (auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.underline) + std::to_string(c.strikeOut));
        clear();
        useFont("Arial", -20, FW_NORMAL, false, c.underline, c.strikeOut);
        draw(10, 10, "i i");
        TEXTMETRICA tm = metrics();
        int width = extent("i i").cx;
        int baseline = 10 + tm.tmAscent;
        auto below = fullRows(baseline, 10 + tm.tmHeight, 10, 10 + width, kInk);
        auto above = fullRows(10, baseline, 10, 10 + width, kInk);
        EXPECT_EQ(below.empty(), c.belowBaseline == 0);
        EXPECT_EQ(above.empty(), c.aboveBaseline == 0);
        EXPECT_EQ(tm.tmUnderlined != 0, c.underline);
        EXPECT_EQ(tm.tmStruckOut != 0, c.strikeOut);
        // The strike-out crosses the lower-case letters, above the baseline.
        if (!above.empty()) {
            EXPECT_GT(above.front(), baseline - tm.tmAscent / 2);
        }
    }
}

TEST_F(TextOutTest, Windows1252CharactersDrawTheirOwnGlyphs) {
    // Each code draws ink, different from the letter without its accent or from a missing glyph.
    struct Case {
        const char *text;
        const char *unlike;
    } cases[] = {{"\xE9", "e"}, {"\x80", "\x81"}, {"\xC4", "A"}, {"\x9C", "\x81"}, {"\xDF", "B"}};
    for (auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.text[0])));
        clear();
        draw(10, 10, c.text);
        RECT ink = box(kInk);
        int pixels = count(kInk);
        clear();
        draw(10, 10, c.unlike);
        EXPECT_GT(pixels, 0);
        EXPECT_FALSE(ink == box(kInk) && pixels == count(kInk));
    }
}

TEST_F(TextOutTest, EmptyAndBadArguments) {
    EXPECT_TRUE(TextOutA(dc(), 10, 10, "abc", 0));
    EXPECT_EQ(count(kWhite), kWidth * kHeight);
    EXPECT_FALSE(TextOutA(dc(), 10, 10, "abc", -1));
    EXPECT_FALSE(TextOutA(nullptr, 10, 10, "abc", 3));
}

} // namespace
