// The name of the bitmap file the scene menu's "Bitmap File *.bmp" writes, asked with a save
// dialog.
#pragma once

#include <windows.h>

// Asks for a file name with the filter pair `filter` ("Bitmap (*.bmp)\0*.bmp\0"). `name` (MAX_PATH
// characters) receives the full path, ending in ".bmp" (appended when the chosen name does not
// end so, case-sensitively), or an empty string when the user cancelled or the name with
// ".bmp" does not fit. An existing file is replaced only after the user confirmed that name.
void askSaveFileName(const char *filter, char (&name)[MAX_PATH]);
