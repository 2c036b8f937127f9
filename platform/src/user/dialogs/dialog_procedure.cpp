// The dialog class and its procedure: the application's dialog procedure answers first; what
// it leaves, the dialog's defaults do.
#include "host_kernel.h"
#include "user/controls/control.h"
#include "user/controls/control_classes.h"
#include "user/dialogs/dialog.h"
#include "user/dialogs/dialog_order.h"

namespace dzhost {
namespace {

// Messages whose TRUE-or-value answer is the dialog procedure's own result, not DWLP_MSGRESULT.
bool answersDirectly(UINT message) { return message == WM_INITDIALOG; }

// The control itself is asked whether it is a push button of either kind, so other controls under
// the identifier are left alone.
bool isPushButton(HWND control) {
    return (SendMessageA(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void setDefaultButton(HWND dialog, DialogState &state, WORD id) {
    // The old default becomes a plain push button unless it is also the new one, and the new one
    // is restyled as the default, both redrawn. Identifier 0 only clears the default.
    HWND previous = state.defaultId ? GetDlgItem(dialog, state.defaultId) : nullptr;
    HWND next = id ? GetDlgItem(dialog, id) : nullptr;
    if (previous && previous != next && isPushButton(previous))
        SendMessageA(previous, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (next && isPushButton(next))
        SendMessageA(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    state.defaultId = id;
}

// Focus goes back to the control that last had it through setDialogFocus while it is still a
// child, and otherwise to the first tab stop.
void restoreFocus(HWND dialog, DialogState &state) {
    HWND target = state.lastFocus && IsChild(dialog, state.lastFocus) ? state.lastFocus
                                                                       : GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (target)
        setDialogFocus(dialog, target);
}

LRESULT dialogDefault(HWND dialog, DialogState &state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Closing presses Cancel, so the procedure sees IDCANCEL just as it would from a click or
    // Escape.
    case WM_CLOSE: pressDialogButton(dialog, IDCANCEL); return 0;
    // Only the handle is stored; ownsFont does not change.
    case WM_SETFONT: state.font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state.font);
    // The high word DC_HASDEFID marks a default. An answer of 0 means none, and the keyboard then
    // uses IDOK.
    case DM_GETDEFID: return state.defaultId ? MAKELONG(state.defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID: setDefaultButton(dialog, state, static_cast<WORD>(wParam)); return TRUE;
    case WM_SETFOCUS: restoreFocus(dialog, state); return 0;
    case WM_NEXTDLGCTL: {
        // A nonzero low word of lParam means wParam is the control itself. Otherwise a nonzero
        // wParam steps back from the focus to the previous tab stop.
        HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                     : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
        if (target)
            setDialogFocus(dialog, target);
        return 0;
    }
    default: return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

// The class procedure is DefDlgProcA itself, so every window of the dialog class runs the
// application's procedure first.
LRESULT CALLBACK dialogClassProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProcA(dialog, message, wParam, lParam);
}

} // namespace

void registerDialogClass() {
    // The class reserves DLGWINDOWEXTRA extra bytes, which hold DWLP_DLGPROC, DWLP_MSGRESULT and
    // the record pointer.
    registerSystemClass(kDialogClassName, dialogClassProcedure, DLGWINDOWEXTRA, COLOR_BTNFACE);
}

DialogState *dialogStateOf(HWND dialog) {
    if (!IsWindow(dialog))
        return nullptr;
    LONG_PTR value = GetWindowLongPtrA(dialog, kDialogStateOffset);
    // Windows without the dialog's extra bytes answer 0 (and an error) here.
    return reinterpret_cast<DialogState *>(value);
}

void setDialogFocus(HWND dialog, HWND control) {
    SetFocus(control);
    // Controls that report DLGC_HASSETSEL, such as edits, get their whole text selected.
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(control, EM_SETSEL, 0, -1);
    // Remembered so that WM_SETFOCUS on the dialog can return to it.
    if (DialogState *state = dialogStateOf(dialog))
        state->lastFocus = control;
}

void pressDialogButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    // A real button under the identifier gets BM_CLICK, as if pressed. Otherwise the dialog gets
    // the WM_COMMAND directly, with a null handle when no control has the identifier.
    if (button && (SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
        SendMessageA(button, BM_CLICK, 0, 0);
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

} // namespace dzhost

using namespace dzhost;

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
    // A dialog without a procedure treats every message as unhandled.
    INT_PTR handled = procedure ? procedure(dialog, message, wParam, lParam) : FALSE;
    LRESULT answer = 0;
    // A handled answer is read from DWLP_MSGRESULT, except for WM_INITDIALOG, whose own return
    // value is the answer.
    if (handled)
        answer = answersDirectly(message) ? handled : GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
    DialogState *state = dialogStateOf(dialog);
    if (message == WM_NCDESTROY && state) { // the record goes whatever the procedure answered
        if (state->modal) // wakes a modal loop waiting for messages, to see its dialog gone
            PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
        // The pointer is cleared before the record is freed, so later dialogStateOf calls answer
        // null instead of a freed record.
        SetWindowLongPtrA(dialog, kDialogStateOffset, 0);
        if (state->ownsFont)
            DeleteObject(state->font);
        delete state;
        state = nullptr;
    }
    if (handled)
        return answer;
    // With the record gone at WM_NCDESTROY, the plain window defaults take over.
    if (!IsWindow(dialog))
        return 0; // the procedure destroyed its dialog
    return state ? dialogDefault(dialog, *state, message, wParam, lParam)
                 : DefWindowProcA(dialog, message, wParam, lParam);
}
