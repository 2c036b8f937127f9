// The library's own module: each build registers itself with the host under its own name
// ("Ruzizuzi20d.dll" or "Roverora20r.dll") with the resource tables of resources/, and finds
// its menu, cursors and icon through the handle of that name.
#pragma once

#include <windows.h>

// The library's module handle; null until the first scene creation takes it.
extern HMODULE libraryModule;

// The scene menu's resource number.
constexpr int sceneMenuId = 1;

// Takes the module handle when it is still unset.
void takeLibraryModule();
