/*
 * Checks StretchBlt scaling and mirroring through a table runner. Each case copies a source
 * picture into a black destination sized from its expected rows, under one stretch mode with
 * SRCCOPY, and compares the rows read back. Rectangles give position then signed extent, so
 * opposite signs on one axis mirror it and equal signs cancel out.
 */
#include "transfer_pictures.h"

namespace {

using StretchBlts = HostTest;

// RECT fields are reused as x, y, width, height; a negative width counts leftwards from left, so
// {4, 0, -4, 1} covers columns 3 down to 0.
struct StretchCase {
    const char *name;
    Rows source;
    RECT to;   // left, top, width, height (a negative extent mirrors)
    RECT from; // likewise
    int mode;
    Rows expected; // the destination, black before
};

// The destination size comes from expected[0], so each case needs at least one expected row; the
// black fill makes every untouched pixel read K.
void runStretchCases(const std::vector<StretchCase> &cases) {
    for (const StretchCase &c : cases) {
        SCOPED_TRACE(c.name);
        Picture source(c.source);
        Picture destination(static_cast<int>(c.expected[0].size()), static_cast<int>(c.expected.size()));
        destination.fill('K');
        SetStretchBltMode(destination.dc(), c.mode);
        EXPECT_TRUE(StretchBlt(destination.dc(), c.to.left, c.to.top, c.to.right, c.to.bottom, source.dc(),
                               c.from.left, c.from.top, c.from.right, c.from.bottom, SRCCOPY));
        EXPECT_EQ(destination.rows(), c.expected);
    }
}

// A negative extent on one side flips that axis, so RGB grown into {6, 0, -6, 1} lands as BBGGRR.
TEST_F(StretchBlts, OppositeSignsMirror) {
    runStretchCases({
        {"negative destination width", {"RGBY"}, {4, 0, -4, 1}, {0, 0, 4, 1}, COLORONCOLOR, {"YBGR"}},
        {"negative source width", {"RGBY"}, {0, 0, 4, 1}, {4, 0, -4, 1}, COLORONCOLOR, {"YBGR"}},
        {"both negative: no mirror", {"RGBY"}, {4, 0, -4, 1}, {4, 0, -4, 1}, COLORONCOLOR, {"RGBY"}},
        {"negative height", {"R", "G", "B"}, {0, 3, 1, -3}, {0, 0, 1, 3}, COLORONCOLOR, {"B", "G", "R"}},
        {"both axes", {"RG", "BY"}, {2, 2, -2, -2}, {0, 0, 2, 2}, COLORONCOLOR, {"YB", "GR"}},
        {"mirrored while growing", {"RGB"}, {6, 0, -6, 1}, {0, 0, 3, 1}, COLORONCOLOR, {"BBGGRR"}},
    });
}

// Destination pixel i takes source pixel floor(i × source width / destination width): six to four
// uses 1.5, so i = 0, 1, 2, 3 pick 0, 1, 3, 4, giving RGYC; the inner-rectangle case doubles "BY"
// into columns 1 to 4 and leaves column 0 black.
TEST_F(StretchBlts, PointSamplingTakesPixelFloorOfIndexTimesRatio) {
    runStretchCases({
        {"halve", {"RGBYCM"}, {0, 0, 3, 1}, {0, 0, 6, 1}, COLORONCOLOR, {"RBC"}},
        {"six to four", {"RGBYCM"}, {0, 0, 4, 1}, {0, 0, 6, 1}, COLORONCOLOR, {"RGYC"}},
        {"double", {"RGB"}, {0, 0, 6, 1}, {0, 0, 3, 1}, COLORONCOLOR, {"RRGGBB"}},
        {"two to five", {"RG"}, {0, 0, 5, 1}, {0, 0, 2, 1}, COLORONCOLOR, {"RRRGG"}},
        {"double both axes",
         {"RG", "BY"},
         {0, 0, 4, 4},
         {0, 0, 2, 2},
         COLORONCOLOR,
         {"RRGG", "RRGG", "BBYY", "BBYY"}},
        {"halve rows", {"R", "G", "B", "Y"}, {0, 0, 1, 2}, {0, 0, 1, 4}, STRETCH_DELETESCANS, {"R", "B"}},
        {"halftone samples too", {"RGBYCM"}, {0, 0, 3, 1}, {0, 0, 6, 1}, HALFTONE, {"RBC"}},
        {"source rectangle inside the picture",
         {"RGBYCM"},
         {1, 0, 4, 1},
         {2, 0, 2, 1},
         COLORONCOLOR,
         {"KBBYY"}},
    });
}

// When shrinking, BLACKONWHITE ANDs the source pixels that fall on one destination pixel and
// WHITEONBLACK ORs them, so WK becomes K and Y & C becomes G; COLORONCOLOR keeps one of them, and
// growing combines nothing.
TEST_F(StretchBlts, BlackOnWhiteAndWhiteOnBlackKeepThinLinesWhenShrinking) {
    runStretchCases({
        {"black on white ANDs", {"WKWW"}, {0, 0, 2, 1}, {0, 0, 4, 1}, BLACKONWHITE, {"KW"}},
        {"colour on colour drops the line", {"WKWW"}, {0, 0, 2, 1}, {0, 0, 4, 1}, COLORONCOLOR, {"WW"}},
        {"white on black ORs", {"KWKK"}, {0, 0, 2, 1}, {0, 0, 4, 1}, WHITEONBLACK, {"WK"}},
        {"rows combine too", {"W", "W", "W", "K"}, {0, 0, 1, 2}, {0, 0, 1, 4}, BLACKONWHITE, {"W", "K"}},
        {"colours AND per bit", {"YC"}, {0, 0, 1, 1}, {0, 0, 2, 1}, BLACKONWHITE, {"G"}},
        {"growing takes one pixel", {"WK"}, {0, 0, 4, 1}, {0, 0, 2, 1}, BLACKONWHITE, {"WWKK"}},
    });
}

} // namespace
