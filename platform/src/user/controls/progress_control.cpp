// "msctls_progress32": a sunken bar filled with blocks up to the position.
#include "user/controls/control.h"
#include "user/controls/control_classes.h"

#include <algorithm>

namespace dzhost {
namespace {

// Empty pixels between filled blocks.
constexpr int kBlockGap = 2;

// moveTo keeps the position within the range. step is what PBM_STEPIT adds.
struct ProgressState : ControlBase {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int step = 10;
};

void paintProgress(HWND control, const ProgressState &state) {
    ControlPaint paint(control, state);
    HDC dc = paint.dc();
    RECT rect = paint.client();
    drawSunkenEdge(dc, rect);
    fillColour(dc, rect, COLOR_BTNFACE);
    InflateRect(&rect, -1, -1);
    // At least 1, so an empty or reversed range never divides by zero.
    long long span = std::max(state.maximum - state.minimum, 1);
    // Computed in 64 bits. Example: width 200, range 0..100 and position 30 fill 60 pixels.
    int filled = static_cast<int>((rect.right - rect.left) * static_cast<long long>(state.position - state.minimum) / span);
    // Each block is two thirds of the inner height and at least 2 wide. At 15 high, blocks are 10
    // pixels every 12, and the last block is cut at the filled edge.
    int block = std::max<int>(2, (rect.bottom - rect.top) * 2 / 3);
    for (int x = rect.left; x < rect.left + filled; x += block + kBlockGap)
        fillColour(dc, RECT{x, rect.top, std::min<int>(x + block, rect.left + filled), rect.bottom}, COLOR_HIGHLIGHT);
}

// Sets the position (kept in the range) and answers the previous one.
LRESULT moveTo(HWND control, ProgressState &state, long long position) {
    int previous = state.position;
    // The max keeps the clamp's bounds ordered when the maximum is below the minimum; the position
    // is then pinned to the minimum.
    state.position = static_cast<int>(std::clamp<long long>(position, state.minimum, std::max(state.minimum, state.maximum)));
    if (state.position != previous)
        InvalidateRect(control, nullptr, FALSE);
    return previous;
}

LRESULT setRange(HWND control, ProgressState &state, int minimum, int maximum) {
    // Returns the old range with the minimum in the low word and the maximum in the high word.
    LRESULT previous = MAKELONG(state.minimum, state.maximum);
    state.minimum = minimum;
    state.maximum = maximum;
    // Pulls the position into the new range.
    moveTo(control, state, state.position);
    InvalidateRect(control, nullptr, FALSE);
    return previous;
}

LRESULT handleProgress(HWND control, ProgressState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (handleFontMessage(control, state, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_PAINT: paintProgress(control, state); return 0;
    case WM_ERASEBKGND: return TRUE;
    // PBM_SETRANGE takes the range as two unsigned 16-bit halves of lParam.
    case PBM_SETRANGE: return setRange(control, state, LOWORD(lParam), HIWORD(lParam));
    case PBM_SETRANGE32: return setRange(control, state, static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE: return wParam ? state.minimum : state.maximum;
    case PBM_SETPOS: return moveTo(control, state, static_cast<int>(wParam));
    // The sum is computed in 64 bits, so a large delta clamps rather than wraps.
    case PBM_DELTAPOS: return moveTo(control, state, static_cast<long long>(state.position) + static_cast<int>(wParam));
    case PBM_GETPOS: return state.position;
    case PBM_SETSTEP: result = state.step, state.step = static_cast<int>(wParam); return result;
    case PBM_STEPIT: {
        // Example: range 0..100, step 10 and position 95 give 105, which wraps to 0 + 5 = 5.
        long long next = static_cast<long long>(state.position) + state.step;
        if (next > state.maximum) // past the end the bar starts again
            next = state.minimum + (next - state.maximum);
        return moveTo(control, state, next);
    }
    default: return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace

void registerProgressClass() {
    registerSystemClass(PROGRESS_CLASSA, controlProcedure<ProgressState, handleProgress>, kControlExtraBytes, -1);
}

} // namespace dzhost
