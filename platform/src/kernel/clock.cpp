// Clocks: GetTickCount, the process millisecond clock and the hold tests put on it.
#include "host_kernel.h"
#include "host_test.h"

#include <atomic>
#include <cstdint>
#include <ctime>

namespace {

// Milliseconds of CLOCK_MONOTONIC: never steps back when the wall clock is set.
int64_t monotonicMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int64_t processStart = 0; // monotonic milliseconds when the host was loaded

__attribute__((constructor)) void captureProcessStart() {
    processStart = monotonicMilliseconds();
}

// The value dzhostProcessMilliseconds is held at; negative while the clock runs.
std::atomic<LONG> heldProcessClock{-1};

} // namespace

DWORD GetTickCount(void) {
    return static_cast<DWORD>(monotonicMilliseconds());
}

LONG dzhostProcessMilliseconds(void) {
    LONG held = heldProcessClock.load();
    if (held >= 0)
        return held;
    return static_cast<LONG>(monotonicMilliseconds() - processStart);
}

void dzhostSetProcessClock(LONG milliseconds) {
    heldProcessClock.store(milliseconds < 0 ? -1 : milliseconds);
}
