// "STATIC": a label (left, centred or right, wrapped at words) or a frame or filled rectangle.
// It takes neither focus nor clicks: those go to what lies beneath.
#include "user/controls/control.h"
#include "user/controls/control_classes.h"

namespace dzhost {
namespace {

// Holds nothing beyond ControlBase; the label is the window's own text.
struct StaticState : ControlBase {};

void paintStatic(HWND control, const StaticState &state) {
    ControlPaint paint(control, state);
    HDC dc = paint.dc();
    RECT rect = paint.client();
    DWORD style = styleOf(control);
    // The type bits choose between a filled rectangle, a frame, an etched frame and text.
    switch (style & SS_TYPEMASK) {
    case SS_BLACKRECT: fillColour(dc, rect, COLOR_WINDOWFRAME); return;
    case SS_GRAYRECT: fillColour(dc, rect, COLOR_BTNSHADOW); return;
    case SS_WHITERECT: fillColour(dc, rect, COLOR_BTNHIGHLIGHT); return;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: {
        int colour = (style & SS_TYPEMASK) == SS_BLACKFRAME  ? COLOR_WINDOWFRAME
                     : (style & SS_TYPEMASK) == SS_GRAYFRAME ? COLOR_BTNSHADOW
                                                             : COLOR_BTNHIGHLIGHT;
        // Passes the system colour index plus one as the brush, the Windows convention for a
        // system colour brush.
        FrameRect(dc, &rect, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1)));
        return;
    }
    case SS_ETCHEDFRAME: drawEtchedFrame(dc, rect); return;
    default: break;
    }
    fillColour(dc, rect, COLOR_BTNFACE);
    std::string text = windowText(control);
    if (!(style & SS_NOPREFIX))
        text = labelOf(text);
    // SS_LEFT, SS_CENTER and SS_RIGHT wrap at words. Any other type not handled above draws a
    // single left-aligned line.
    UINT format = (style & SS_TYPEMASK) == SS_CENTER  ? DT_CENTER | DT_WORDBREAK
                  : (style & SS_TYPEMASK) == SS_RIGHT ? DT_RIGHT | DT_WORDBREAK
                  : (style & SS_TYPEMASK) == SS_LEFT  ? DT_LEFT | DT_WORDBREAK
                                                      : DT_LEFT | DT_SINGLELINE;
    drawLabel(dc, text, rect, format, IsWindowEnabled(control) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
}

LRESULT handleStatic(HWND control, StaticState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (handleFontMessage(control, state, message, wParam, lParam, result))
        return result;
    switch (message) {
    // The choice is made once, at creation, from SS_NOTIFY: without it, mouse input falls through
    // to the window beneath.
    case WM_CREATE: markMouseTransparent(control, !(styleOf(control) & SS_NOTIFY)); return 0;
    case WM_PAINT: paintStatic(control, state); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_SETTEXT:
        // The default procedure stores the text, and the repaint shows it.
        result = DefWindowProcA(control, message, wParam, lParam);
        InvalidateRect(control, nullptr, FALSE);
        return result;
    case WM_ENABLE: InvalidateRect(control, nullptr, FALSE); return 0;
    // DLGC_STATIC, because the control takes no keys.
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace

void registerStaticClass() {
    registerSystemClass("STATIC", controlProcedure<StaticState, handleStatic>, kControlExtraBytes, -1);
}

} // namespace dzhost
