// dibWrite: a bitmap handle as a BMP file, the 14-byte file header followed by the whole block
// as it is held (compressed bitmaps stay compressed).
//
// The file takes the target's place only once every byte is out, so a failed write never leaves a
// damaged or truncated file where an existing one was.
#include "bitmap/dib_handle.h"
#include "bitmap/replacing_file.h"

#include <Dizivava.h>

#include <algorithm>

namespace {

// Writes all `bytes`, in pieces that _lwrite's count can hold.
bool writeAll(HFILE file, const BYTE *data, size_t bytes) {
    constexpr size_t kPiece = size_t(1) << 30;
    while (bytes > 0) {
        const UINT piece = UINT(std::min(bytes, kPiece));
        if (_lwrite(file, reinterpret_cast<LPCCH>(data), piece) != piece)
            return false;
        data += piece;
        bytes -= piece;
    }
    return true;
}

void putWord(BYTE *at, uint32_t value) {
    at[0] = BYTE(value);
    at[1] = BYTE(value >> 8);
}

void putDword(BYTE *at, uint32_t value) {
    putWord(at, value);
    putWord(at + 2, value >> 16);
}

} // namespace

BOOL dibWrite(const char *fileName, HGLOBAL hDIB) {
    LockedDib dib(hDIB);
    if (!dib.locked())
        return refuse<BOOL>("dibWrite: No DIB passed!");
    if (!fileName)
        return refuse<BOOL>("dibWrite: No file name found!");
    // The file size is held in 32 bits.
    if (!dib.check() || dib.blockSize() > UINT32_MAX - 14)
        return refuse<BOOL>("dibWrite: No DIB passed!");

    ReplacingFile file(fileName);
    if (!file.created())
        return refuse<BOOL>("dibWrite: Error while creating file!");

    BYTE fileHeader[14] = {'B', 'M'};
    putDword(fileHeader + 2, uint32_t(dib.blockSize() + 14));
    putDword(fileHeader + 10, uint32_t(14 + dib.layout().bitsOffset));
    bool written = writeAll(file.handle(), fileHeader, sizeof fileHeader);
    showWaitCursor();
    written = writeAll(file.handle(), dib.block(), dib.blockSize()) && written;
    if (!written || !file.commit())
        return refuse<BOOL>("dibWrite: Error while writing file!");
    showArrowCursor();
    return TRUE;
}
