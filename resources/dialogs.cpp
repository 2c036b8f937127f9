// The library's dialog templates, in dialog units: the light dialog 1, the view dialog 2, the
// name prompt 122 and the About box 4.
#include "resources.h"
#include "settings_dialogs.h"

namespace {

// The modal templates add DS_MODALFRAME; the light and view dialogs use the modeless style.
// DS_SETFONT makes each template's font name and size apply.
constexpr DWORD modalStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD modelessStyle = DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The last four numbers are x, y, width and height in dialog units. The edit at x 7 with width 172
// ends at 179, leaving a 7-unit margin inside the 186-wide dialog.
const HOSTDIALOGITEM inputItems[] = {
    {"STATIC", "", 1019, WS_VISIBLE | SS_LEFT, 0, 7, 7, 172, 8},
    {"EDIT", "", 1018, WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 7, 18, 172, 12},
    {"BUTTON", "OK", IDOK, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 75, 38, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0, 129, 38, 50, 14},
};

const HOSTDIALOGITEM aboutItems[] = {
    {"STATIC", "Dizivava v2.000", 100, WS_VISIBLE | SS_CENTER, 0, 7, 10, 166, 8},
    {"STATIC", "2D and 3D scene graphs in plain C", 101, WS_VISIBLE | SS_CENTER, 0, 7, 22, 166, 8},
    {"STATIC", "Rotate, fly and walk with the mouse and keys;", 102, WS_VISIBLE | SS_CENTER, 0, 7, 38, 166,
     8},
    {"STATIC", "the right button opens the scene menu.", 103, WS_VISIBLE | SS_CENTER, 0, 7, 48, 166, 8},
    {"BUTTON", "OK", IDOK, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 65, 66, 50, 14},
};

} // namespace

// Width and height come before the caption, e.g. 305 × 182 for the light dialog. The light and
// view counts come from constants, because sizeof cannot measure an extern array of unknown size.
const HOSTDIALOGRESOURCE dialogResources[] = {
    {lightDialogId, modelessStyle, 0, 0, 0, 305, 182, "Light Settings", "MS Sans Serif", 8, lightDialogItems,
     lightDialogItemCount},
    {viewDialogId, modelessStyle, 0, 0, 0, 258, 121, "View Setting", "MS Sans Serif", 8, viewDialogItems,
     viewDialogItemCount},
    {122, modalStyle, 0, 0, 0, 186, 59, "Input Dialog", "MS Sans Serif", 8, inputItems,
     sizeof inputItems / sizeof inputItems[0]},
    {4, modalStyle, 0, 0, 0, 180, 87, " About Dizivava v2.000", "MS Sans Serif", 8, aboutItems,
     sizeof aboutItems / sizeof aboutItems[0]},
};
const int dialogResourceCount = sizeof dialogResources / sizeof dialogResources[0];
