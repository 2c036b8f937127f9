// Events and waits: manual and auto-reset, pending signals, timeouts, closing during a wait.
#include "eventually.h"
#include "host_fixture.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

class KernelEvents : public HostTest {};

namespace {

// Two threads each waiting for `event`; `released` counts the waits the event released. The
// limit only bounds a failing run.
struct TwoWaiters {
    // Each thread captures this and updates released through it, so the object must stay in place
    // until both threads are joined.
    explicit TwoWaiters(HANDLE event) {
        for (auto &thread : threads)
            thread = std::thread([this, event] {
                // Only a wait the event actually ended counts. The 10-second timeout just stops a
                // failing run from hanging.
                if (WaitForSingleObject(event, 10000) == WAIT_OBJECT_0)
                    ++released;
            });
    }
    // Joining here stops an early ASSERT return from destroying joinable threads, which would call
    // std::terminate.
    ~TwoWaiters() { join(); }
    void join() {
        for (auto &thread : threads)
            if (thread.joinable())
                thread.join();
    }
    std::atomic<int> released{0};
    std::thread threads[2];
};

} // namespace

TEST_F(KernelEvents, AutoResetReleasesExactlyOneWaiter) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    TwoWaiters waiters(event);
    // The sleep gives both threads time to block first. It is not a guarantee, only a likely
    // order.
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let both start waiting
    ASSERT_TRUE(SetEvent(event));
    ASSERT_TRUE(eventually([&] { return waiters.released > 0; }));
    // The extra 100 ms gives a wrongly released second waiter time to raise the count before it is
    // checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(waiters.released, 1) << "one signal released a second waiter";
    // A zero-timeout poll must time out, because the single release already cleared the auto-reset
    // event.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT) << "the released wait reset the event";
    ASSERT_TRUE(SetEvent(event));
    // The second signal frees the remaining waiter, and join waits for its increment before the
    // count is checked.
    waiters.join();
    EXPECT_EQ(waiters.released, 2);
    CloseHandle(event);
}

TEST_F(KernelEvents, ManualResetReleasesEveryWaiterAndStaysSet) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    TwoWaiters waiters(event);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(SetEvent(event));
    waiters.join();
    EXPECT_EQ(waiters.released, 2);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    // Polling twice shows a satisfied wait leaves a manual-reset event set. Only ResetEvent clears
    // it.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0) << "waits do not reset a manual event";
    ASSERT_TRUE(ResetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST_F(KernelEvents, UnconsumedSignalStaysPending) {
    struct Case {
        BOOL manualReset, initialState;
        bool signalBeforeWait;
        DWORD firstWait, secondWait;
    };
    const Case cases[] = {
        {FALSE, FALSE, true, WAIT_OBJECT_0, WAIT_TIMEOUT}, // set, then one poll consumes it
        {FALSE, TRUE, false, WAIT_OBJECT_0, WAIT_TIMEOUT}, // created signalled
        {FALSE, FALSE, false, WAIT_TIMEOUT, WAIT_TIMEOUT}, // never set
        {TRUE, FALSE, true, WAIT_OBJECT_0, WAIT_OBJECT_0}, // manual: stays until reset
        {TRUE, TRUE, false, WAIT_OBJECT_0, WAIT_OBJECT_0},
    };
    for (const auto &c : cases) {
        HANDLE event = CreateEventA(nullptr, c.manualReset, c.initialState, nullptr);
        if (c.signalBeforeWait) {
            SetEvent(event);
            // Setting an event that is already set changes nothing, so an auto-reset event still
            // satisfies only one poll.
            SetEvent(event); // a second signal does not count twice
        }
        // A zero timeout only polls, so a case that is never signalled returns WAIT_TIMEOUT at
        // once instead of blocking.
        EXPECT_EQ(WaitForSingleObject(event, 0), c.firstWait) << c.manualReset << c.initialState;
        EXPECT_EQ(WaitForSingleObject(event, 0), c.secondWait) << c.manualReset << c.initialState;
        CloseHandle(event);
    }
}

TEST_F(KernelEvents, TimeoutWaitsAtLeastTheTime) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    for (DWORD milliseconds : {DWORD(0), DWORD(30), DWORD(120)}) {
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(WaitForSingleObject(event, milliseconds), WAIT_TIMEOUT);
        auto waited = std::chrono::steady_clock::now() - start;
        // The wait may run over by up to 5 seconds for scheduling, but it must never return early.
        // A zero timeout must still report WAIT_TIMEOUT.
        EXPECT_GE(waited, std::chrono::milliseconds(milliseconds)) << milliseconds;
        EXPECT_LT(waited, std::chrono::milliseconds(milliseconds) + std::chrono::seconds(5)) << milliseconds;
    }
    CloseHandle(event);
}

TEST_F(KernelEvents, SignalDuringTimedWaitReleasesIt) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::thread setter([event] {
        // The 30 ms delay makes the set most likely land while the main thread is already blocked
        // in its wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        SetEvent(event);
    });
    EXPECT_EQ(WaitForSingleObject(event, 10000), WAIT_OBJECT_0);
    setter.join();
    CloseHandle(event);
}

TEST_F(KernelEvents, ClosingDuringAWaitDoesNotCrashTheWaiter) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD result = WAIT_FAILED;
    // result is written by the thread and read only after join, which orders the two accesses.
    std::thread waiter([&] { result = WaitForSingleObject(event, 300); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(CloseHandle(event));
    waiter.join();
    // Closed in between: the waiter either had not started (no handle) or timed out.
    EXPECT_TRUE(result == WAIT_TIMEOUT || result == WAIT_FAILED) << result;
    // Once closed, the handle must fail on any later wait.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
}
