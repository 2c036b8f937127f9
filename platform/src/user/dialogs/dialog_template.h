// A dialog template as the dialog manager builds from it, whichever form it came in: a module's
// HOSTDIALOGRESOURCE table or the OS's in-memory DLGTEMPLATE.
#pragma once

#include "host_resources.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dzhost {

struct DialogItemTemplate {
    std::string className;
    std::string text; // Windows-1252
    WORD id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::vector<BYTE> creationData;
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::string className; // empty: the dialog class
    std::string caption;
    std::string fontName; // with DS_SETFONT
    WORD fontSize = 0;
    std::vector<DialogItemTemplate> items;
};

DialogTemplate dialogTemplateFrom(const HOSTDIALOGRESOURCE &resource);

// Reads a DLGTEMPLATE and its items from `size` bytes; false when the bytes end before the
// template does or it names what the host has not (a menu, a class atom outside 0x0080–0x0085).
bool parseDialogTemplate(const BYTE *bytes, size_t size, DialogTemplate &result);

// The class of a template item's atom; null for atoms the OS does not define.
const char *classOfAtom(WORD atom);

} // namespace dzhost
