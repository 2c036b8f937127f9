// The library's resources as code tables: scene menu 1, the cursors, icon 101 and the dialogs,
// handed to the host when the library is loaded (module.cpp), so that LoadMenuA, LoadCursorA,
// LoadIconA and the dialog calls find them through the library's module handle.
#pragma once

#include <windows.h>

extern const HOSTMENURESOURCE sceneMenuResources[];
extern const int sceneMenuResourceCount;
extern const HOSTCURSORRESOURCE cursorResources[];
extern const int cursorResourceCount;
extern const HOSTICONRESOURCE iconResources[];
extern const int iconResourceCount;
extern const HOSTDIALOGRESOURCE dialogResources[];
extern const int dialogResourceCount;
