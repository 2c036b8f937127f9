// "BUTTON": push buttons, check boxes, radio buttons (drawn as buttons with BS_PUSHLIKE) and
// group boxes. A click — the mouse pressed and let go inside, Space, or BM_CLICK — does the
// button's own action (auto check boxes toggle, auto radio buttons take the check from the rest
// of their group) and sends BN_CLICKED.
#include "user/controls/control.h"
#include "user/controls/control_classes.h"
#include "user/dialogs/dialog_order.h"

namespace dzhost {
namespace {

// Pixel sizes of the check box square and the radio circle, and the gap before the label;
// paintMarked starts the label at size + kLabelGap, so at x = 17 for a check box and x = 16 for a
// radio button.
constexpr int kCheckBoxSize = 13;
constexpr int kRadioSize = 12;
constexpr int kLabelGap = 4;

// One record per button window, made and freed by controlPaint's sibling controlProcedure; check
// holds a BST_* value from 0 to 2, pressed is only how it is drawn, and tracking and spaceDown
// record which of the two kinds of press is under way.
struct ButtonState : ControlBase {
    UINT check = BST_UNCHECKED;
    bool pressed = false;  // drawn pushed in
    bool tracking = false; // the mouse button went down on it and is held
    // Set by the first Space key-down so auto-repeated key-downs are ignored; only a Space key-up
    // while it is set clicks, and losing the focus clears it so no click follows.
    bool spaceDown = false;
};

// Only the bits under BS_TYPEMASK pick the kind, so flags such as BS_PUSHLIKE never change which
// branch the code takes.
DWORD kindOf(HWND control) { return styleOf(control) & BS_TYPEMASK; }
bool isCheckBox(DWORD kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
bool isRadio(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
bool isPushButton(DWORD kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON; }

// No erase: WM_ERASEBKGND is answered with TRUE and every paint path fills the whole client area
// itself.
void redraw(HWND control) { InvalidateRect(control, nullptr, FALSE); }

// Repaints only on a real change, so setting the same check again costs nothing.
void setCheck(HWND control, ButtonState &state, UINT check) {
    if (state.check != check) {
        state.check = check;
        redraw(control);
    }
}

// The common end of a mouse release, a Space key-up and BM_CLICK; kinds that are not automatic
// change nothing here and leave the check to the parent.
void click(HWND control, ButtonState &state) {
    switch (kindOf(control)) {
    case BS_AUTOCHECKBOX: setCheck(control, state, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    // Cycles 0, 1, 2, 0: unchecked, checked, indeterminate and back to unchecked.
    case BS_AUTO3STATE: setCheck(control, state, (state.check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
        // Other members of the group are cleared by message rather than directly, so each repaints
        // through its own procedure; members that do not answer with DLGC_RADIOBUTTON are left
        // alone.
        for (HWND other : groupOf(control))
            if (other != control && (SendMessageA(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
                SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
        // If it was already checked, setCheck does nothing, but BN_CLICKED is still sent below.
        setCheck(control, state, BST_CHECKED);
        break;
    default: break;
    }
    // Sent after the check changed, so a parent that asks BM_GETCHECK on BN_CLICKED reads the new
    // value.
    notifyParent(control, BN_CLICKED);
}

// The classic check mark: seven columns three pixels high, in a 13 × 13 box.
void drawCheckMark(HDC dc, int left, int top, int colour) {
    // Column i is one pixel wide at x = left + 3 + i and fills rows columnTops[i] to columnTops[i]
    // + 2; column 0 covers rows 5 to 7 and column 6 rows 3 to 5.
    static const int columnTops[] = {5, 6, 7, 6, 5, 4, 3};
    for (int i = 0; i < 7; ++i)
        fillColour(dc, RECT{left + 3 + i, top + columnTops[i], left + 4 + i, top + columnTops[i] + 3}, colour);
}

// The previous pen and brush are selected back before DeleteObject, so the pen is not deleted
// while the DC still holds it.
void drawRadioCircle(HDC dc, int left, int top, bool checked) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Ellipse(dc, left, top, left + kRadioSize, top + kRadioSize);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(pen);
    if (checked) { // a round dot of 4 × 4 pixels in the middle
        // A 2 × 4 and a 4 × 4 … 4 × 2 rectangle overlap into a plus-shaped dot covering x 4 to 7
        // and y 4 to 7 of the 12-pixel circle.
        fillColour(dc, RECT{left + 5, top + 4, left + 7, top + 8}, COLOR_WINDOWTEXT);
        fillColour(dc, RECT{left + 4, top + 5, left + 8, top + 7}, COLOR_WINDOWTEXT);
    }
}

// rect is a copy that each edge shrinks; a checked BS_PUSHLIKE check box or radio button draws
// sunk like a pressed button, and the label moves one pixel right and down when sunk.
void paintPushLike(HDC dc, RECT rect, HWND control, const ButtonState &state) {
    bool sunk = state.pressed || state.check == BST_CHECKED;
    if (kindOf(control) == BS_DEFPUSHBUTTON || (state.pressed && isPushButton(kindOf(control)))) {
        // A COLOR_* index plus one stands for the system colour brush; the default button, or any
        // push button while pressed, gets this extra outer line and everything else moves one
        // pixel in.
        FrameRect(dc, &rect, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOWFRAME + 1)));
        InflateRect(&rect, -1, -1);
    }
    if (sunk)
        drawSunkenEdge(dc, rect);
    else
        drawRaisedEdge(dc, rect);
    // The two edges have already shrunk rect by two pixels, so the face is filled only inside
    // them.
    fillColour(dc, rect, COLOR_BTNFACE);
    RECT label = rect;
    if (sunk)
        OffsetRect(&label, 1, 1);
    drawLabel(dc, labelOf(windowText(control)), label, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
              IsWindowEnabled(control) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    // The focus frame sits two more pixels inside the face.
    if (GetFocus() == control) {
        InflateRect(&rect, -2, -2);
        drawFocusFrame(dc, rect);
    }
}

// The mark sits at x = 0, centred vertically: in a client 20 pixels high a check box starts at (20
// - 13) / 2 = 3.
void paintMarked(HDC dc, const RECT &client, HWND control, const ButtonState &state) {
    fillColour(dc, client, COLOR_BTNFACE);
    bool radio = isRadio(kindOf(control));
    int size = radio ? kRadioSize : kCheckBoxSize;
    int top = (client.bottom - size) / 2;
    if (radio) {
        drawRadioCircle(dc, 0, top, state.check == BST_CHECKED);
    } else {
        RECT box{0, top, kCheckBoxSize, top + kCheckBoxSize};
        drawSunkenEdge(dc, box);
        // drawSunkenEdge shrinks box by two, so only the inner 9 × 9 pixels are filled; while
        // pressed they take the face colour.
        fillColour(dc, box, state.pressed ? COLOR_BTNFACE : COLOR_WINDOW);
        if (state.check != BST_UNCHECKED)
            drawCheckMark(dc, 0, top, state.check == BST_CHECKED ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW);
    }
    std::string label = labelOf(windowText(control));
    RECT text{size + kLabelGap, 0, client.right, client.bottom};
    drawLabel(dc, label, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
              IsWindowEnabled(control) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    // The dotted frame surrounds only the measured text, one pixel out, clipped at the client's
    // right edge; with no label there is no focus frame.
    if (GetFocus() == control && !label.empty()) {
        RECT bounds = text;
        // DT_CALCRECT keeps bounds.left and sets bounds.right to left plus the text width, without
        // drawing.
        DrawTextA(dc, label.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        int height = bounds.bottom - bounds.top;
        RECT frame{text.left - 1, (client.bottom - height) / 2 - 1, std::min<LONG>(bounds.right + 1, client.right),
                   (client.bottom + height) / 2 + 1};
        drawFocusFrame(dc, frame);
    }
}

// The frame only: the controls inside are windows of their own.
void paintGroupBox(HDC dc, const RECT &client, HWND control) {
    // A single space is measured when there is no label, so the frame's top still sits half a text
    // line down.
    std::string label = labelOf(windowText(control));
    RECT bounds{0, 0, 0, 0};
    DrawTextA(dc, label.empty() ? " " : label.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    int textHeight = bounds.bottom;
    // The frame's top line runs at half the text height, through the middle of the label.
    drawEtchedFrame(dc, RECT{0, textHeight / 2, client.right, client.bottom});
    if (label.empty())
        return;
    // The label's gap starts at x = 8 and is four pixels wider than the text, but stops 8 pixels
    // short of the right edge; for text 40 pixels wide the gap is 8 to 52 and the text starts at
    // 10.
    RECT text{8, 0, std::min<LONG>(8 + bounds.right + 4, client.right - 8), textHeight};
    // Filling the gap in the face colour cuts the frame line behind the label.
    fillColour(dc, text, COLOR_BTNFACE);
    text.left += 2;
    drawLabel(dc, label, text, DT_LEFT | DT_SINGLELINE, IsWindowEnabled(control) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
}

// ControlPaint brackets the whole drawing with BeginPaint and EndPaint and selects the control's
// font; group boxes, push-like buttons and marked buttons each have their own painter.
void paintButton(HWND control, const ButtonState &state) {
    ControlPaint paint(control, state);
    DWORD kind = kindOf(control);
    if (kind == BS_GROUPBOX)
        paintGroupBox(paint.dc(), paint.client(), control);
    else if (isPushButton(kind) || (styleOf(control) & BS_PUSHLIKE))
        paintPushLike(paint.dc(), paint.client(), control, state);
    else
        paintMarked(paint.dc(), paint.client(), control, state);
}

// Tells dialog code what the button is; the DLGC_RADIOBUTTON bit is also what click uses to find
// the group's radio buttons.
LRESULT dialogCode(HWND control) {
    DWORD kind = kindOf(control);
    if (kind == BS_GROUPBOX)
        return DLGC_STATIC;
    if (kind == BS_DEFPUSHBUTTON)
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (kind == BS_PUSHBUTTON)
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return DLGC_BUTTON | (isRadio(kind) ? DLGC_RADIOBUTTON : 0);
}

bool inside(HWND control, LPARAM point) {
    RECT client;
    GetClientRect(control, &client);
    // The coordinates are signed, so under capture a pointer left of or above the button gives
    // negative values and counts as outside.
    return PtInRect(&client, POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)});
}

void setPressed(HWND control, ButtonState &state, bool pressed) {
    if (state.pressed != pressed) {
        state.pressed = pressed;
        redraw(control);
    }
}

// A press takes the focus and the mouse and draws the button pushed; while it is held the button
// stays pushed only with the pointer inside, and the release clicks only if it was still pushed,
// so dragging out and letting go cancels.
LRESULT handleMouse(HWND control, ButtonState &state, UINT message, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The class has CS_DBLCLKS, so a fast second press arrives as WM_LBUTTONDBLCLK and is
        // treated as an ordinary press.
        takeMouse(control, state.tracking);
        setPressed(control, state, true);
        return 0;
    case WM_MOUSEMOVE:
        if (state.tracking)
            setPressed(control, state, inside(control, lParam));
        return 0;
    case WM_LBUTTONUP:
        // A release without a press on this button is ignored.
        if (!state.tracking)
            return 0;
        // tracking is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that follows finds
        // nothing to cancel.
        state.tracking = false;
        ReleaseCapture();
        if (state.pressed) {
            setPressed(control, state, false);
            click(control, state);
        }
        return 0;
    default: return 0;
    }
}

LRESULT handleButton(HWND control, ButtonState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Font messages come first, so group boxes keep a font too.
    if (handleFontMessage(control, state, message, wParam, lParam, result))
        return result;
    bool group = kindOf(control) == BS_GROUPBOX;
    switch (message) {
    // The kind is read once here: a group box is marked to let the mouse through.
    case WM_CREATE: markMouseTransparent(control, group); return 0;
    case WM_PAINT: paintButton(control, state); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    // Group boxes take no part in mouse presses.
    case WM_LBUTTONUP: return group ? 0 : handleMouse(control, state, message, lParam);
    case WM_CAPTURECHANGED:
        // lParam is the window that now has the mouse; losing it to another window cancels the
        // press without a click.
        if (state.tracking && reinterpret_cast<HWND>(lParam) != control) {
            state.tracking = false;
            setPressed(control, state, false);
        }
        return 0;
    case WM_KEYDOWN:
        // Auto-repeated key-downs find spaceDown set and do nothing more.
        if (wParam == VK_SPACE && !group && !state.spaceDown) {
            state.spaceDown = true;
            setPressed(control, state, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && state.spaceDown) {
            state.spaceDown = false;
            setPressed(control, state, false);
            click(control, state);
        }
        return 0;
    case WM_SETFOCUS: redraw(control); return 0;
    case WM_KILLFOCUS:
        // Leaving the button in the middle of a Space press cancels it, and the repaint removes
        // the focus frame.
        state.spaceDown = false;
        setPressed(control, state, false);
        redraw(control);
        return 0;
    case WM_ENABLE: redraw(control); return 0;
    case WM_SETTEXT:
        // DefWindowProcA stores the text; the repaint shows the new label.
        result = DefWindowProcA(control, message, wParam, lParam);
        redraw(control);
        return result;
    case WM_GETDLGCODE: return dialogCode(control);
    case BM_CLICK:
        // Disabled buttons and group boxes ignore BM_CLICK; otherwise the button takes the focus
        // first, then clicks.
        if (IsWindowEnabled(control) && !group) {
            focusOnClick(control);
            click(control, state);
        }
        return 0;
    case BM_GETCHECK: return state.check;
    case BM_SETCHECK:
        // Push buttons and group boxes keep no check; a value above BST_INDETERMINATE becomes
        // checked, so wParam 5 checks the box.
        if (isCheckBox(kindOf(control)) || isRadio(kindOf(control)))
            setCheck(control, state, static_cast<UINT>(wParam) > BST_INDETERMINATE ? BST_CHECKED : static_cast<UINT>(wParam));
        return 0;
    case BM_GETSTATE:
        // The check value sits in the low bits, with the pushed and focus flags added to it.
        return state.check | (state.pressed ? BST_PUSHED : 0) | (GetFocus() == control ? BST_FOCUS : 0);
    case BM_SETSTATE: setPressed(control, state, wParam != 0); return 0;
    case BM_SETSTYLE:
        // The low 16 bits hold the button style and kind and are replaced; the high window-style
        // bits are kept, and the repaint happens only when LOWORD(lParam) is non-zero.
        SetWindowLongA(control, GWL_STYLE,
                       static_cast<LONG>((styleOf(control) & 0xFFFF0000u) | (static_cast<DWORD>(wParam) & 0xFFFF)));
        if (LOWORD(lParam))
            redraw(control);
        return 0;
    default: return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace

// Background -1 gives the class no brush; the procedure's paint covers the client area itself.
void registerButtonClass() {
    registerSystemClass("BUTTON", controlProcedure<ButtonState, handleButton>, kControlExtraBytes, -1);
}

} // namespace dzhost
