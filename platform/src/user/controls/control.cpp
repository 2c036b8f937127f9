/*
 * Shared plumbing for the control classes: registering a class, reading style and text, sending
 * WM_COMMAND to the parent, handling font messages, taking the focus and mouse on a press, and the
 * drawing helpers the controls use. ControlPaint and ControlMeasure each select the control's
 * font, or the system font when none was set, into a DC in their constructor and put the previous
 * font back in their destructor, so each must live only as long as the drawing or measuring it
 * serves. Colours are passed around as COLOR_* indices and become system-colour brushes by adding
 * one.
 */
#include "user/controls/control.h"

#include <vector>

namespace dzhost {

void registerSystemClass(const char *name, WNDPROC procedure, int extraBytes, int background) {
    WNDCLASSA windowClass{};
    // Without CS_DBLCLKS a fast second press would not come as WM_LBUTTONDBLCLK, which the button
    // and edit handlers treat as a press.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A negative background leaves the class without a brush, so nothing is erased for it.
    if (background >= 0)
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

DWORD styleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

void notifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    // A control without a parent notifies no one; the identifier comes from GetDlgCtrlID and the
    // control's handle goes in lParam.
    if (parent)
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

// Only the handle is stored; it is neither copied nor deleted here, and the next ControlPaint or
// ControlMeasure selects it. A non-zero LOWORD(lParam) repaints with erase.
bool handleFontMessage(HWND control, ControlBase &base, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT &result) {
    if (message == WM_SETFONT) {
        base.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            InvalidateRect(control, nullptr, TRUE);
        result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        result = reinterpret_cast<LRESULT>(base.font);
        return true;
    }
    return false;
}

// Each '&' with a character after it is skipped and that character kept, so "&File" gives "File"
// and "A&&B" gives "A&B"; a lone '&' at the end is dropped, since the character before it is not
// '&'.
std::string labelOf(const std::string &text) {
    std::string label;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        if (text[i] != '&' || (i > 0 && text[i - 1] == '&'))
            label += text[i];
    }
    return label;
}

std::string windowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    // The buffer is zero-filled with room for the terminator, so it ends in a NUL even if less
    // text comes back; the result stops at the first NUL.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(window, buffer.data(), length + 1);
    return buffer.data();
}

void focusOnClick(HWND control) {
    // A window that already has the focus is not asked again.
    if (GetFocus() != control && IsWindowEnabled(control))
        SetFocus(control);
}

void takeMouse(HWND control, bool &tracking) {
    focusOnClick(control);
    // The caller's own tracking field is set after SetCapture; the handlers clear it on release or
    // on WM_CAPTURECHANGED.
    SetCapture(control);
    tracking = true;
}

namespace {

HFONT fontOf(const ControlBase &base) {
    // With no WM_SETFONT yet, text is drawn and measured in the stock system font.
    return base.font ? base.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

} // namespace

ControlPaint::ControlPaint(HWND control, const ControlBase &base) : control_(control) {
    // BeginPaint validates the update region; EndPaint in the destructor must pair with it.
    BeginPaint(control, &paint_);
    GetClientRect(control, &client_);
    previousFont_ = SelectObject(paint_.hdc, fontOf(base));
    // Text is drawn over backgrounds the painters already filled, without boxes of its own.
    SetBkMode(paint_.hdc, TRANSPARENT);
}

ControlPaint::~ControlPaint() {
    SelectObject(paint_.hdc, previousFont_);
    EndPaint(control_, &paint_);
}

ControlMeasure::ControlMeasure(HWND control, const ControlBase &base)
    : control_(control), dc_(GetDC(control)), previousFont_(SelectObject(dc_, fontOf(base))) {}

ControlMeasure::~ControlMeasure() {
    SelectObject(dc_, previousFont_);
    ReleaseDC(control_, dc_);
}

int ControlMeasure::width(const std::string &text, size_t length) const {
    SIZE size{};
    // The width of the first length characters, with length capped at the string's size; this is
    // also the x offset of character length, so width(text, 0) is 0.
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(std::min(length, text.size())), &size);
    return size.cx;
}

int ControlMeasure::lineHeight() const {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc_, &metrics);
    return metrics.tmHeight;
}

void fillColour(HDC dc, const RECT &rect, int colourIndex) {
    // Adding one to a COLOR_* index gives the system-colour brush value FillRect accepts.
    FillRect(dc, &rect, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colourIndex + 1)));
}

namespace {

// One pixel wide lines along the top and left (`topLeft`) and the bottom and right (`bottomRight`).
void edge(HDC dc, RECT &rect, int topLeft, int bottomRight) {
    // The top and left lines stop one pixel short, so the corners belong to the bottom and right
    // colour; shrinking rect afterwards lets a second call draw the inner ring.
    fillColour(dc, RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    fillColour(dc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    fillColour(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    fillColour(dc, RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    InflateRect(&rect, -1, -1);
}

} // namespace

void drawRaisedEdge(HDC dc, RECT &rect) {
    edge(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_WINDOWFRAME);
    edge(dc, rect, COLOR_BTNFACE, COLOR_BTNSHADOW);
}

void drawSunkenEdge(HDC dc, RECT &rect) {
    edge(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    edge(dc, rect, COLOR_WINDOWFRAME, COLOR_BTNFACE);
}

void drawEtchedFrame(HDC dc, const RECT &rect) {
    // A shadow rectangle one pixel smaller than rect, then highlight lines one pixel inside its
    // top and left and along rect's own bottom and right, so each shadow line has a highlight line
    // beside it.
    RECT outer{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    FrameRect(dc, &outer, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNSHADOW + 1)));
    fillColour(dc, RECT{rect.left + 1, rect.top + 1, rect.right - 2, rect.top + 2}, COLOR_BTNHIGHLIGHT);
    fillColour(dc, RECT{rect.left + 1, rect.top + 1, rect.left + 2, rect.bottom - 2}, COLOR_BTNHIGHLIGHT);
    fillColour(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, COLOR_BTNHIGHLIGHT);
    fillColour(dc, RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, COLOR_BTNHIGHLIGHT);
}

void drawFocusFrame(HDC dc, const RECT &rect) {
    COLORREF colour = GetSysColor(COLOR_BTNTEXT);
    // Every second pixel, starting at the left and top edges, gives the dotted look.
    for (int x = rect.left; x < rect.right; x += 2) {
        SetPixel(dc, x, rect.top, colour);
        SetPixel(dc, x, rect.bottom - 1, colour);
    }
    for (int y = rect.top; y < rect.bottom; y += 2) {
        SetPixel(dc, rect.left, y, colour);
        SetPixel(dc, rect.right - 1, y, colour);
    }
}

void drawLabel(HDC dc, const std::string &text, RECT rect, UINT format, int colourIndex) {
    SetTextColor(dc, GetSysColor(colourIndex));
    // DT_NOPREFIX is always added, since labelOf has already dealt with the '&' marks.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

} // namespace dzhost
