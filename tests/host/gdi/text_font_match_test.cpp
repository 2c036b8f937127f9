// Fonts: face names matched through the system's fonts, styles, heights, stock fonts.
#include "text_canvas.h"

#include <set>

namespace {

class TextFontMatchTest : public TextCanvasTest {};

// Either face is accepted for each OS name, because either one may be the installed
// metric-compatible face.
const std::set<std::string> kArialMetricFaces = {"Liberation Sans", "Arimo"};
const std::set<std::string> kCourierNewMetricFaces = {"Liberation Mono", "Cousine"};

TEST_F(TextFontMatchTest, OsFaceNamesGiveMetricCompatibleFaces) {
    struct Case {
        const char *requested;
        int weight;
        bool italic;
        const std::set<std::string> &faces;
    } cases[] = {
        {"Arial", FW_NORMAL, false, kArialMetricFaces},
        {"Arial", FW_BOLD, false, kArialMetricFaces},
        {"arial", FW_SEMIBOLD, true, kArialMetricFaces},
        {"Courier New", FW_NORMAL, false, kCourierNewMetricFaces},
        {"Liberation Sans", FW_NORMAL, false, kArialMetricFaces},
        {"MS Sans Serif", FW_NORMAL, false, kArialMetricFaces}, // the dialog faces
        {"Helv", FW_NORMAL, false, kArialMetricFaces},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.requested);
        useFont(c.requested, -20, c.weight, c.italic);
        // count() returning 1 means the selected face is one of the accepted names.
        EXPECT_EQ(c.faces.count(faceName()), 1u) << faceName();
        TEXTMETRICA tm = metrics();
        EXPECT_EQ(tm.tmWeight >= FW_BOLD, c.weight >= FW_SEMIBOLD) << tm.tmWeight;
        EXPECT_EQ(tm.tmItalic != 0, c.italic);
        EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
    }
}

TEST_F(TextFontMatchTest, UnknownAndSystemNamesGiveTheDefaultSans) {
    // An empty name gives the default face. The names below must resolve to the same face.
    useFont("", -20);
    std::string defaultSans = faceName();
    ASSERT_FALSE(defaultSans.empty());
    for (const char *requested : {"No Such Face At All", "System"}) {
        useFont(requested, -20);
        EXPECT_EQ(faceName(), defaultSans) << requested;
        // In TEXTMETRIC, a set low bit of tmPitchAndFamily means a variable pitch, despite the
        // bit's name.
        EXPECT_EQ(metrics().tmPitchAndFamily & 0x01, 0x01) << "variable pitch: " << requested;
    }
}

// Both checks draw one tall 'l', so stroke width and lean are easy to measure.
TEST_F(TextFontMatchTest, BoldAndItalicChangeTheGlyphs) {
    // Same text, same height: bold strokes are wider, italic ones lean (ink further right at the top).
    auto inkOf = [&](int weight, bool italic) {
        clear();
        useFont("Arial", -40, weight, italic);
        TextOutA(dc(), 10, 10, "l", 1);
        return count(RGB(0, 0, 0));
    };
    int regular = inkOf(FW_NORMAL, false);
    // Bold must add at least a fifth more ink; for example, a regular count of 100 needs 120 or
    // more.
    EXPECT_GE(inkOf(FW_BOLD, false), regular * 6 / 5);

    auto topAndBottomInk = [&](bool italic) {
        clear();
        useFont("Arial", -40, FW_NORMAL, italic);
        TextOutA(dc(), 10, 10, "l", 1);
        RECT ink = box(RGB(0, 0, 0));
        // topX and bottomX are the first ink columns on the top and bottom rows of the ink box.
        // Their difference is positive when the top of the letter sits further right, that is,
        // when it leans.
        int topRow = ink.top, bottomRow = ink.bottom - 1, topX = -1, bottomX = -1;
        for (int x = ink.left; x < ink.right; ++x) {
            if (topX < 0 && pixel(x, topRow) == RGB(0, 0, 0))
                topX = x;
            if (bottomX < 0 && pixel(x, bottomRow) == RGB(0, 0, 0))
                bottomX = x;
        }
        return topX - bottomX;
    };
    // An upright 'l' may differ by one pixel between its top and bottom.
    EXPECT_LE(std::abs(topAndBottomInk(false)), 1);
    EXPECT_GE(topAndBottomInk(true), 4);
}

TEST_F(TextFontMatchTest, HeightsAskForEmOrCellPixels) {
    // Negative: the em (character) height; positive: the cell (ascent + descent); 0: a 16-pixel cell.
    struct Case {
        int height;
        int em;   // tmHeight - tmInternalLeading; 0 when not fixed by the request
        int cell; // tmHeight; 0 when not fixed by the request
    } cases[] = {{-20, 20, 0}, {-11, 11, 0}, {-64, 64, 0}, {20, 0, 20}, {13, 0, 13}, {57, 0, 57}, {0, 0, 16}};
    for (const char *face : {"Arial", "Courier New", "DejaVu Sans"}) {
        for (auto &c : cases) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(c.height));
            useFont(face, c.height);
            TEXTMETRICA tm = metrics();
            // A zero in `em` or `cell` skips that check, since only the requested measure is
            // fixed.
            if (c.em) {
                EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.em);
            }
            if (c.cell) {
                EXPECT_EQ(tm.tmHeight, c.cell);
            }
            // Every height must give a cell that splits exactly into ascent and descent and that
            // equals the height GetTextExtentPoint32A reports.
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
            EXPECT_GE(tm.tmInternalLeading, 0);
            EXPECT_EQ(extent("Hg").cy, tm.tmHeight);
        }
    }
}

TEST_F(TextFontMatchTest, ArialMetricsAtTwentyPixels) {
    // Liberation Sans has Arial's widths: 'x' is half an em, the cell 2288/2048 of it.
    useFont("Arial", -20);
    TEXTMETRICA tm = metrics();
    // 20 × 2288 / 2048 ≈ 22.3, which rounds to the 22-pixel cell checked here: 18 ascent plus 4
    // descent.
    EXPECT_EQ(tm.tmAscent, 18);
    EXPECT_EQ(tm.tmDescent, 4);
    // Half an em of 20 pixels is 10, so four 'x' measure 40.
    EXPECT_EQ(tm.tmAveCharWidth, 10);
    EXPECT_EQ(tm.tmFirstChar, 0x20);
    EXPECT_EQ(tm.tmLastChar, 0xFF);
    EXPECT_EQ(tm.tmBreakChar, ' ');
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(extent("xxxx").cx, 4 * tm.tmAveCharWidth);
    EXPECT_EQ(extent("").cx, 0);
}

TEST_F(TextFontMatchTest, StockFonts) {
    struct Case {
        int stock;
        const char *family;
        bool fixed;
        bool bold;
    } cases[] = {{SYSTEM_FONT, "DejaVu Sans", false, true},
                 {ANSI_FIXED_FONT, "Liberation Mono", true, false},
                 {SYSTEM_FIXED_FONT, "Liberation Mono", true, false},
                 {DEFAULT_GUI_FONT, "Liberation Sans", false, false}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.stock);
        SelectObject(dc(), GetStockObject(c.stock));
        EXPECT_EQ(faceName(), c.family);
        TEXTMETRICA tm = metrics();
        // A clear low bit means fixed pitch, which is the opposite of the flag's name.
        EXPECT_EQ((tm.tmPitchAndFamily & 0x01) == 0, c.fixed);
        EXPECT_EQ(tm.tmWeight >= FW_BOLD, c.bold);
        if (c.fixed) {
            // In a fixed-pitch font, the narrowest and widest letters have the same advance.
            EXPECT_EQ(extent("i").cx, extent("W").cx);
        }
    }
}

TEST_F(TextFontMatchTest, TheSystemFontIsSixteenPixelsTall) {
    // A new DC holds the system font.
    EXPECT_EQ(metrics().tmHeight, 16);
    EXPECT_EQ(faceName(), "DejaVu Sans");
}

TEST_F(TextFontMatchTest, GetTextFaceCopiesWhatFits) {
    useFont("Arial", -12);
    std::string family = faceName();
    char small[4] = {'x', 'x', 'x', 'x'};
    // A 4-byte buffer receives three characters and a terminator, and the call returns 4.
    EXPECT_EQ(GetTextFaceA(dc(), sizeof small, small), 4);
    EXPECT_EQ(std::string(small), family.substr(0, 3));
    // With no buffer, the call returns the length the name needs, including the terminator.
    EXPECT_EQ(GetTextFaceA(dc(), 0, nullptr), static_cast<int>(family.size()) + 1);
}

} // namespace
