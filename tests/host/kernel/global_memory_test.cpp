// Global memory blocks: sizes, zero-fill, lock counting, reallocation, stable addresses.
#include "host_fixture.h"

#include <windows.h>

#include <cstring>

class KernelGlobalMemory : public HostTest {};

TEST_F(KernelGlobalMemory, EveryFlagGivesAHandleOfExactSize) {
    // GHND and GPTR include GMEM_ZEROINIT, so the zero check below runs for those two flag sets
    // only.
    for (UINT flags : {UINT(GMEM_FIXED), UINT(GMEM_MOVEABLE), UINT(GHND), UINT(GPTR)}) {
        HGLOBAL block = GlobalAlloc(flags, 37);
        ASSERT_NE(block, nullptr) << flags;
        char *data = static_cast<char *>(GlobalLock(block));
        ASSERT_NE(data, nullptr) << flags;
        // The locked pointer must differ from the handle for every flag, including GMEM_FIXED.
        EXPECT_NE(static_cast<void *>(data), static_cast<void *>(block)) << "the handle is never the data";
        // The size is reported exactly as requested (37), with no rounding up.
        EXPECT_EQ(GlobalSize(block), 37u) << flags;
        if (flags & GMEM_ZEROINIT) {
            for (int i = 0; i < 37; ++i)
                EXPECT_EQ(data[i], 0) << flags << " byte " << i;
        }
        GlobalUnlock(block);
        EXPECT_EQ(GlobalFree(block), nullptr);
    }
}

TEST_F(KernelGlobalMemory, ZeroByteBlockIsValid) {
    HGLOBAL block = GlobalAlloc(GHND, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_NE(GlobalLock(block), nullptr);
    // GlobalUnlock returns FALSE once the lock count reaches zero, so one lock followed by one
    // unlock gives FALSE.
    EXPECT_FALSE(GlobalUnlock(block));
    // Growing the empty block keeps the same handle, and the new size is 3.
    HGLOBAL grown = GlobalReAlloc(block, 3, GMEM_ZEROINIT);
    EXPECT_EQ(grown, block);
    EXPECT_EQ(GlobalSize(block), 3u);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(KernelGlobalMemory, LocksAreCounted) {
    HGLOBAL block = GlobalAlloc(GHND, 8);
    // The lock count is read from the GMEM_LOCKCOUNT bits of the flags.
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);

    SetLastError(0);
    EXPECT_FALSE(GlobalUnlock(block)) << "unlocking an unlocked block";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_LOCKED));

    void *first = GlobalLock(block);
    void *second = GlobalLock(block);
    EXPECT_EQ(first, second);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
    EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u);
    // The error is set first so the check below shows the final unlock resets it to NO_ERROR.
    // FALSE alone would not tell success from failure.
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_FALSE(GlobalUnlock(block)) << "now unlocked";
    EXPECT_EQ(GetLastError(), DWORD(NO_ERROR)) << "the last unlock is not a failure";
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
    GlobalFree(block);
}

TEST_F(KernelGlobalMemory, AddressStaysAfterUnlock) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 64);
    char *kept = static_cast<char *>(GlobalLock(block));
    GlobalUnlock(block);
    // Callers write through the kept pointer after unlocking; the block must see it.
    std::strcpy(kept, "kept after unlock");
    // A 1 MiB allocation made in between must not move the block, even though it is unlocked.
    HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 1 << 20); // heap activity between
    char *again = static_cast<char *>(GlobalLock(block));
    EXPECT_EQ(again, kept);
    EXPECT_STREQ(again, "kept after unlock");
    GlobalUnlock(block);
    GlobalFree(other);
    GlobalFree(block);
}

TEST_F(KernelGlobalMemory, ReAllocKeepsContentAndHandle) {
    struct Case {
        SIZE_T from, to;
        UINT flags;
        bool zeroGrowth;
    };
    // The cases cover growing with and without GMEM_MOVEABLE, shrinking, and keeping the same
    // size. Each block is filled with 0xA0 + i % 16 so shifted or lost bytes show up.
    const Case cases[] = {
        {16, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT, true},
        {16, 100000, GMEM_ZEROINIT, true},
        {4096, 16, GMEM_MOVEABLE, false},
        {16, 16, GMEM_MOVEABLE, false},
    };
    for (const auto &c : cases) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, c.from);
        auto *data = static_cast<unsigned char *>(GlobalLock(block));
        for (SIZE_T i = 0; i < c.from; ++i)
            data[i] = static_cast<unsigned char>(0xA0 + i % 16);
        GlobalUnlock(block);

        // Every case must return the original handle, even the large growth that lacks
        // GMEM_MOVEABLE.
        EXPECT_EQ(GlobalReAlloc(block, c.to, c.flags), block) << c.from << " → " << c.to;
        EXPECT_EQ(GlobalSize(block), c.to);
        data = static_cast<unsigned char *>(GlobalLock(block));
        for (SIZE_T i = 0; i < std::min(c.from, c.to); ++i)
            ASSERT_EQ(data[i], 0xA0 + i % 16) << c.from << " → " << c.to << " byte " << i;
        // Only cases with GMEM_ZEROINIT require the added bytes to be zero.
        if (c.zeroGrowth) {
            for (SIZE_T i = c.from; i < c.to; ++i)
                ASSERT_EQ(data[i], 0) << c.from << " → " << c.to << " byte " << i;
        }
        GlobalUnlock(block);
        GlobalFree(block);
    }
}

TEST_F(KernelGlobalMemory, ModifyChangesOnlyFlags) {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 10);
    void *data = GlobalLock(block);
    std::memcpy(data, "abcdefghi", 10);
    // With GMEM_MODIFY the size argument 0 is ignored and only the flags change, so size, address
    // and content stay as they were.
    EXPECT_EQ(GlobalReAlloc(block, 0, GMEM_MODIFY | GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalSize(block), 10u);
    EXPECT_EQ(GlobalLock(block), data);
    EXPECT_STREQ(static_cast<char *>(data), "abcdefghi");
    GlobalFree(block);
}

TEST_F(KernelGlobalMemory, AbsurdSizesFailAndLeaveTheBlock) {
    // Each size, from the very top of the range down to 2^50 bytes, must fail with a null handle
    // and ERROR_NOT_ENOUGH_MEMORY.
    for (SIZE_T size : {SIZE_T(-1), SIZE_T(-16), SIZE_T(1) << 50}) {
        SetLastError(0);
        EXPECT_EQ(GlobalAlloc(GHND, size), nullptr) << size;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY));
    }
    HGLOBAL block = GlobalAlloc(GHND, 5);
    std::memcpy(GlobalLock(block), "four", 5);
    // A failed reallocation returns null but leaves the block with its size and content.
    EXPECT_EQ(GlobalReAlloc(block, SIZE_T(-1), GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(GlobalSize(block), 5u) << "a failed reallocation leaves the old block";
    EXPECT_STREQ(static_cast<char *>(GlobalLock(block)), "four");
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(KernelGlobalMemory, FreedBlockIsGone) {
    HGLOBAL block = GlobalAlloc(GHND, 8);
    EXPECT_EQ(GlobalFree(block), nullptr);
    SetLastError(0);
    // A second free fails, returns the handle unchanged and sets ERROR_INVALID_HANDLE. A freed
    // block then reports size 0 and refuses reallocation and unlock.
    EXPECT_EQ(GlobalFree(block), block) << "a second free fails and returns the handle";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalReAlloc(block, 16, GMEM_MOVEABLE), nullptr);
    EXPECT_FALSE(GlobalUnlock(block));
}
