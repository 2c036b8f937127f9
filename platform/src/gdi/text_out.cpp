// TextOutA: one line of text placed by the DC's text alignment.
#include "gdi/text_run.h"

using namespace dzhost;

namespace {

// TA_LEFT and TA_TOP are zero in the Windows headers, so these masks only pick out the set bits,
// and left and top alignment fall to the default cases below.
constexpr UINT kHorizontalAlign = TA_LEFT | TA_RIGHT | TA_CENTER;
constexpr UINT kVerticalAlign = TA_TOP | TA_BOTTOM | TA_BASELINE;

} // namespace

BOOL TextOutA(HDC handle, int x, int y, LPCSTR text, int length) {
    auto dc = findDC(handle);
    if (!dc || length < 0 || (!text && length > 0))
        return FALSE;
    std::string_view line(text ? text : "", static_cast<size_t>(length));
    auto face = selectedFace(*dc);
    FontMetrics metrics = fontMetrics(*face);
    int width = textWidth(*face, line);
    DeviceContextState &state = dc->state;
    // With TA_UPDATECP, the x and y arguments are ignored and the text is placed at the DC's
    // current position.
    POINT reference = state.textAlign & TA_UPDATECP ? state.position : POINT{x, y};
    TextRun run;
    run.text = line;
    // For example, with width 60 at reference x 100, centred text starts at 70 and right-aligned
    // text starts at 40.
    switch (state.textAlign & kHorizontalAlign) {
    case TA_CENTER:
        run.left = reference.x - width / 2;
        break;
    case TA_RIGHT:
        run.left = reference.x - width;
        break;
    default:
        run.left = reference.x;
        break;
    }
    // For a baseline at y 50 with ascent 12, the cell's top is 38.
    switch (state.textAlign & kVerticalAlign) {
    case TA_BASELINE:
        run.top = reference.y - metrics.ascent;
        break;
    case TA_BOTTOM:
        run.top = reference.y - metrics.height;
        break;
    default:
        run.top = reference.y;
        break;
    }
    // The current position moves past the text in its direction; centred text leaves it.
    if (state.textAlign & TA_UPDATECP) {
        if ((state.textAlign & kHorizontalAlign) == TA_LEFT)
            state.position.x += width;
        else if ((state.textAlign & kHorizontalAlign) == TA_RIGHT)
            state.position.x -= width;
    }
    // The current position has already moved and TRUE is returned, even when there is nothing
    // valid to paint on.
    Painter painter(*dc);
    if (painter.valid())
        drawTextRun(painter, state, *face, run);
    return TRUE;
}
