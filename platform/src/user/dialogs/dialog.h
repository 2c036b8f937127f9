// The dialog manager's record of a dialog, kept behind the dialog window's extra bytes, and
// what its parts share.
#pragma once

#include "host_dialogs.h"
#include "host_gdi.h"
#include "user/dialogs/dialog_template.h"

namespace dzhost {

constexpr const char *kDialogClassName = "#32770";
// Where the record's pointer lies among the dialog's extra bytes, after DWLP_USER.
constexpr int kDialogStateOffset = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));

struct DialogState {
    HFONT font = nullptr;   // the dialog font (WM_SETFONT); null: the system font
    bool ownsFont = false;  // made from the template, deleted with the dialog
    SIZE baseUnits{};       // average character width and height of the dialog font
    WORD defaultId = 0;     // the default push button (DM_SETDEFID)
    HWND lastFocus = nullptr;
    bool modal = false;
    bool ended = false;     // EndDialog was called
    INT_PTR result = 0;
};

// Null for windows that are not dialogs.
DialogState *dialogStateOf(HWND dialog);

// Makes the dialog and its controls and runs WM_INITDIALOG; null when a control's class is unknown.
HWND createDialog(HINSTANCE instance, const DialogTemplate &dialogTemplate, HWND owner, DLGPROC procedure,
                  LPARAM parameter, bool modal);

// The average character width and the height of a font, the base of its dialog units.
SIZE baseUnitsOf(HFONT font);
// Dialog units to pixels with the given base units (rounded as the OS rounds).
RECT pixelsFromDialogUnits(const RECT &units, SIZE baseUnits);

// Gives a control the focus as the dialog's keyboard does: an edit's text is selected whole.
void setDialogFocus(HWND dialog, HWND control);

// Presses button `id` as a person would (BM_CLICK on the button; without one, its WM_COMMAND).
void pressDialogButton(HWND dialog, int id);

} // namespace dzhost
