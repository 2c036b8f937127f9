// The library's dialog templates, in dialog units: the name prompt 122 and the About box 4.
#include "resources.h"

namespace {

constexpr DWORD modalStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

const HOSTDIALOGITEM inputItems[] = {
    {"STATIC", "", 1019, SS_LEFT, 0, 7, 7, 172, 8},
    {"EDIT", "", 1018, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 7, 18, 172, 12},
    {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 75, 38, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 0, 129, 38, 50, 14},
};

const HOSTDIALOGITEM aboutItems[] = {
    {"STATIC", "Dizivava v2.000", 100, SS_CENTER, 0, 7, 10, 166, 8},
    {"STATIC", "2D and 3D scene graphs in plain C", 101, SS_CENTER, 0, 7, 22, 166, 8},
    {"STATIC", "Rotate, fly and walk with the mouse and keys;", 102, SS_CENTER, 0, 7, 38, 166, 8},
    {"STATIC", "the right button opens the scene menu.", 103, SS_CENTER, 0, 7, 48, 166, 8},
    {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 65, 66, 50, 14},
};

} // namespace

const HOSTDIALOGRESOURCE dialogResources[] = {
    {122, modalStyle, 0, 0, 0, 186, 59, "Input Dialog", "MS Sans Serif", 8, inputItems,
     sizeof inputItems / sizeof inputItems[0]},
    {4, modalStyle, 0, 0, 0, 180, 87, " About Dizivava v2.000", "MS Sans Serif", 8, aboutItems,
     sizeof aboutItems / sizeof aboutItems[0]},
};
const int dialogResourceCount = sizeof dialogResources / sizeof dialogResources[0];
