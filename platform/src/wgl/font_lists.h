// What wglUseFontBitmapsA and wglUseFontOutlinesA start from.
#pragma once

#include "gdi/font_face.h"
#include "host_types.h"

#include <memory>

namespace dzhost {

// The face of the DC's selected font, when codes first … first + count - 1 are Windows-1252
// codes and a context is current to compile the lists in; else null, with the last error set.
std::shared_ptr<FontFace> fontForLists(HDC dc, DWORD first, DWORD count);

} // namespace dzhost
