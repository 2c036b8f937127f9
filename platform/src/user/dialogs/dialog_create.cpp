// Making dialogs from templates: modeless ones that return at once, and modal ones whose loop
// runs until EndDialog.
#include "display/display.h"
#include "host_kernel.h"
#include "user/controls/control.h"
#include "user/dialogs/dialog.h"
#include "user/modal_loop.h"
#include "user/module_resources.h"
#include "user/responder.h"

#include <algorithm>

namespace dzhost {
namespace {

constexpr int kPointsPerInch = 72;

// `owned` is true only when the template asks for a font with DS_SETFONT and names one. Otherwise
// null is returned and the system font is used. An owned font is deleted along with the dialog's
// record.
HFONT dialogFont(const DialogTemplate &dialogTemplate, bool &owned) {
    owned = (dialogTemplate.style & DS_SETFONT) && !dialogTemplate.fontName.empty();
    if (!owned)
        return nullptr;
    HDC screen = GetDC(nullptr);
    // Points are turned into pixels, rounded to the nearest, and negated to ask for a character
    // height. For example, 8 points at 96 pixels per inch gives -(768 + 36) / 72 = -11.
    int height = -(dialogTemplate.fontSize * GetDeviceCaps(screen, LOGPIXELSY) + kPointsPerInch / 2) / kPointsPerInch;
    ReleaseDC(nullptr, screen);
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, dialogTemplate.fontName.c_str());
}

// The dialog's rectangle on the screen: its template position is in the owner's client area
// (on the screen with DS_ABSALIGN); DS_CENTER centres it over the owner, else over the screen.
RECT placement(const DialogTemplate &dialogTemplate, SIZE base, HWND owner) {
    RECT units{dialogTemplate.x, dialogTemplate.y, dialogTemplate.x + dialogTemplate.cx,
               dialogTemplate.y + dialogTemplate.cy};
    RECT rect = pixelsFromDialogUnits(units, base);
    if (dialogTemplate.style & DS_CENTER) {
        // Centring uses the owner's window rectangle, or the whole screen when there is no owner.
        // A dialog 200 pixels wide over a screen 1024 wide gets left = (0 + 1024 - 200) / 2 = 412.
        RECT over{0, 0, display().screenSize().cx, display().screenSize().cy};
        if (owner)
            GetWindowRect(owner, &over);
        OffsetRect(&rect, (over.left + over.right - (rect.right - rect.left)) / 2 - rect.left,
                   (over.top + over.bottom - (rect.bottom - rect.top)) / 2 - rect.top);
    } else if (owner && !(dialogTemplate.style & DS_ABSALIGN) && !(dialogTemplate.style & WS_CHILD)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        OffsetRect(&rect, origin.x, origin.y);
    }
    return rect;
}

// Makes the controls in template order, which becomes the tab order. It returns false at the first
// control that fails, leaving the controls already made to the caller's DestroyWindow.
bool createControls(HWND dialog, HINSTANCE instance, const DialogTemplate &dialogTemplate, DialogState &state) {
    for (const DialogItemTemplate &item : dialogTemplate.items) {
        RECT rect = pixelsFromDialogUnits(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, state.baseUnits);
        // The item's creation bytes go to the control as its creation parameter, or null when
        // there are none.
        LPVOID creation = item.creationData.empty() ? nullptr : const_cast<BYTE *>(item.creationData.data());
        HWND control = CreateWindowExA(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
                                       rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance, creation);
        if (!control)
            return false;
        // Each control gets the dialog font without a redraw, since the dialog is not shown yet.
        if (state.font)
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
        // The first control that reports itself as a default push button becomes the default.
        // Later ones do not replace it.
        if (!state.defaultId && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            state.defaultId = item.id;
    }
    return true;
}

const HOSTDIALOGRESOURCE *findDialogResource(HINSTANCE instance, LPCSTR name) {
    // Only numbered templates are looked up. A named one is never found, and the callers report
    // ERROR_RESOURCE_NAME_NOT_FOUND.
    if (!IS_INTRESOURCE(name))
        return nullptr;
    return findModuleResource(instance, &HOSTRESOURCES::dialogs, &HOSTRESOURCES::dialogCount, LOWORD(name));
}

// The largest in-memory template read: far more than any dialog needs.
constexpr size_t kTemplateLimit = 1u << 20;

bool readTemplate(LPCDLGTEMPLATEA bytes, DialogTemplate &dialogTemplate) {
    // The caller gives no size, so parsing is bounded by kTemplateLimit. A malformed template, or
    // one that runs past the limit, fails with ERROR_INVALID_PARAMETER.
    if (!parseDialogTemplate(reinterpret_cast<const BYTE *>(bytes), kTemplateLimit, dialogTemplate)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

// Shown, painted and given the keyboard, as a dialog comes up on the OS.
void showDialog(HWND dialog) {
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    SetForegroundWindow(dialog);
}

INT_PTR runModal(HINSTANCE instance, const DialogTemplate &dialogTemplate, HWND owner, DLGPROC procedure,
                 LPARAM parameter) {
    // When the dialog cannot be made, -1 is returned, the same value the callers give when the
    // resource is missing.
    HWND dialog = createDialog(instance, dialogTemplate, owner, procedure, parameter, true);
    if (!dialog)
        return -1;
    // EnableWindow answers whether the owner was disabled before; only what this dialog disabled is enabled again.
    bool disabledOwner = owner && !EnableWindow(owner, FALSE);
    // The loop ends once EndDialog has marked the record. It also ends when the record is gone,
    // which DefDlgProcA does at WM_NCDESTROY.
    auto ended = [dialog] {
        DialogState *state = dialogStateOf(dialog);
        return !state || state->ended;
    };
    // WM_INITDIALOG may already have called EndDialog. In that case the dialog is never shown.
    if (!ended()) {
        showDialog(dialog);
        askDialog(dialog);
    }
    MSG message;
    // Each message goes first to IsDialogMessageA for the dialog's keys. Only those it declines
    // are translated and dispatched here.
    while (!ended() && nextModalMessage(message)) {
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    DialogState *state = dialogStateOf(dialog);
    // A dialog destroyed without EndDialog gives a result of 0.
    INT_PTR result = state && state->ended ? state->result : 0;
    // The owner is enabled again before the dialog is destroyed and then brought to the
    // foreground. It is enabled only if this call disabled it.
    if (disabledOwner && IsWindow(owner))
        EnableWindow(owner, TRUE);
    if (IsWindow(dialog))
        DestroyWindow(dialog);
    if (owner && IsWindow(owner))
        SetForegroundWindow(owner);
    return result;
}

} // namespace

HWND createDialog(HINSTANCE instance, const DialogTemplate &dialogTemplate, HWND owner, DLGPROC procedure,
                  LPARAM parameter, bool modal) {
    // The dialog class must be registered before CreateWindowExA looks it up by name.
    registerSystemClasses();
    // Once stored in the window, the record belongs to the dialog and DefDlgProcA frees it at
    // WM_NCDESTROY. If creation fails before that, it is freed below.
    auto *state = new DialogState;
    state->modal = modal;
    state->font = dialogFont(dialogTemplate, state->ownsFont);
    state->baseUnits = baseUnitsOf(state->font);
    RECT rect = placement(dialogTemplate, state->baseUnits, owner);
    const char *className = dialogTemplate.className.empty() ? kDialogClassName : dialogTemplate.className.c_str();
    // WS_VISIBLE is held back so nothing shows before the controls exist and WM_INITDIALOG has
    // run. Modeless dialogs are shown at the end, and modal ones by runModal.
    HWND dialog = CreateWindowExA(dialogTemplate.exStyle, className, dialogTemplate.caption.c_str(),
                                  dialogTemplate.style & ~WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, owner, nullptr, instance, nullptr);
    if (dialog) {
        // A successful SetWindowLongPtrA can return 0, so the last error is cleared first.
        // Checking it afterwards tells a missing index apart from success.
        SetLastError(0);
        SetWindowLongPtrA(dialog, kDialogStateOffset, reinterpret_cast<LONG_PTR>(state));
        if (GetLastError() == ERROR_INVALID_INDEX) { // a template class without the dialog's extra bytes
            DestroyWindow(dialog);
            dialog = nullptr;
        }
    }
    if (!dialog) {
        if (state->ownsFont)
            DeleteObject(state->font);
        delete state;
        return nullptr;
    }
    // The procedure is set before WM_SETFONT and before the controls are made, so DefDlgProcA
    // hands those messages to it as well.
    SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    if (state->font)
        SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), FALSE);
    if (!createControls(dialog, instance, dialogTemplate, *state)) {
        // No delete here: DestroyWindow reaches WM_NCDESTROY, where DefDlgProcA frees the record
        // and any owned font.
        DestroyWindow(dialog);
        return nullptr;
    }
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    // WM_INITDIALOG receives the first tab stop. A nonzero answer asks for the focus to be put
    // there.
    LRESULT focus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), parameter);
    // The procedure may destroy its dialog during WM_INITDIALOG. Null is returned then, and
    // runModal returns -1.
    if (!IsWindow(dialog))
        return nullptr;
    if (focus && first)
        setDialogFocus(dialog, first);
    if ((dialogTemplate.style & WS_VISIBLE) && !modal)
        showDialog(dialog);
    return dialog;
}

} // namespace dzhost

using namespace dzhost;

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM parameter) {
    const HOSTDIALOGRESOURCE *resource = findDialogResource(instance, name);
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return createDialog(instance, dialogTemplateFrom(*resource), owner, procedure, parameter, false);
}

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA bytes, HWND owner, DLGPROC procedure,
                                LPARAM parameter) {
    DialogTemplate dialogTemplate;
    if (!readTemplate(bytes, dialogTemplate))
        return nullptr;
    return createDialog(instance, dialogTemplate, owner, procedure, parameter, false);
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM parameter) {
    const HOSTDIALOGRESOURCE *resource = findDialogResource(instance, name);
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return -1;
    }
    return runModal(instance, dialogTemplateFrom(*resource), owner, procedure, parameter);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA bytes, HWND owner, DLGPROC procedure,
                                LPARAM parameter) {
    DialogTemplate dialogTemplate;
    if (!readTemplate(bytes, dialogTemplate))
        return -1;
    return runModal(instance, dialogTemplate, owner, procedure, parameter);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState *state = dialogStateOf(dialog);
    if (!state)
        return FALSE;
    state->ended = true;
    state->result = result;
    // EndDialog only marks the record and hides the window. runModal destroys a modal dialog after
    // its loop ends, and a modeless one stays until it is destroyed.
    ShowWindow(dialog, SW_HIDE);
    // The modal loop may be waiting for a message (EndDialog in a message sent from another
    // thread): this one wakes it to see the end.
    if (state->modal)
        PostMessageA(dialog, WM_NULL, 0, 0);
    return TRUE;
}
