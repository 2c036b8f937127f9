// Bitmap handles as the operations use them: a source locked for the length of one operation
// (unlocked again on every path), a new block that is freed unless it is handed to the caller,
// the failure report, and the wait and arrow cursors of the long operations.
#pragma once

#include "bitmap/dib_layout.h"
#include "scene/error_box.h"

#include <windows.h>

// Shows `text` in the library's error box and gives the neutral result of type T (null, 0).
template <class Result = HGLOBAL> Result refuse(const char *text);

// A caller's bitmap handle, locked until the end of the scope.
class LockedDib {
public:
    explicit LockedDib(HGLOBAL handle);
    ~LockedDib();
    LockedDib(const LockedDib &) = delete;
    LockedDib &operator=(const LockedDib &) = delete;

    // False for a null handle or one that is not a memory block.
    bool locked() const { return block_ != nullptr; }
    // The header fields for the operation's own first checks, readable even before the block is
    // checked: a block shorter than a header reads as if zero-padded.
    const BITMAPINFOHEADER &fields() const { return fields_; }
    // The shared check of the block (checkDibBlock); the accessors below need it to have passed.
    bool check();

    const DibLayout &layout() const { return layout_; }
    BITMAPINFOHEADER *header() const { return reinterpret_cast<BITMAPINFOHEADER *>(block_); }
    const RGBQUAD *colors() const { return reinterpret_cast<const RGBQUAD *>(block_ + kDibHeaderBytes); }
    // The three colour masks (red, green, blue) that follow the table of a BI_BITFIELDS bitmap.
    const BYTE *masks() const { return block_ + kDibHeaderBytes + 4 * size_t(layout_.colorCount); }
    BYTE *bits() const { return block_ + layout_.bitsOffset; }
    BYTE *row(uint32_t y) const { return bits() + size_t(y) * layout_.stride; }
    BYTE *block() const { return block_; }
    size_t blockSize() const { return blockSize_; }

private:
    HGLOBAL handle_;
    BYTE *block_ = nullptr;
    size_t blockSize_ = 0;
    BITMAPINFOHEADER fields_{};
    DibLayout layout_;
};

// A new zero-initialised movable block for a result, freed at the end of the scope unless it was
// handed out with release().
class NewDib {
public:
    // Fails (allocated() false) when the block cannot be had, also when its size is beyond what
    // a header's 32-bit sizes can describe.
    explicit NewDib(uint64_t bytes);
    ~NewDib();
    NewDib(const NewDib &) = delete;
    NewDib &operator=(const NewDib &) = delete;

    bool allocated() const { return block_ != nullptr; }
    BITMAPINFOHEADER *header() const { return reinterpret_cast<BITMAPINFOHEADER *>(block_); }
    RGBQUAD *colors() const { return reinterpret_cast<RGBQUAD *>(block_ + kDibHeaderBytes); }
    BYTE *block() const { return block_; }
    // Unlocks the block and gives its handle to the caller.
    HGLOBAL release();

private:
    HGLOBAL handle_ = nullptr;
    BYTE *block_ = nullptr;
};

// A header for a bitmap made here: 40 bytes, one plane, positive height.
BITMAPINFOHEADER makeDibHeader(uint32_t width, uint32_t height, unsigned bitCount, uint64_t sizeImage,
                               LONG xPelsPerMeter, LONG yPelsPerMeter, uint32_t clrUsed,
                               uint32_t clrImportant);

void showWaitCursor();
void showArrowCursor();

// The wait cursor for the rest of the scope, then the arrow.
class WaitCursor {
public:
    WaitCursor() { showWaitCursor(); }
    ~WaitCursor() { showArrowCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

template <class Result> Result refuse(const char *text) {
    showErrorBox(text);
    return Result{};
}
