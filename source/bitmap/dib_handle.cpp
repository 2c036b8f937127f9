/*
 * Wraps global memory blocks holding bitmaps: LockedDib locks a given handle for one scope and
 * keeps a copy of its leading header bytes, NewDib allocates and locks a zeroed block that it
 * frees unless release() hands it out, and makeDibHeader fills an uncompressed header.
 */
#include "bitmap/dib_handle.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

LockedDib::LockedDib(HGLOBAL handle) : handle_(handle) {
    if (!handle)
        return;
    block_ = static_cast<BYTE *>(GlobalLock(handle));
    if (!block_)
        return;
    blockSize_ = GlobalSize(handle);
    // At most blockSize bytes are copied, so a block shorter than a header is not read past its
    // end.
    std::memcpy(&fields_, block_, std::min(blockSize_, sizeof fields_));
}

LockedDib::~LockedDib() {
    if (block_)
        GlobalUnlock(handle_);
}

bool LockedDib::check() {
    return checkDibBlock(block_, blockSize_, layout_);
}

NewDib::NewDib(uint64_t bytes) {
    // Every size of the result must fit the header's 32-bit fields.
    if (bytes > UINT32_MAX)
        return;
    // Zeroed, so table entries and padding a caller leaves unwritten are 0.
    handle_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(bytes));
    if (handle_)
        block_ = static_cast<BYTE *>(GlobalLock(handle_));
}

NewDib::~NewDib() {
    if (!handle_)
        return;
    if (block_)
        GlobalUnlock(handle_);
    GlobalFree(handle_);
}

// Unlocks and forgets the block, so the destructor frees nothing and the caller owns the handle.
HGLOBAL NewDib::release() {
    HGLOBAL handle = handle_;
    if (block_)
        GlobalUnlock(handle_);
    handle_ = nullptr;
    block_ = nullptr;
    return handle;
}

BITMAPINFOHEADER makeDibHeader(uint32_t width, uint32_t height, unsigned bitCount, uint64_t sizeImage,
                               LONG xPelsPerMeter, LONG yPelsPerMeter, uint32_t clrUsed,
                               uint32_t clrImportant) {
    BITMAPINFOHEADER header{};
    header.biSize = kDibHeaderBytes;
    header.biWidth = LONG(width);
    header.biHeight = LONG(height);
    header.biPlanes = 1;
    header.biBitCount = WORD(bitCount);
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(sizeImage);
    header.biXPelsPerMeter = xPelsPerMeter;
    header.biYPelsPerMeter = yPelsPerMeter;
    header.biClrUsed = clrUsed;
    header.biClrImportant = clrImportant;
    return header;
}

void showWaitCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}
void showArrowCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
