// The view dialog: a modeless dialog owned by a scene's window that shows the scene's camera as
// every render leaves it (while "Update" is checked) and takes typed values back. Each dialog is
// bound to the scene it was opened for.
#pragma once

#include <windows.h>

struct cScene;

// Opens the scene's view dialog unless it is open already or the current 3D group is empty; the
// dialog shows the scene's values at once. Returns 1.
int openViewDialog(cScene &scene);

// The scene's camera, frame rate and action mode in the dialog's fields, while its "Update" is
// checked; every render of a scene with an open view dialog calls it.
void refreshViewDialog(HWND dialog);
