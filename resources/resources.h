// The library's resources as code tables: scene menu 1 and the cursors, handed to the host when
// the library is loaded (module.cpp), so that LoadMenuA and LoadCursorA find them through the
// library's module handle.
#pragma once

#include <windows.h>

extern const HOSTMENURESOURCE sceneMenuResources[];
extern const int sceneMenuResourceCount;
extern const HOSTCURSORRESOURCE cursorResources[];
extern const int cursorResourceCount;
