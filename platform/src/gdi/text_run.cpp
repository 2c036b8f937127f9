// Measuring and drawing one line of text.
#include "gdi/text_run.h"
#include "gdi/font_internal.h"

namespace dzhost {
namespace {

// The pen position after `code` when the pen stood at `x` (relative to the line's start).
int advanced(FontFace &face, int x, unsigned char code, int tabWidth) {
    // Tab stops count from the line's start: with tabWidth 32, a pen at 40 goes to 64, and a pen
    // already at 64 goes to 96.
    if (code == '\t' && tabWidth > 0)
        return (x / tabWidth + 1) * tabWidth;
    return x + cachedGlyph(face, code).advance;
}

// Fills the pixels x0 ≤ x < x1 in each of the rows top to top + rows - 1.
void fillRows(Painter &painter, int x0, int x1, int top, int rows, uint32_t pixel) {
    for (int y = top; y < top + rows; ++y)
        painter.span(x0, x1, y, pixel);
}

void drawGlyph(Painter &painter, const GlyphBitmap &glyph, int penX, int baseline, uint32_t pixel) {
    // glyph.left is the offset from the pen, and glyph.top is the height of the bitmap's top row
    // above the baseline.
    int left = penX + glyph.left, top = baseline - glyph.top;
    for (int row = 0; row < glyph.height; ++row) {
        // Coverage is stored row by row, width bytes per row.
        const uint8_t *coverage = glyph.coverage.data() + static_cast<size_t>(row) * glyph.width;
        // Each run of nonzero coverage becomes one solid span, so any partial coverage is inked
        // fully, with no blending.
        for (int x = 0; x < glyph.width;) {
            if (!coverage[x]) {
                ++x;
                continue;
            }
            int start = x;
            while (x < glyph.width && coverage[x])
                ++x;
            painter.span(left + start, left + x, top + row, pixel);
        }
    }
}

} // namespace

std::shared_ptr<FontFace> selectedFace(const DeviceContext &dc) {
    // A DC with no font of its own measures and draws with the stock SYSTEM_FONT.
    return fontFaceOf(dc.state.font ? *dc.state.font : *stockFont(SYSTEM_FONT));
}

// The width is the pen position after the last character, so an empty text is 0 wide.
int textWidth(FontFace &face, std::string_view text, int tabWidth) {
    int x = 0;
    for (char c : text)
        x = advanced(face, x, static_cast<unsigned char>(c), tabWidth);
    return x;
}

void drawTextRun(Painter &painter, const DeviceContextState &state, FontFace &face, const TextRun &run) {
    const FontMetrics &metrics = face.metrics;
    const FontDetails &details = face.details;
    int width = textWidth(face, run.text, run.tabWidth);
    // run.top is the cell's top, so the baseline lies ascent pixels below it.
    int baseline = run.top + metrics.ascent;
    painter.setCopyMode(true);
    if (state.bkMode == OPAQUE)
        fillRows(painter, run.left, run.left + width, run.top, metrics.height, pixelFromColor(state.bkColor));
    uint32_t ink = pixelFromColor(state.textColor);
    int x = 0;
    for (size_t i = 0; i < run.text.size(); ++i) {
        auto code = static_cast<unsigned char>(run.text[i]);
        int next = advanced(face, x, code, run.tabWidth);
        // A tab with a positive tab width only moves the pen; without one, it is drawn as the
        // face's glyph for that code.
        if (code != '\t' || run.tabWidth <= 0)
            drawGlyph(painter, cachedGlyph(face, code), run.left + x, baseline, ink);
        // The prefix underline spans only that character's advance, at the same offset and
        // thickness as a font underline.
        if (static_cast<int>(i) == run.mnemonic)
            fillRows(painter, run.left + x, run.left + next, baseline + details.underlineOffset,
                     details.underlineThickness, ink);
        x = next;
    }
    if (metrics.underline)
        fillRows(painter, run.left, run.left + width, baseline + details.underlineOffset,
                 details.underlineThickness, ink);
    // The strike-out sits strikeOutOffset pixels above the baseline and spans the whole run.
    if (metrics.strikeOut)
        fillRows(painter, run.left, run.left + width, baseline - details.strikeOutOffset,
                 details.strikeOutThickness, ink);
}

} // namespace dzhost
