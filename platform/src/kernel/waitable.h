// The objects a thread can wait for: events, threads and processes.
//
// All their signal states are guarded by one process-wide mutex, and every change wakes every
// waiter through one condition variable. Waits are few here, so one lock costs nothing, and it
// makes the check "is it signalled?" and the reset an auto-reset event undergoes one step: a
// signal releases exactly one wait.
//
// A wait holds its object by shared_ptr, so closing the handle on another thread while a wait is
// in progress leaves the waiter with a live object.
#pragma once

#include "host_kernel.h"
#include "kernel/handle_table.h"

#include <condition_variable>
#include <mutex>

namespace dzhost {

struct Waitable : HostObject {
    // Both are called with waitMutex() held.
    virtual bool signalled() const = 0;
    // A wait this object released returns; an auto-reset event resets here.
    virtual void consume() {}
};

std::mutex &waitMutex();
// Wakes every waiter to look again; call after changing a signal state.
void wakeWaiters();

// The end of a thread or a process: signalled once it has finished, with its exit code.
struct Completion : Waitable {
    bool signalled() const override { return finished_; }
    void finish(DWORD exitCode);
    // STILL_ACTIVE until finished.
    DWORD exitCode();

private:
    bool finished_ = false; // guarded by waitMutex()
    DWORD exitCode_ = STILL_ACTIVE;
};

} // namespace dzhost
