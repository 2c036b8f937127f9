// Handles: values are never reused, and a stale or wrong-type handle fails cleanly.
#include "host_fixture.h"

#include <windows.h>

#include <set>
#include <thread>

class KernelHandles : public HostTest {};

TEST_F(KernelHandles, ClosedValuesNeverComeBack) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HGLOBAL block = GlobalAlloc(GHND, 16);
    ASSERT_NE(event, nullptr);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(CloseHandle(event));
    ASSERT_EQ(GlobalFree(block), nullptr);

    std::set<void *> later;
    // Each round closes both new objects before the next round starts, so any reuse of values
    // would show as duplicates: 200 rounds must give 400 distinct values.
    for (int i = 0; i < 200; ++i) {
        HANDLE newEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        HGLOBAL newBlock = GlobalAlloc(GMEM_FIXED, 8);
        later.insert(newEvent);
        later.insert(newBlock);
        CloseHandle(newEvent);
        GlobalFree(newBlock);
    }
    EXPECT_EQ(later.size(), 400u) << "a value was handed out twice";
    // The values closed before the loop must not come back either.
    EXPECT_EQ(later.count(event), 0u);
    EXPECT_EQ(later.count(block), 0u);

    SetLastError(0);
    // The stale event must fail to set, to wait on and to close.
    EXPECT_FALSE(SetEvent(event));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
    EXPECT_FALSE(CloseHandle(event));
    // The freed block cannot be locked, and freeing it again returns the handle.
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalFree(block), block);
}

TEST_F(KernelHandles, WrongTypeHandlesFailWithInvalidHandle) {
    HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    HGLOBAL block = GlobalAlloc(GHND, 4);
    // The program's own module handle, passed to calls that expect another kind of handle.
    HMODULE program = GetModuleHandleA(nullptr);
    DWORD code = 0;
    struct Case {
        const char *call;
        // Each case is a lambda with no captures, turned into a function pointer, that returns
        // true when its call reported failure.
        bool (*failsCleanly)(HANDLE event, HGLOBAL block, HMODULE module, DWORD *code);
    };
    const Case cases[] = {
        {"GlobalLock(event)", [](HANDLE e, HGLOBAL, HMODULE, DWORD *) { return GlobalLock(e) == nullptr; }},
        {"GlobalSize(event)", [](HANDLE e, HGLOBAL, HMODULE, DWORD *) { return GlobalSize(e) == 0; }},
        {"GlobalFree(event)", [](HANDLE e, HGLOBAL, HMODULE, DWORD *) { return GlobalFree(e) == e; }},
        {"GlobalFlags(event)",
         [](HANDLE e, HGLOBAL, HMODULE, DWORD *) { return GlobalFlags(e) == GMEM_INVALID_HANDLE; }},
        {"SetEvent(block)", [](HANDLE, HGLOBAL b, HMODULE, DWORD *) { return !SetEvent(b); }},
        {"WaitForSingleObject(block)",
         [](HANDLE, HGLOBAL b, HMODULE, DWORD *) { return WaitForSingleObject(b, 0) == WAIT_FAILED; }},
        {"CloseHandle(block)", [](HANDLE, HGLOBAL b, HMODULE, DWORD *) { return !CloseHandle(b); }},
        {"CloseHandle(module)",
         [](HANDLE, HGLOBAL, HMODULE m, DWORD *) { return !CloseHandle(reinterpret_cast<HANDLE>(m)); }},
        {"GetExitCodeThread(event)",
         [](HANDLE e, HGLOBAL, HMODULE, DWORD *c) { return !GetExitCodeThread(e, c); }},
        {"GetExitCodeProcess(event)",
         [](HANDLE e, HGLOBAL, HMODULE, DWORD *c) { return !GetExitCodeProcess(e, c); }},
        {"FreeLibrary(event)",
         [](HANDLE e, HGLOBAL, HMODULE, DWORD *) { return !FreeLibrary(reinterpret_cast<HMODULE>(e)); }},
        {"GlobalLock(null)",
         [](HANDLE, HGLOBAL, HMODULE, DWORD *) { return GlobalLock(nullptr) == nullptr; }},
        {"SetEvent(garbage)",
         [](HANDLE, HGLOBAL, HMODULE, DWORD *) { return !SetEvent(reinterpret_cast<HANDLE>(0x7)); }},
    };
    for (const auto &c : cases) {
        // Cleared before each case, so each failing call must set ERROR_INVALID_HANDLE itself.
        SetLastError(0);
        EXPECT_TRUE(c.failsCleanly(event, block, program, &code)) << c.call;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE)) << c.call;
    }
    // The objects are untouched by the wrong calls.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    // The block keeps its size after every wrong call made on it.
    EXPECT_EQ(GlobalSize(block), 4u);
    // The event is still valid despite the failed CloseHandle calls on the other handles, so this
    // close succeeds.
    EXPECT_TRUE(CloseHandle(event));
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(KernelHandles, LastErrorBelongsToEachThread) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    DWORD seenByOther = 1;
    // A new thread must start with ERROR_SUCCESS, and the error it sets must not reach the main
    // thread. join orders the write to seenByOther before the read.
    std::thread other([&] {
        seenByOther = GetLastError();
        SetLastError(ERROR_ACCESS_DENIED);
    });
    other.join();
    EXPECT_EQ(seenByOther, DWORD(ERROR_SUCCESS));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}
