// The view dialog's template (dialog 2, 258 × 121 dialog units): position, the two groups whose
// captions follow the action mode, and the action mode along the top; zoom angle, clipping planes
// and frame rate below; "Update" and the buttons at the bottom.
#include "settings_dialogs.h"

namespace {

constexpr DWORD visible = WS_CHILD | WS_VISIBLE;
constexpr DWORD group = visible | BS_GROUPBOX;
constexpr DWORD label = visible | SS_LEFT;
constexpr DWORD edit = visible | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD radio = visible | BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD button = visible | BS_PUSHBUTTON | WS_TABSTOP;

// Three coordinates in a group whose frame starts at x; the labels' identifiers may be 0xFFFF.
#define XYZ_ROWS(x, xLabel, yLabel, zLabel, xId, yId, zId)                                        \
    {"STATIC", "X:", xLabel, label, 0, x + 5, 17, 8, 8},                                          \
        {"EDIT", "", xId, edit, 0, x + 14, 15, 36, 12},                                           \
        {"STATIC", "Y:", yLabel, label, 0, x + 5, 30, 8, 8},                                      \
        {"EDIT", "", yId, edit, 0, x + 14, 28, 36, 12},                                           \
        {"STATIC", "Z:", zLabel, label, 0, x + 5, 43, 8, 8},                                      \
        {"EDIT", "", zId, edit, 0, x + 14, 41, 36, 12}

} // namespace

const HOSTDIALOGITEM viewDialogItems[] = {
    {"BUTTON", "Position", 0xFFFF, group, 0, 7, 4, 54, 54},
    XYZ_ROWS(7, 0xFFFF, 0xFFFF, 0xFFFF, 101, 102, 103),
    // The captions of the second and third groups are statics over untitled frames.
    {"BUTTON", "", 0xFFFF, group, 0, 65, 4, 54, 54},
    {"STATIC", "Caption1", 200, label, 0, 70, 4, 46, 8},
    XYZ_ROWS(65, 0xFFFF, 0xFFFF, 0xFFFF, 116, 117, 118),
    {"BUTTON", "", 0xFFFF, group, 0, 123, 4, 60, 54},
    {"STATIC", "Caption2", 201, label, 0, 128, 4, 52, 8},
    {"STATIC", "Angle:", 205, label, 0, 128, 17, 22, 8},
    {"EDIT", "", 112, edit, 0, 151, 15, 28, 12},
    XYZ_ROWS(123, 202, 203, 204, 119, 121, 122),
    {"BUTTON", "Action Mode", 0xFFFF, group, 0, 187, 4, 64, 54},
    {"BUTTON", "Rotate", 1017, radio | WS_GROUP, 0, 193, 16, 50, 10},
    {"BUTTON", "Fly", 1018, radio, 0, 193, 29, 50, 10},
    {"BUTTON", "Walk", 1019, radio, 0, 193, 42, 50, 10},
    {"BUTTON", "Zoom Angle", 0xFFFF, group, 0, 7, 61, 112, 38},
    {"STATIC", "Angle:", 0xFFFF, label, 0, 12, 75, 22, 8},
    {"EDIT", "", 110, edit | WS_GROUP, 0, 35, 73, 28, 12},
    {TRACKBAR_CLASSA, "viewangle", 108, visible | TBS_AUTOTICKS | WS_TABSTOP, 0, 65, 71, 50, 18},
    {"BUTTON", "Clipping Planes", 0xFFFF, group, 0, 123, 61, 60, 38},
    {"STATIC", "Near:", 0xFFFF, label, 0, 128, 74, 18, 8},
    {"EDIT", "", 120, edit, 0, 147, 72, 32, 12},
    {"STATIC", "Far:", 0xFFFF, label, 0, 128, 87, 18, 8},
    {"EDIT", "", 123, edit, 0, 147, 85, 32, 12},
    {"BUTTON", "Frames per sec.", 0xFFFF, group, 0, 187, 61, 64, 38},
    {"EDIT", "", 109, edit | ES_READONLY, 0, 193, 76, 52, 12},
    {"BUTTON", "Update", 111, visible | BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, 0, 7, 103, 56, 14},
    {"BUTTON", "OK", IDOK, visible | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 123, 103, 40, 14},
    {"BUTTON", "Cancel", IDCANCEL, button, 0, 167, 103, 40, 14},
    {"BUTTON", "Help", IDHELP, button, 0, 211, 103, 40, 14},
    {"EDIT", "", 115, WS_CHILD | ES_LEFT, 0, 0, 0, 1, 1},
};

static_assert(sizeof viewDialogItems / sizeof viewDialogItems[0] == viewDialogItemCount);
