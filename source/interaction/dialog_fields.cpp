/*
 * Thin wrappers over Win32 dialog-item calls for the settings dialogs. Numbers are written with
 * snprintf and parsed with sscanf through fixed buffers, and check boxes and trackbars are set
 * through their standard messages. openSceneDialog creates a modeless dialog from the library
 * module only when the scene has a node and the caller's slot holds no live window.
 */
#include "interaction/dialog_fields.h"

#include "scene/cscene.h"
#include "scene/module.h"
#include "vxobj3d/visible/cgroup.h"

#include <cmath>
#include <cstdio>

namespace {

// Edits are read as far as their first 20 characters.
constexpr int fieldLength = 20;

template <class Number> bool readNumber(HWND dialog, int id, const char *format, Number &value) {
    char text[fieldLength + 1] = {};
    // GetDlgItemTextA cuts the text to the buffer, and sscanf reads only a leading number, so
    // "1.5abc" gives 1.5.
    GetDlgItemTextA(dialog, id, text, sizeof text);
    Number read = 0;
    // sscanf accepts "inf" and "nan"; isfinite turns them away, so the caller's value stays.
    if (std::sscanf(text, format, &read) != 1 || !std::isfinite(read)) {
        return false;
    }
    value = read;
    return true;
}

} // namespace

void showValue(HWND dialog, int id, const char *format, double value) {
    char text[64];
    // The text is cut to 63 characters.
    std::snprintf(text, sizeof text, format, value);
    SetDlgItemTextA(dialog, id, text);
}

bool readValue(HWND dialog, int id, float &value) {
    return readNumber(dialog, id, "%f", value);
}

bool readValue(HWND dialog, int id, double &value) {
    return readNumber(dialog, id, "%lf", value);
}

bool isChecked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void setChecked(HWND dialog, int id, bool checked) {
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void setTrackbarRange(HWND dialog, int id, int maximum, int frequency) {
    // The low word is the minimum, always 0, and the high word is the maximum; TRUE redraws the
    // trackbar.
    SendDlgItemMessageA(dialog, id, TBM_SETRANGE, TRUE, MAKELONG(0, maximum));
    SendDlgItemMessageA(dialog, id, TBM_SETTICFREQ, static_cast<WPARAM>(frequency), 0);
}

void setTrackbarPosition(HWND dialog, int id, int position) {
    SendDlgItemMessageA(dialog, id, TBM_SETPOS, TRUE, position);
}

void openSceneDialog(cScene &scene, HWND &slot, WORD templateId, DLGPROC procedure, LPARAM parameter) {
    // IsWindow, not a null test, so a slot still naming a destroyed window counts as free.
    if (scene.group3D == nullptr || scene.group3D->first == nullptr || IsWindow(slot)) {
        return;
    }
    HWND dialog =
        CreateDialogParamA(libraryModule, MAKEINTRESOURCE(templateId), scene.window, procedure, parameter);
    // The slot is written even on failure, when it becomes null.
    slot = dialog;
    if (dialog != nullptr) {
        ShowWindow(dialog, SW_SHOW);
    }
}
