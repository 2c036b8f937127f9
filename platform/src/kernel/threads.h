// Threads as kernel objects: a waitable end with an exit code, and the small thread numbers
// GetCurrentThreadId reports.
#pragma once

#include "kernel/waitable.h"

namespace dzhost {

// A thread of this process, or the first thread of a child process (then `id` is the child's
// process id). Signalled when it ends.
struct Thread : Completion {
    explicit Thread(DWORD id) : id(id) {}
    const DWORD id;
};

// The next thread number: from one counter, never reused in the process.
DWORD newThreadId();

} // namespace dzhost
