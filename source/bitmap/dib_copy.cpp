// dibCopy: a new bitmap handle with the same bytes as the given one.
#include "bitmap/dib_handle.h"

#include <Dizivava.h>

#include <cstring>

HGLOBAL dibCopy(HGLOBAL hDIB) {
    LockedDib source(hDIB);
    if (!source.locked() || !source.check())
        return refuse("dibCopy: No DIB passed!");
    NewDib copy(source.blockSize());
    if (!copy.allocated())
        return refuse("dibCopy: Not enough memory for DIB!");
    std::memcpy(copy.block(), source.block(), source.blockSize());
    return copy.release();
}
