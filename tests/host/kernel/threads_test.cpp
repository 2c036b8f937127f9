// Threads: waitable ends, exit codes, thread numbers, self-closing runtime threads.
#include "eventually.h"
#include "host_fixture.h"

#include <windows.h>

#include <set>
#include <thread>

class KernelThreads : public HostTest {};

namespace {

// Wraps a manual-reset event that is created closed: once SetEvent opens it, every wait on it
// passes until the Gate is destroyed. seenId records the id as seen from inside the thread.
struct Gate {
    HANDLE open = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD seenId = 0;
    ~Gate() { CloseHandle(open); }
};

// Stores the id the thread sees for itself before blocking, then ends with 42 as its exit code.
DWORD WINAPI waitAtGate(LPVOID parameter) {
    auto *gate = static_cast<Gate *>(parameter);
    gate->seenId = GetCurrentThreadId();
    WaitForSingleObject(gate->open, INFINITE);
    return 42;
}

// Adapts waitAtGate to _beginthread's routine type, which returns nothing, so the 42 is dropped.
void runtimeWaitAtGate(void *parameter) {
    waitAtGate(parameter);
}

} // namespace

TEST_F(KernelThreads, HandleSignalsAtEndWithExitCode) {
    Gate gate;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, waitAtGate, &gate, 0, &id);
    ASSERT_NE(thread, nullptr);

    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    // The thread is blocked on the closed gate, so a 20 ms wait must time out.
    EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);

    SetEvent(gate.open);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "an ended thread stays signalled";
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(gate.seenId, id) << "CreateThread reports the number the thread sees";
    EXPECT_TRUE(CloseHandle(thread));
}

TEST_F(KernelThreads, ThreadNumbersAreSmallAndNeverReused) {
    std::set<DWORD> ids{GetCurrentThreadId()};
    EXPECT_EQ(GetCurrentThreadId(), *ids.begin()) << "stable within a thread";
    for (int i = 0; i < 20; ++i) {
        Gate gate;
        // Opening the gate before creating the thread lets each thread end at once. The 64 KiB
        // argument asks for a small stack.
        SetEvent(gate.open);
        DWORD id = 0;
        HANDLE thread = CreateThread(nullptr, 64 * 1024, waitAtGate, &gate, 0, &id);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        // insert reports false for an id already in the set, so any reuse among the 21 threads,
        // the test's own included, fails here.
        EXPECT_TRUE(ids.insert(id).second) << "number " << id << " came back";
    }
    DWORD foreign = 0;
    // A std::thread is not started by the host. It gets its number at its first GetCurrentThreadId
    // call.
    std::thread([&] { foreign = GetCurrentThreadId(); }).join();
    EXPECT_TRUE(ids.insert(foreign).second) << "a thread the host did not start gets a new number";
    // The largest of all the ids checked must stay below 100000.
    EXPECT_LT(*ids.rbegin(), 100000u);
}

TEST_F(KernelThreads, RuntimeThreadHandleClosesItselfAtEnd) {
    Gate gate;
    // _beginthread reports failure as -1 converted to uintptr_t, not as null.
    uintptr_t value = _beginthread(runtimeWaitAtGate, 0, &gate);
    ASSERT_NE(value, static_cast<uintptr_t>(-1));
    auto handle = reinterpret_cast<HANDLE>(value);
    EXPECT_EQ(WaitForSingleObject(handle, 0), WAIT_TIMEOUT) << "open and waitable while it runs";
    SetEvent(gate.open);
    // The wait is polled because the handle is closed by the thread's end, at a moment the test
    // does not control. GetLastError then holds the error from the last, failing wait.
    EXPECT_TRUE(eventually([&] { return WaitForSingleObject(handle, 0) == WAIT_FAILED; }))
        << "the handle outlived its thread";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST_F(KernelThreads, MissingStartRoutineFails) {
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(_beginthread(nullptr, 0, nullptr), static_cast<uintptr_t>(-1));
}

TEST_F(KernelThreads, LargeStackRequestIsHonoured) {
    // 16 MiB of stack use would overflow the usual 8 MiB default.
    constexpr SIZE_T stack = 32u << 20;
    HANDLE thread = CreateThread(
        nullptr, stack,
        [](LPVOID) -> DWORD {
            // volatile keeps the writes and reads at both ends of the array, so the whole 16 MiB
            // is spanned. The exit code is 1 + 2 = 3.
            volatile char big[16u << 20];
            big[0] = 1;
            big[sizeof big - 1] = 2;
            return big[0] + big[sizeof big - 1];
        },
        nullptr, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 3u);
    CloseHandle(thread);
}
