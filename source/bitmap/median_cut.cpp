/*
 * Chooses palette colours for a histogram of 15-bit colour cells by median cut. A box of cells is
 * split across its longest side at the slice where the running pixel count first reaches half. The
 * lower part recurses with half the colour budget, and the upper part continues the loop. A box
 * ends as one colour when it is a single cell, has one colour left or holds one pixel, and as no
 * colour when it holds no pixels.
 */
#include "bitmap/median_cut.h"

#include "bitmap/colour_rules.h"
#include "scene/error_box.h"

namespace {

enum Channel { kRed, kGreen, kBlue };

// Red takes the top five bits of the histogram index: red 31, green 0, blue 1 gives 31744 + 1 =
// 31745.
unsigned cellOf(const unsigned value[3]) {
    return value[kRed] << 10 | value[kGreen] << 5 | value[kBlue];
}

// Calls visit(cell, value) for every cell of the box; value holds its red, green and blue.
template <class Visit> void forEachCell(const CellBox &box, Visit visit) {
    unsigned value[3];
    for (value[kRed] = box.low[kRed]; value[kRed] <= box.high[kRed]; ++value[kRed])
        for (value[kGreen] = box.low[kGreen]; value[kGreen] <= box.high[kGreen]; ++value[kGreen])
            for (value[kBlue] = box.low[kBlue]; value[kBlue] <= box.high[kBlue]; ++value[kBlue])
                visit(cellOf(value), value);
}

void append(MedianCutPalette &palette, unsigned red, unsigned green, unsigned blue) {
    // Colours past the 256th are dropped silently; RGBQUAD stores blue first.
    if (palette.used < 256)
        palette.entries[palette.used++] = RGBQUAD{BYTE(blue), BYTE(green), BYTE(red), 0};
}

// The count-weighted mean of the box's 5-bit values, times 8.
void appendMean(const uint32_t *histogram, MedianCutPalette &palette, const CellBox &box, uint64_t pixels) {
    // The sums are 64-bit products of counts and values, and the division by pixels truncates
    // before the factor 8. Example: red 10 with count 3 and red 20 with count 1, over 4 pixels: 50
    // / 4 = 12, so red becomes 96.
    uint64_t sum[3] = {};
    forEachCell(box, [&](unsigned cell, const unsigned value[3]) {
        for (int c = 0; c < 3; ++c)
            sum[c] += uint64_t(histogram[cell]) * value[c];
    });
    append(palette, unsigned(8 * (sum[kRed] / pixels)), unsigned(8 * (sum[kGreen] / pixels)),
           unsigned(8 * (sum[kBlue] / pixels)));
}

// The longest side of the box; blue only when strictly longest, red before green among equals.
Channel splitAxis(const CellBox &box) {
    // A span is high − low, so a side one slice wide counts 0. Blue 5, red 5, green 2 picks red.
    const unsigned red = box.high[kRed] - box.low[kRed], green = box.high[kGreen] - box.low[kGreen],
                   blue = box.high[kBlue] - box.low[kBlue];
    if (blue > red && blue > green)
        return kBlue;
    return red >= green ? kRed : kGreen;
}

uint64_t sliceCount(const uint32_t *histogram, CellBox box, Channel axis, unsigned slice) {
    // The box is a copy, so collapsing it to one slice leaves the caller's box unchanged.
    box.low[axis] = box.high[axis] = slice;
    uint64_t count = 0;
    forEachCell(box, [&](unsigned cell, const unsigned *) { count += histogram[cell]; });
    return count;
}

} // namespace

void MedianCut(const uint32_t *histogram, MedianCutPalette &palette, CellBox box, uint64_t colours,
               uint64_t pixels) {
    for (;;) {
        if (pixels == 0)
            return;
        if (box.low[kRed] == box.high[kRed] && box.low[kGreen] == box.high[kGreen] &&
            box.low[kBlue] == box.high[kBlue]) {
            const unsigned cell = cellOf(box.low);
            // The caller's pixel count must match the histogram: a single cell with a zero count
            // shows an error box and adds nothing.
            if (histogram[cell] == 0) {
                showErrorBox("MedianCut: Program error: lPixels != 0");
                return;
            }
            const RGBQUAD corner = cellCorner(cell);
            append(palette, corner.rgbRed, corner.rgbGreen, corner.rgbBlue);
            return;
        }
        if (colours == 1 || pixels == 1) {
            appendMean(histogram, palette, box, pixels);
            return;
        }
        // Slices from the low end until they hold at least half the pixels.
        const Channel axis = splitAxis(box);
        uint64_t before = 0, through = 0;
        unsigned slice = box.low[axis];
        for (;; ++slice) {
            before = through;
            through += sliceCount(histogram, box, axis, slice);
            if (through >= pixels / 2 || slice == box.high[axis])
                break;
        }
        CellBox lower = box, upper = box;
        uint64_t lowerPixels;
        // If half is reached before the last slice, the lower part keeps the slices through it.
        // Otherwise the last slice goes alone to the upper part, and the lower part keeps the
        // count before it. The longest side spans at least one, so the lower part is never empty.
        // Counts 6, 2, 2 of 10 pixels give a lower part 0..0 with 6 pixels. Counts 1, 1, 8 give
        // 0..1 with 2 pixels and 2..2 with 8.
        if (slice < box.high[axis]) {
            lower.high[axis] = slice;
            upper.low[axis] = slice + 1;
            lowerPixels = through;
        } else {
            lower.high[axis] = slice - 1;
            upper.low[axis] = slice;
            lowerPixels = before;
        }
        // Each half gets half the budget, rounded down. The upper half goes round the loop instead
        // of a second recursive call.
        colours /= 2;
        MedianCut(histogram, palette, lower, colours, lowerPixels);
        box = upper;
        pixels -= lowerPixels;
    }
}
