// "EDIT", one line: a caret, typing, Backspace and Delete, Home, End and the arrows, selection
// with Shift and with the mouse. The parent hears EN_SETFOCUS, EN_KILLFOCUS and, after the
// person changed the text, EN_CHANGE; setting the text with WM_SETTEXT sends nothing.
#include "user/controls/control.h"
#include "user/controls/control_classes.h"

#include <algorithm>
#include <cstring>

namespace dzhost {
namespace {

// The default limit and the cap for EM_LIMITTEXT; a request of zero or larger than it sets this
// value.
constexpr size_t kLargestLimit = 0x7FFFFFFE;
constexpr int kMargin = 1; // between the edge and the text

// caret and anchor are byte indices into text, from 0 to its size, and the selection lies between
// them in either order; scroll is how many pixels of text are moved out to the left.
struct EditState : ControlBase {
    std::string text;
    size_t caret = 0;
    size_t anchor = 0; // the other end of the selection
    int scroll = 0;    // pixels of text scrolled out on the left
    size_t limit = kLargestLimit;
    bool focused = false;
    bool tracking = false;
};

size_t selectionStart(const EditState &state) { return std::min(state.caret, state.anchor); }
size_t selectionEnd(const EditState &state) { return std::max(state.caret, state.anchor); }

// Either WS_BORDER or WS_EX_CLIENTEDGE gives the two-pixel sunken edge.
bool hasBorder(HWND control) {
    return (styleOf(control) & WS_BORDER) || (GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

// Where the text goes, in client coordinates.
RECT textArea(HWND control) {
    RECT area;
    GetClientRect(control, &area);
    // With a border the text is inset 3 pixels at the sides (edge plus margin) and 2 at top and
    // bottom; without one, 1 and 0; a 100 × 20 client with a border gives x 3 to 97, y 2 to 18.
    int inset = (hasBorder(control) ? 2 : 0) + kMargin;
    InflateRect(&area, -inset, hasBorder(control) ? -2 : 0);
    return area;
}

void redraw(HWND control) { InvalidateRect(control, nullptr, FALSE); }

// Scrolls so that the caret stays in view.
void showCaret(HWND control, EditState &state) {
    // Without ES_AUTOHSCROLL nothing scrolls; replaceSelection instead refuses text that would not
    // fit.
    if (!(styleOf(control) & ES_AUTOHSCROLL)) {
        state.scroll = 0;
        return;
    }
    RECT area = textArea(control);
    // One pixel is kept back for the caret bar, and the width is at least 1.
    int visible = std::max<int>(area.right - area.left - 1, 1);
    int at = ControlMeasure(control, state).width(state.text, state.caret);
    // Scroll moves only as far as needed: caret at 150, visible 90, scroll 40 gives 110 > 90, so
    // scroll becomes 60.
    if (at < state.scroll)
        state.scroll = at;
    else if (at - state.scroll > visible)
        state.scroll = at - visible;
}

size_t characterAt(HWND control, const EditState &state, int x) {
    RECT area = textArea(control);
    ControlMeasure measure(control, state);
    // The x is turned into an offset along the whole text, counting what is scrolled out.
    int wanted = x - area.left + state.scroll;
    int previous = 0;
    for (size_t i = 1; i <= state.text.size(); ++i) {
        int width = measure.width(state.text, i);
        // With characters 8 pixels wide and wanted = 5: i = 1 checks 5 < 4, no; i = 2 checks 5 <
        // 12, yes, so the caret goes after the first character.
        if (wanted < (previous + width) / 2) // left of the middle of character i - 1: before it
            return i - 1;
        previous = width;
    }
    return state.text.size();
}

void moveCaret(HWND control, EditState &state, size_t to, bool extend) {
    // Positions past the end are clamped, so callers may pass caret + 1 at the end.
    state.caret = std::min(to, state.text.size());
    // Extending keeps the anchor, so the selection grows or shrinks from it.
    if (!extend)
        state.anchor = state.caret;
    showCaret(control, state);
    redraw(control);
}

// Replaces the selection by `inserted`; false when nothing changed or it would not fit.
bool replaceSelection(HWND control, EditState &state, const std::string &inserted) {
    size_t start = selectionStart(state), end = selectionEnd(state);
    // Deleting with no selection changes nothing.
    if (inserted.empty() && start == end)
        return false;
    // The length after the change: 10 characters, 3 selected and 1 inserted give 8.
    size_t length = state.text.size() - (end - start) + inserted.size();
    // The limit is checked only when inserting, so a pure deletion always goes through; on refusal
    // the parent gets EN_MAXTEXT and nothing changes.
    if (!inserted.empty() && length > state.limit) {
        notifyParent(control, EN_MAXTEXT);
        return false;
    }
    std::string changed = state.text.substr(0, start) + inserted + state.text.substr(end);
    // Without ES_AUTOHSCROLL, inserted text that would not fit in the text area is refused the
    // same way.
    if (!(styleOf(control) & ES_AUTOHSCROLL) && !inserted.empty()) {
        RECT area = textArea(control);
        if (ControlMeasure(control, state).width(changed, changed.size()) > area.right - area.left - 1) {
            notifyParent(control, EN_MAXTEXT);
            return false;
        }
    }
    state.text = changed;
    // The selection collapses to a caret just after the inserted text.
    moveCaret(control, state, start + inserted.size(), false);
    return true;
}

bool editable(HWND control) { return !(styleOf(control) & ES_READONLY); }

void onKey(HWND control, EditState &state, WPARAM key) {
    // A negative GetKeyState value means Shift is down.
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool selected = state.caret != state.anchor;
    switch (key) {
    case VK_LEFT:
        // Left or Right with a selection and no Shift goes to that end of the selection; otherwise
        // one step, stopping at 0.
        moveCaret(control, state, selected && !shift ? selectionStart(state) : (state.caret ? state.caret - 1 : 0), shift);
        break;
    case VK_RIGHT:
        moveCaret(control, state, selected && !shift ? selectionEnd(state) : state.caret + 1, shift);
        break;
    case VK_HOME: moveCaret(control, state, 0, shift); break;
    case VK_END: moveCaret(control, state, state.text.size(), shift); break;
    case VK_DELETE:
        if (!editable(control))
            break;
        // Delete selects the character after the caret and goes the same way as a replacement; at
        // the end of the text nothing is selected, so nothing changes and no EN_CHANGE is sent.
        if (!selected && state.caret < state.text.size())
            state.anchor = state.caret + 1;
        if (replaceSelection(control, state, ""))
            notifyParent(control, EN_CHANGE);
        break;
    default: break;
    }
}

void onCharacter(HWND control, EditState &state, WPARAM character) {
    if (!editable(control))
        return;
    if (character == VK_BACK) {
        // Backspace does the same with the character before the caret.
        if (state.caret == state.anchor && state.caret > 0)
            state.anchor = state.caret - 1;
        if (replaceSelection(control, state, ""))
            notifyParent(control, EN_CHANGE);
        return;
    }
    if (character < 0x20 || character == 0x7F || character > 0xFF)
        return; // Tab, Enter and Escape are the dialog's
    // Only single-byte printable characters are typed; EN_CHANGE follows only if the text really
    // changed.
    if (replaceSelection(control, state, std::string(1, static_cast<char>(character))))
        notifyParent(control, EN_CHANGE);
}

// Text from `from` to `to` at its place, in the colours of a selection or not.
void drawRun(HDC dc, const EditState &state, const ControlMeasure &measure, const RECT &area, int top, size_t from,
             size_t to, bool selected, int lineHeight) {
    if (from >= to)
        return;
    // Both ends come from prefix widths moved left by the scroll, so the run lands where that text
    // sits in the whole line.
    int left = area.left - state.scroll + measure.width(state.text, from);
    int right = area.left - state.scroll + measure.width(state.text, to);
    if (selected)
        fillColour(dc, RECT{left, top, right, top + lineHeight}, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    TextOutA(dc, left, top, state.text.data() + from, static_cast<int>(to - from));
}

void paintEdit(HWND control, const EditState &state) {
    ControlPaint paint(control, state);
    HDC dc = paint.dc();
    bool enabled = IsWindowEnabled(control);
    // Disabled or read-only fields take the face colour.
    int background = enabled && editable(control) ? COLOR_WINDOW : COLOR_BTNFACE;
    fillColour(dc, paint.client(), background);
    RECT area = textArea(control);
    ControlMeasure measure(control, state);
    int lineHeight = measure.lineHeight();
    // The line is centred in the text area but never starts above its top.
    int top = area.top + std::max<int>(0, (area.bottom - area.top - lineHeight) / 2);
    if (!enabled) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        TextOutA(dc, area.left - state.scroll, top, state.text.data(), static_cast<int>(state.text.size()));
    } else {
        // The selection is shown only while focused; otherwise start and end are 0, so the first
        // two runs are empty and the third draws the whole text unselected.
        size_t start = state.focused ? selectionStart(state) : 0, end = state.focused ? selectionEnd(state) : 0;
        drawRun(dc, state, measure, area, top, 0, start, false, lineHeight);
        drawRun(dc, state, measure, area, top, start, end, true, lineHeight);
        drawRun(dc, state, measure, area, top, end, state.text.size(), false, lineHeight);
    }
    // Text scrolled past the sides is covered again by the margin and the edge.
    RECT client = paint.client();
    int inset = hasBorder(control) ? 2 : 0;
    // These strips cover the margins up to the edge, hiding text scrolled past either side.
    fillColour(dc, RECT{inset, inset, area.left, client.bottom - inset}, background);
    fillColour(dc, RECT{area.right, inset, client.right - inset, client.bottom - inset}, background);
    if (state.focused) {
        // The caret is a one-pixel bar at the width of the text before it.
        int x = area.left - state.scroll + measure.width(state.text, state.caret);
        fillColour(dc, RECT{x, top, x + 1, top + lineHeight}, COLOR_WINDOWTEXT);
    }
    if (hasBorder(control))
        drawSunkenEdge(dc, client);
}

// size counts the terminator: "hello" with size 4 gives "hel" and returns 3; a null buffer or a
// size of 0 returns 0 and writes nothing.
LRESULT getText(const EditState &state, WPARAM size, LPARAM buffer) {
    auto *out = reinterpret_cast<char *>(buffer);
    if (!out || size == 0)
        return 0;
    size_t length = std::min(state.text.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, state.text.data(), length);
    out[length] = '\0';
    return static_cast<LRESULT>(length);
}

void setSelection(HWND control, EditState &state, WPARAM start, LPARAM end) {
    // start is read as signed, so -1 means: no new selection, just collapse it at the caret.
    auto first = static_cast<long long>(static_cast<intptr_t>(start));
    auto last = static_cast<long long>(end);
    size_t length = state.text.size();
    if (first < 0) {
        state.anchor = state.caret;
    } else {
        state.anchor = std::min<size_t>(static_cast<size_t>(first), length);
        // An end below zero means the end of the text, so (0, -1) selects everything; the caret
        // goes to the end given, so (5, 2) leaves the caret at 2 and the anchor at 5.
        state.caret = last < 0 ? length : std::min<size_t>(static_cast<size_t>(last), length);
    }
    showCaret(control, state);
    redraw(control);
}

LRESULT handleMouse(HWND control, EditState &state, UINT message, LPARAM lParam) {
    // Measured for every mouse message, though the release does not use it.
    size_t at = characterAt(control, state, GET_X_LPARAM(lParam));
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        takeMouse(control, state.tracking);
        // Shift with a click extends the selection from the anchor.
        moveCaret(control, state, at, GetKeyState(VK_SHIFT) < 0);
        return 0;
    case WM_MOUSEMOVE:
        if (state.tracking)
            moveCaret(control, state, at, true);
        return 0;
    // Here only WM_LBUTTONUP arrives: it ends the drag.
    default:
        if (state.tracking) {
            state.tracking = false;
            // tracking is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that follows has
            // nothing to do.
            ReleaseCapture();
        }
        return 0;
    }
}

LRESULT handleEdit(HWND control, EditState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (handleFontMessage(control, state, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_CREATE: {
        auto *create = reinterpret_cast<const CREATESTRUCTA *>(lParam);
        // The first text comes from the create call, with the caret at 0 and no notification.
        state.text = create->lpszName ? create->lpszName : "";
        return 0;
    }
    case WM_PAINT: paintEdit(control, state); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_SETTEXT:
        // WM_SETTEXT skips the limit and the width check, moves the caret and scroll back to the
        // start, and notifies no one.
        state.text = lParam ? reinterpret_cast<const char *>(lParam) : "";
        state.caret = state.anchor = 0;
        state.scroll = 0;
        redraw(control);
        return TRUE;
    case WM_GETTEXT: return getText(state, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(state.text.size());
    case WM_SETFOCUS:
        // focused is set before the repaint, which then draws the caret and selection.
        state.focused = true;
        redraw(control);
        notifyParent(control, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state.focused = false;
        redraw(control);
        notifyParent(control, EN_KILLFOCUS);
        return 0;
    case WM_KEYDOWN: onKey(control, state, wParam); return 0;
    case WM_CHAR: onCharacter(control, state, wParam); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: return handleMouse(control, state, message, lParam);
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != control)
            state.tracking = false;
        return 0;
    case WM_ENABLE: redraw(control); return 0;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case EM_GETSEL: {
        // The full offsets go through the pointers; the returned value packs each into 16 bits,
        // clamped, so an end of 70000 comes back as 65535 in the high word.
        auto start = static_cast<DWORD>(selectionStart(state)), end = static_cast<DWORD>(selectionEnd(state));
        if (wParam)
            *reinterpret_cast<DWORD *>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD *>(lParam) = end;
        return MAKELONG(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
    }
    case EM_SETSEL: setSelection(control, state, wParam, lParam); return 0;
    case EM_REPLACESEL:
        // Unlike WM_SETTEXT this goes through the limit and width checks and sends EN_CHANGE when
        // it changed something.
        if (replaceSelection(control, state, lParam ? reinterpret_cast<const char *>(lParam) : ""))
            notifyParent(control, EN_CHANGE);
        return 0;
    // 0 or anything not below the cap sets the cap.
    case EM_LIMITTEXT: state.limit = wParam && wParam < kLargestLimit ? wParam : kLargestLimit; return 0;
    case EM_SETREADONLY:
        // Only the style bit changes; the repaint shows the field in the face colour when
        // read-only.
        SetWindowLongA(control, GWL_STYLE,
                       static_cast<LONG>(wParam ? styleOf(control) | ES_READONLY : styleOf(control) & ~ES_READONLY));
        redraw(control);
        return TRUE;
    default: return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace

// Background -1 gives the class no brush; paintEdit fills the client area itself.
void registerEditClass() {
    registerSystemClass("EDIT", controlProcedure<EditState, handleEdit>, kControlExtraBytes, -1);
}

} // namespace dzhost
