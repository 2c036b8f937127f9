// Clocks: the tick count and the process millisecond clock, and holding the latter.
#include "host_fixture.h"

#include <windows.h>
#include <host_test.h>

class KernelClock : public HostTest {
protected:
    void TearDown() override {
        dzhostSetProcessClock(-1);
        HostTest::TearDown();
    }
};

TEST_F(KernelClock, ProcessClockIsMonotonicWallTime) {
    LONG previous = dzhostProcessMilliseconds();
    EXPECT_GE(previous, 0);
    for (int i = 0; i < 1000; ++i) {
        LONG now = dzhostProcessMilliseconds();
        ASSERT_GE(now, previous);
        previous = now;
    }
    // Sleeping uses no processor time; a processor clock would not move here.
    Sleep(60);
    EXPECT_GE(dzhostProcessMilliseconds() - previous, 55);
}

TEST_F(KernelClock, TickCountAdvancesWithSleep) {
    DWORD before = GetTickCount();
    Sleep(60);
    // Unsigned difference: correct across the 2^32 wrap too.
    DWORD elapsed = GetTickCount() - before;
    EXPECT_GE(elapsed, 55u);
    EXPECT_LT(elapsed, 10000u);
}

TEST_F(KernelClock, HeldProcessClockStaysUntilReleased) {
    LONG running = dzhostProcessMilliseconds();
    dzhostSetProcessClock(123456);
    EXPECT_EQ(dzhostProcessMilliseconds(), 123456);
    Sleep(20);
    EXPECT_EQ(dzhostProcessMilliseconds(), 123456);
    dzhostSetProcessClock(0);
    EXPECT_EQ(dzhostProcessMilliseconds(), 0) << "zero is a value to hold, not a release";
    dzhostSetProcessClock(-1);
    EXPECT_GE(dzhostProcessMilliseconds(), running + 15) << "released, the real clock shows again";
}
