// What the light and view dialogs share: numbers shown in and read from their edits, their check
// boxes, and how a scene opens one of them.
#pragma once

#include <windows.h>

struct cScene;

// An edit's text as the given printf format of `value`.
void showValue(HWND dialog, int id, const char *format, double value);
// The number at the start of an edit's first 20 characters; false, and `value` untouched, when
// the text does not start with a finite number.
bool readValue(HWND dialog, int id, float &value);
bool readValue(HWND dialog, int id, double &value);

bool isChecked(HWND dialog, int id);
void setChecked(HWND dialog, int id, bool checked);
// A trackbar's range and a tick every `frequency` positions.
void setTrackbarRange(HWND dialog, int id, int maximum, int frequency);
void setTrackbarPosition(HWND dialog, int id, int position);

// Opens the dialog of template `templateId` for `scene`, owned by the scene's window, when the
// scene's current 3D group holds a node and `slot` names no window yet; `slot` then names it.
// The procedure receives `parameter` with WM_INITDIALOG.
void openSceneDialog(cScene &scene, HWND &slot, WORD templateId, DLGPROC procedure, LPARAM parameter);
