// Global memory blocks: GlobalAlloc … GlobalFree.
//
// Every block is a handle, whatever the flags (GMEM_FIXED included), and its data lives in one
// malloc'd area that moves only through GlobalReAlloc: callers keep the address GlobalLock gave
// them after unlocking, as they could on the original system.
#include "host_kernel.h"
#include "kernel/handle_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// No real block comes near 1 TiB; larger sizes are caller bugs (a negative size cast to SIZE_T),
// and some allocators abort on them instead of returning null.
constexpr SIZE_T largestBlock = SIZE_T(1) << 40;

struct GlobalBlock : dzhost::HostObject {
    ~GlobalBlock() override { std::free(data); }

    // The fields below are guarded by blockMutex().
    void *data = nullptr; // never null, even for 0 bytes
    SIZE_T size = 0;      // exactly what was asked for
    UINT flags = 0;
    unsigned lockCount = 0;
};

std::mutex &blockMutex() {
    static auto *mutex = new std::mutex;
    return *mutex;
}

// An area for `bytes` (at least one byte, so a 0-byte block still has an address); null when
// memory is short or the size absurd.
void *allocateArea(SIZE_T bytes, bool zeroed) {
    if (bytes > largestBlock)
        return nullptr;
    size_t size = std::max<size_t>(bytes, 1);
    return zeroed ? std::calloc(1, size) : std::malloc(size);
}

std::shared_ptr<GlobalBlock> findBlock(HGLOBAL handle) {
    auto block = dzhost::findHandle<GlobalBlock>(handle);
    if (!block)
        SetLastError(ERROR_INVALID_HANDLE);
    return block;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    void *data = allocateArea(bytes, (flags & GMEM_ZEROINIT) != 0);
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto block = std::make_shared<GlobalBlock>();
    block->data = data;
    block->size = bytes;
    block->flags = flags;
    return dzhost::addHandle<HGLOBAL>(std::move(block));
}

LPVOID GlobalLock(HGLOBAL handle) {
    auto block = findBlock(handle);
    if (!block)
        return nullptr;
    std::lock_guard<std::mutex> lock(blockMutex());
    ++block->lockCount;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL handle) {
    auto block = findBlock(handle);
    if (!block)
        return FALSE;
    std::lock_guard<std::mutex> lock(blockMutex());
    if (block->lockCount == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->lockCount > 0)
        return TRUE;
    // FALSE with NO_ERROR tells "now unlocked" from a failure.
    SetLastError(NO_ERROR);
    return FALSE;
}

SIZE_T GlobalSize(HGLOBAL handle) {
    auto block = findBlock(handle);
    if (!block)
        return 0;
    std::lock_guard<std::mutex> lock(blockMutex());
    return block->size;
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, SIZE_T bytes, UINT flags) {
    auto block = findBlock(handle);
    if (!block)
        return nullptr;
    std::lock_guard<std::mutex> lock(blockMutex());
    if (flags & GMEM_MODIFY) {
        block->flags = flags & ~GMEM_MODIFY;
        return handle;
    }
    // realloc leaves the old area intact when it fails.
    void *data = bytes > largestBlock ? nullptr : std::realloc(block->data, std::max<size_t>(bytes, 1));
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if ((flags & GMEM_ZEROINIT) && bytes > block->size)
        std::memset(static_cast<char *>(data) + block->size, 0, bytes - block->size);
    block->data = data;
    block->size = bytes;
    return handle;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    if (!findBlock(handle))
        return handle;
    if (!dzhost::HandleTable::instance().remove(handle)) {
        SetLastError(ERROR_INVALID_HANDLE); // freed by another thread meanwhile
        return handle;
    }
    return nullptr;
}

UINT GlobalFlags(HGLOBAL handle) {
    auto block = findBlock(handle);
    if (!block)
        return GMEM_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(blockMutex());
    return std::min(block->lockCount, unsigned(GMEM_LOCKCOUNT));
}
