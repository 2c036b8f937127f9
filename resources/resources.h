// The library's resources as code tables: scene menu 1, the cursors and icon 101, handed to the
// host when the library is loaded (module.cpp), so that LoadMenuA, LoadCursorA and LoadIconA
// find them through the library's module handle.
#pragma once

#include <windows.h>

extern const HOSTMENURESOURCE sceneMenuResources[];
extern const int sceneMenuResourceCount;
extern const HOSTCURSORRESOURCE cursorResources[];
extern const int cursorResourceCount;
extern const HOSTICONRESOURCE iconResources[];
extern const int iconResourceCount;
