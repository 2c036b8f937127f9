// What every control class shares: its record in the window's extra bytes, its font, the
// WM_COMMAND it sends its parent, and the one classic look all of them are drawn in.
#pragma once

#include "host_controls.h"
#include "host_dialogs.h"
#include "host_gdi.h"
#include "host_user.h"

#include <string>

namespace dzhost {

// The first extra bytes of a control's window hold a pointer to its class's record.
constexpr int kControlExtraBytes = static_cast<int>(sizeof(void *));

struct ControlBase {
    HFONT font = nullptr; // from WM_SETFONT; null draws in the system font
};

template <class State> State *controlState(HWND control) {
    return reinterpret_cast<State *>(GetWindowLongPtrA(control, 0));
}

// A control class's procedure: the record is made at WM_NCCREATE and freed after WM_NCDESTROY;
// `Handle` sees every message in between.
template <class State, LRESULT (*Handle)(HWND, State &, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK controlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(control, 0, reinterpret_cast<LONG_PTR>(new State()));
    State *state = controlState<State>(control);
    if (!state)
        return DefWindowProcA(control, message, wParam, lParam);
    LRESULT result = Handle(control, *state, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(control, 0, 0);
        delete state;
    }
    return result;
}

// Registers the standard and common control classes and the dialog class, once.
void registerSystemClasses();
// Registers one system class (no module; the arrow cursor; `background` a COLOR_* index or -1).
void registerSystemClass(const char *name, WNDPROC procedure, int extraBytes, int background);

DWORD styleOf(HWND window);
// WM_COMMAND (identifier, code) to the control's parent.
void notifyParent(HWND control, WORD code);
// WM_SETFONT and WM_GETFONT for any control; true when `message` was one of them.
bool handleFontMessage(HWND control, ControlBase &base, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT &result);
// The label as drawn: '&' marks the next letter and is not shown; "&&" shows one '&'.
std::string labelOf(const std::string &text);
// The control's text as it is now.
std::string windowText(HWND window);
// Disabled controls take no focus; a visible, enabled one that asks gets it.
void focusOnClick(HWND control);
// A press of the mouse button on the control: the focus, and the mouse until the button comes up.
void takeMouse(HWND control, bool &tracking);

// Painting in the control's font, transparent text, into the control's rectangle.
class ControlPaint {
public:
    ControlPaint(HWND control, const ControlBase &base);
    ~ControlPaint();
    ControlPaint(const ControlPaint &) = delete;
    ControlPaint &operator=(const ControlPaint &) = delete;
    HDC dc() const { return paint_.hdc; }
    const RECT &client() const { return client_; }

private:
    HWND control_;
    PAINTSTRUCT paint_{};
    RECT client_{};
    HGDIOBJ previousFont_ = nullptr;
};

// Measuring in a control's font outside painting.
class ControlMeasure {
public:
    ControlMeasure(HWND control, const ControlBase &base);
    ~ControlMeasure();
    ControlMeasure(const ControlMeasure &) = delete;
    ControlMeasure &operator=(const ControlMeasure &) = delete;
    HDC dc() const { return dc_; }
    int width(const std::string &text, size_t length) const;
    int lineHeight() const;

private:
    HWND control_;
    HDC dc_;
    HGDIOBJ previousFont_;
};

// ---- the look: system colours only --------------------------------------------------------------
void fillColour(HDC dc, const RECT &rect, int colourIndex);
// A raised button edge (light top left, dark bottom right), two pixels; `rect` shrinks inside it.
void drawRaisedEdge(HDC dc, RECT &rect);
// The sunken edge of a field (edit, list box, check box), two pixels; `rect` shrinks inside it.
void drawSunkenEdge(HDC dc, RECT &rect);
// A group's etched frame: a shadow line with a highlight line below and right of it.
void drawEtchedFrame(HDC dc, const RECT &rect);
// The dotted rectangle of the control with the keyboard focus.
void drawFocusFrame(HDC dc, const RECT &rect);
// Text in a colour, with DT_* flags.
void drawLabel(HDC dc, const std::string &text, RECT rect, UINT format, int colourIndex);

} // namespace dzhost
