// The light dialog's template (dialog 1, 305 × 182 dialog units): the list of the eight lights and
// their switches on the left, the three colour groups along the top, position, direction and
// attenuation below them, the spot light and the buttons at the bottom.
#include "settings_dialogs.h"

namespace {

// Every control is a visible child; the other constants add the class-specific styles used below.
constexpr DWORD visible = WS_CHILD | WS_VISIBLE;
constexpr DWORD group = visible | BS_GROUPBOX;
constexpr DWORD label = visible | SS_LEFT;
constexpr DWORD edit = visible | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// BS_CHECKBOX and BS_RADIOBUTTON are not the automatic kinds, so a click does not change their
// check state; the dialog's code must set it.
constexpr DWORD check = visible | BS_CHECKBOX | WS_TABSTOP;
constexpr DWORD radio = visible | BS_RADIOBUTTON | WS_TABSTOP;
constexpr DWORD trackbar = visible | TBS_AUTOTICKS | WS_TABSTOP;
constexpr DWORD button = visible | BS_PUSHBUTTON | WS_TABSTOP;

// A colour group at x: the "equal " box, then R, G, B as label, edit and trackbar.
#define COLOUR_GROUP(caption, x, equalId, r, g, b, rBar, gBar, bBar)                              \
    {"BUTTON", caption, 0xFFFF, group, 0, x, 4, 73, 68},                                          \
        {"BUTTON", "equal ", equalId, check, 0, x + 5, 14, 40, 10},                               \
        {"STATIC", "R:", 0xFFFF, label, 0, x + 5, 30, 8, 8},                                      \
        {"EDIT", "", r, edit, 0, x + 14, 28, 22, 12},                                             \
        {TRACKBAR_CLASSA, "", rBar, trackbar, 0, x + 37, 28, 33, 12},                             \
        {"STATIC", "G:", 0xFFFF, label, 0, x + 5, 44, 8, 8},                                      \
        {"EDIT", "", g, edit, 0, x + 14, 42, 22, 12},                                             \
        {TRACKBAR_CLASSA, "", gBar, trackbar, 0, x + 37, 42, 33, 12},                             \
        {"STATIC", "B:", 0xFFFF, label, 0, x + 5, 58, 8, 8},                                      \
        {"EDIT", "", b, edit, 0, x + 14, 56, 22, 12},                                             \
        {TRACKBAR_CLASSA, "", bBar, trackbar, 0, x + 37, 56, 33, 12}

// A group of three coordinates at x.
#define XYZ_GROUP(caption, x, xId, yId, zId)                                                      \
    {"BUTTON", caption, 0xFFFF, group, 0, x, 76, 66, 54},                                         \
        {"STATIC", "X:", 0xFFFF, label, 0, x + 5, 90, 8, 8},                                      \
        {"EDIT", "", xId, edit, 0, x + 14, 88, 40, 12},                                           \
        {"STATIC", "Y:", 0xFFFF, label, 0, x + 5, 103, 8, 8},                                     \
        {"EDIT", "", yId, edit, 0, x + 14, 101, 40, 12},                                          \
        {"STATIC", "Z:", 0xFFFF, label, 0, x + 5, 116, 8, 8},                                     \
        {"EDIT", "", zId, edit, 0, x + 14, 114, 40, 12}

// A labelled value with its trackbar, in a group starting at x.
#define VALUE_ROW(caption, x, y, labelWidth, editId, barId, barWidth)                             \
    {"STATIC", caption, 0xFFFF, label, 0, x + 5, y + 2, labelWidth, 8},                           \
        {"EDIT", "", editId, edit, 0, x + 7 + labelWidth, y, 26, 12},                             \
        {TRACKBAR_CLASSA, "", barId, trackbar, 0, x + 34 + labelWidth, y, barWidth, 12}

} // namespace

// Counts: list and four switches 5; three colour groups of 11, 33; two coordinate groups of 7, 14;
// two group boxes 2; five value rows of 3, 15; five last controls 5; 74 in all. Labels and group
// boxes share id 0xFFFF, so code cannot address them one by one.
const HOSTDIALOGITEM lightDialogItems[] = {
    {"LISTBOX", "", 101, visible | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 0,
     7, 7, 58, 76},
    {"BUTTON", " Light on", 112, check, 0, 7, 90, 58, 10},
    {"BUTTON", " Worldpos.", 140, check, 0, 7, 102, 58, 10},
    {"BUTTON", " Parallel", 122, radio | WS_GROUP, 0, 7, 118, 58, 10},
    {"BUTTON", " Point ", 119, radio, 0, 7, 130, 58, 10},
    COLOUR_GROUP("Ambient Color", 71, 117, 102, 103, 113, 114, 115, 116),
    COLOUR_GROUP("Diffuse Color", 148, 134, 133, 132, 131, 135, 136, 137),
    COLOUR_GROUP("Specular Color", 225, 130, 104, 106, 123, 121, 124, 118),
    XYZ_GROUP("Source Dir./Pos.", 71, 107, 105, 108),
    XYZ_GROUP("Target Direction", 140, 110, 109, 111),
    {"BUTTON", "Light Attenuation", 0xFFFF, group, 0, 209, 76, 89, 54},
    VALUE_ROW("Const.:", 209, 88, 22, 129, 141, 29),
    VALUE_ROW("Linear:", 209, 101, 22, 128, 142, 29),
    VALUE_ROW("Quad.:", 209, 114, 22, 127, 144, 29),
    {"BUTTON", "Spot Light", 0xFFFF, group, 0, 71, 134, 103, 42},
    VALUE_ROW("Cut:", 71, 146, 16, 126, 125, 46),
    VALUE_ROW("Exp.:", 71, 160, 16, 120, 138, 46),
    {"BUTTON", "Update", 139, visible | BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, 0, 7, 160, 58, 14},
    {"BUTTON", "OK", IDOK, visible | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 177, 160, 37, 14},
    {"BUTTON", "Cancel", IDCANCEL, button, 0, 219, 160, 37, 14},
    {"BUTTON", "Help", IDHELP, button, 0, 261, 160, 37, 14},
    {"EDIT", "", 143, WS_CHILD | ES_LEFT, 0, 0, 0, 1, 1},
};

// dialogs.cpp uses lightDialogItemCount rather than the array. A control added or removed here
// must also change that constant, or the build stops at this assertion.
static_assert(sizeof lightDialogItems / sizeof lightDialogItems[0] == lightDialogItemCount);
