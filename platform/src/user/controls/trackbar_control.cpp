// "msctls_trackbar32", horizontal: a thumb on a channel between a minimum and a maximum. What
// the person does reaches the parent as WM_HSCROLL (lParam: the trackbar): the arrows send
// TB_LINEUP / TB_LINEDOWN, Page Up / Page Down and clicks on the channel TB_PAGEUP /
// TB_PAGEDOWN, Home TB_TOP, End TB_BOTTOM, each followed by TB_ENDTRACK when the key or button
// is let go; dragging the thumb sends TB_THUMBTRACK at each new position, and letting it go
// TB_THUMBPOSITION and TB_ENDTRACK. TBM_SETPOS sends nothing.
#include "user/controls/control.h"
#include "user/controls/control_classes.h"

#include <algorithm>

namespace dzhost {
namespace {

constexpr int kThumbWidth = 11;
constexpr int kThumbHeight = 20;
// These sizes set the thumb's travel from kChannelInset + kThumbWidth/2 on the left to the same
// distance from the right.
constexpr int kChannelInset = 8; // from each side to the channel's ends
constexpr int kTickLength = 3;

// The position is kept between minimum and max(minimum, maximum).
struct TrackbarState : ControlBase {
    LONG minimum = 0;
    LONG maximum = 100;
    LONG position = 0;
    LONG lineSize = 1;
    LONG pageSize = 20;
    LONG tickFrequency = 1;
    // True while a thumb drag holds the mouse capture.
    bool dragging = false;
    bool paging = false; // a click on the channel waits for the button to come up
    // The pointer's offset from the thumb's centre. Each move subtracts it, so the thumb does not
    // jump to the pointer.
    int grab = 0;        // where in the thumb the drag took it
};

// Recomputed from the client size and state for every paint and click.
struct Geometry {
    int left;  // the thumb's centre at the minimum
    int right; // at the maximum
    RECT thumb;
    RECT channel;
};

Geometry geometryOf(HWND control, const TrackbarState &state) {
    RECT client;
    GetClientRect(control, &client);
    Geometry g{};
    g.left = kChannelInset + kThumbWidth / 2;
    // Never left of g.left, so in a very narrow control every position sits at one x.
    g.right = std::max<int>(g.left, client.right - kChannelInset - kThumbWidth / 2 - 1);
    // The thumb is 20 high, or the client height less 8 when that is smaller, but at least 8.
    int thumbHeight = std::min<int>(kThumbHeight, std::max<int>(client.bottom - 8, 8));
    int top = 2;
    LONG span = std::max<LONG>(state.maximum - state.minimum, 1);
    // Example: a 200-wide client gives left 13 and right 186; range 0..100 with position 50 puts
    // the centre at 13 + 50*173/100 = 99.
    int centre = g.left + static_cast<int>(static_cast<long long>(state.position - state.minimum) * (g.right - g.left) / span);
    g.thumb = RECT{centre - kThumbWidth / 2, top, centre + kThumbWidth / 2 + 1, top + thumbHeight};
    int channelMiddle = top + thumbHeight / 2;
    g.channel = RECT{kChannelInset, channelMiddle - 2, client.right - kChannelInset, channelMiddle + 2};
    return g;
}

LONG clampPosition(const TrackbarState &state, LONG position) {
    return std::clamp(position, state.minimum, std::max(state.minimum, state.maximum));
}

// Maps an x back to a position, rounding to nearest. With the numbers above, x 100 gives (87*100 +
// 86)/173 = 50.
LONG positionAt(HWND control, const TrackbarState &state, int x) {
    Geometry g = geometryOf(control, state);
    if (g.right <= g.left)
        return state.minimum;
    long long span = state.maximum - state.minimum;
    long long offset = static_cast<long long>(x - g.left) * span;
    long long half = (g.right - g.left) / 2;
    // Negative offsets round away from zero, then the result is clamped into the range.
    return clampPosition(state, state.minimum + static_cast<LONG>((offset + (offset >= 0 ? half : -half)) / (g.right - g.left)));
}

void redraw(HWND control) { InvalidateRect(control, nullptr, FALSE); }

void scroll(HWND control, WORD code, LONG position) {
    HWND parent = GetParent(control);
    // Only the thumb codes carry the position, in wParam's high word; every other code sends 0
    // there.
    bool carriesPosition = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    if (parent)
        SendMessageA(parent, WM_HSCROLL, MAKEWPARAM(code, carriesPosition ? position : 0),
                     reinterpret_cast<LPARAM>(control));
}

void moveTo(HWND control, TrackbarState &state, LONG position) {
    position = clampPosition(state, position);
    if (position != state.position) {
        state.position = position;
        redraw(control);
    }
}

void paintTrackbar(HWND control, const TrackbarState &state) {
    ControlPaint paint(control, state);
    HDC dc = paint.dc();
    fillColour(dc, paint.client(), COLOR_BTNFACE);
    Geometry g = geometryOf(control, state);
    RECT channel = g.channel;
    drawSunkenEdge(dc, channel);
    fillColour(dc, channel, COLOR_WINDOW);
    DWORD style = styleOf(control);
    // Ticks are drawn only with TBS_AUTOTICKS, without TBS_NOTICKS, and when the range is not
    // empty.
    if ((style & TBS_AUTOTICKS) && !(style & TBS_NOTICKS) && state.maximum > state.minimum) {
        int y = g.thumb.bottom + 2;
        LONG frequency = std::max<LONG>(state.tickFrequency, 1);
        LONG span = state.maximum - state.minimum;
        // Example: range 0..10 with frequency 3 puts ticks at 0, 3, 6, 9 and 10.
        for (LONG value = state.minimum;; value += frequency) {
            value = std::min(value, state.maximum); // the last tick is always at the maximum
            int x = g.left + static_cast<int>(static_cast<long long>(value - state.minimum) * (g.right - g.left) / span);
            fillColour(dc, RECT{x, y, x + 1, y + kTickLength}, COLOR_BTNTEXT);
            if (value == state.maximum)
                break;
        }
    }
    RECT thumb = g.thumb;
    drawRaisedEdge(dc, thumb);
    fillColour(dc, thumb, state.dragging ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE);
    if (GetFocus() == control)
        drawFocusFrame(dc, paint.client());
}

void onButtonDown(HWND control, TrackbarState &state, LPARAM lParam) {
    focusOnClick(control);
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    Geometry g = geometryOf(control, state);
    // The mouse is captured in both cases, so the button-up arrives here even off the control.
    SetCapture(control);
    if (PtInRect(&g.thumb, at)) {
        state.dragging = true;
        // Example: a click 3 pixels right of the thumb's centre gives grab 3.
        state.grab = at.x - (g.thumb.left + g.thumb.right) / 2;
        redraw(control);
        return;
    }
    // A channel click moves one page toward the click, clamped, with no repeat while the button is
    // held. A point beside or under the thumb's span counts as after it.
    state.paging = true;
    bool before = at.x < g.thumb.left;
    moveTo(control, state, state.position + (before ? -state.pageSize : state.pageSize));
    scroll(control, before ? TB_PAGEUP : TB_PAGEDOWN, state.position);
}

void onMouseMove(HWND control, TrackbarState &state, LPARAM lParam) {
    if (!state.dragging)
        return;
    LONG position = positionAt(control, state, GET_X_LPARAM(lParam) - state.grab);
    // TB_THUMBTRACK is sent only when the position really changes.
    if (position != state.position) {
        moveTo(control, state, position);
        scroll(control, TB_THUMBTRACK, state.position);
    }
}

void onButtonUp(HWND control, TrackbarState &state) {
    bool dragged = state.dragging;
    // A button-up that ends neither a drag nor a channel click sends nothing.
    if (!dragged && !state.paging)
        return;
    // The flags are cleared before ReleaseCapture, so a WM_CAPTURECHANGED arriving then finds
    // nothing to cancel.
    state.dragging = state.paging = false;
    ReleaseCapture();
    redraw(control);
    if (dragged)
        scroll(control, TB_THUMBPOSITION, state.position);
    scroll(control, TB_ENDTRACK, state.position);
}

void onKey(HWND control, TrackbarState &state, WPARAM key) {
    WORD code;
    LONG position;
    switch (key) {
    case VK_LEFT:
    case VK_UP: code = TB_LINEUP, position = state.position - state.lineSize; break;
    case VK_RIGHT:
    case VK_DOWN: code = TB_LINEDOWN, position = state.position + state.lineSize; break;
    case VK_PRIOR: code = TB_PAGEUP, position = state.position - state.pageSize; break;
    case VK_NEXT: code = TB_PAGEDOWN, position = state.position + state.pageSize; break;
    case VK_HOME: code = TB_TOP, position = state.minimum; break;
    case VK_END: code = TB_BOTTOM, position = state.maximum; break;
    default: return;
    }
    // Notifies even when clamping leaves the position unchanged, such as Home at the minimum.
    moveTo(control, state, position);
    scroll(control, code, state.position);
}

// The keys onKey acts on; their WM_KEYUP sends TB_ENDTRACK.
bool isTrackKey(WPARAM key) {
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN || key == VK_PRIOR ||
           key == VK_NEXT || key == VK_HOME || key == VK_END;
}

// Re-clamps the position without notifying, and repaints only when asked.
void setRange(HWND control, TrackbarState &state, LONG minimum, LONG maximum, bool repaint) {
    state.minimum = minimum;
    state.maximum = maximum;
    state.position = clampPosition(state, state.position);
    if (repaint)
        redraw(control);
}

LRESULT handleTrackbarMessage(HWND control, TrackbarState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    LONG previous;
    switch (message) {
    case TBM_GETPOS: return state.position;
    case TBM_GETRANGEMIN: return state.minimum;
    case TBM_GETRANGEMAX: return state.maximum;
    case TBM_SETPOS:
        // The position comes in lParam, and wParam asks for a repaint. No WM_HSCROLL is sent.
        state.position = clampPosition(state, static_cast<LONG>(lParam));
        if (wParam)
            redraw(control);
        return 0;
    case TBM_SETRANGE:
        // TBM_SETRANGE takes signed 16-bit halves: the low word is the minimum, the high word the
        // maximum.
        setRange(control, state, static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)), wParam != 0);
        return 0;
    case TBM_SETRANGEMIN: setRange(control, state, static_cast<LONG>(lParam), state.maximum, wParam != 0); return 0;
    case TBM_SETRANGEMAX: setRange(control, state, state.minimum, static_cast<LONG>(lParam), wParam != 0); return 0;
    case TBM_SETTICFREQ:
        // Stored as given; painting treats a value below 1 as 1.
        state.tickFrequency = static_cast<LONG>(wParam);
        redraw(control);
        return 0;
    case TBM_SETPAGESIZE: previous = state.pageSize, state.pageSize = static_cast<LONG>(lParam); return previous;
    case TBM_GETPAGESIZE: return state.pageSize;
    case TBM_SETLINESIZE: previous = state.lineSize, state.lineSize = static_cast<LONG>(lParam); return previous;
    case TBM_GETLINESIZE: return state.lineSize;
    default: return DefWindowProcA(control, message, wParam, lParam);
    }
}

LRESULT handleTrackbar(HWND control, TrackbarState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (handleFontMessage(control, state, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_PAINT: paintTrackbar(control, state); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: onButtonDown(control, state, lParam); return 0;
    case WM_MOUSEMOVE: onMouseMove(control, state, lParam); return 0;
    case WM_LBUTTONUP: onButtonUp(control, state); return 0;
    case WM_CAPTURECHANGED:
        // When another window takes the capture, the drag or page ends quietly: no notifications
        // are sent, and the position stays where the drag left it.
        if (reinterpret_cast<HWND>(lParam) != control && (state.dragging || state.paging)) {
            state.dragging = state.paging = false;
            redraw(control);
        }
        return 0;
    case WM_KEYDOWN: onKey(control, state, wParam); return 0;
    case WM_KEYUP:
        if (isTrackKey(wParam))
            scroll(control, TB_ENDTRACK, state.position);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: redraw(control); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return handleTrackbarMessage(control, state, message, wParam, lParam);
    }
}

} // namespace

void registerTrackbarClass() {
    registerSystemClass(TRACKBAR_CLASSA, controlProcedure<TrackbarState, handleTrackbar>, kControlExtraBytes, -1);
}

} // namespace dzhost
