// Conversions made of others: each runs its steps in turn, frees every intermediate bitmap (also
// when a later step fails) and reports only a null or malformed handle itself; the other failures
// are the failing step's.
#include "bitmap/dib_handle.h"
#include "bitmap/dib_reduce.h"

#include <Dizivava.h>

#include <initializer_list>

namespace {

using Step = HGLOBAL (*)(HGLOBAL);

// `steps` applied one after the other to `hDIB`; the given bitmap itself is never freed.
HGLOBAL chain(HGLOBAL hDIB, const char *noDib, std::initializer_list<Step> steps) {
    if (!LockedDib(hDIB).check())
        return refuse(noDib);
    HGLOBAL current = hDIB;
    for (Step step : steps) {
        HGLOBAL next = step(current);
        if (current != hDIB)
            GlobalFree(current);
        if (!next)
            return nullptr;
        current = next;
    }
    return current;
}

} // namespace

HGLOBAL dib1To24(HGLOBAL hDIB) {
    return chain(hDIB, "dib1To24: No DIB passed!", {dib1To4, dib4To8, dib8To24});
}
HGLOBAL dib4To24(HGLOBAL hDIB) {
    return chain(hDIB, "dib4To24: No DIB passed!", {dib4To8, dib8To24});
}
// The reductions change the pixels they work on, hence the copy of a 24-bit source.
HGLOBAL dib24To1(HGLOBAL hDIB) {
    return chain(hDIB, "dib24To1: No DIB passed!", {dibCopy, _DIB24To1});
}
HGLOBAL dib8To1(HGLOBAL hDIB) {
    return chain(hDIB, "dib8To1: No DIB passed!", {dib8To24, _DIB24To1});
}
HGLOBAL dib4To1(HGLOBAL hDIB) {
    return chain(hDIB, "dib4To1: No DIB passed!", {dib4To24, _DIB24To1});
}
HGLOBAL dib24To4(HGLOBAL hDIB) {
    return chain(hDIB, "dib24To4: No DIB passed!", {dibCopy, _DIB24To4});
}
HGLOBAL dib8To4(HGLOBAL hDIB) {
    return chain(hDIB, "dib8To4: No DIB passed!", {dib8To24, _DIB24To4});
}
