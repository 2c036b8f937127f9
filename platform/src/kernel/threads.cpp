// Threads: _beginthread, CreateThread, GetExitCodeThread, GetCurrentThreadId, Sleep.
#include "kernel/threads.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

thread_local DWORD currentThreadId = 0; // 0 until assigned

// What a new thread runs, handed to it on the heap.
struct ThreadStart {
    std::shared_ptr<dzhost::Thread> thread;
    LPTHREAD_START_ROUTINE start = nullptr; // CreateThread's routine, or …
    void (*runtimeStart)(void *) = nullptr; // … _beginthread's
    void *argument = nullptr;
    HANDLE closeAtEnd = nullptr; // _beginthread's handle closes itself when the thread ends
};

void *threadMain(void *raw) {
    std::unique_ptr<ThreadStart> start(static_cast<ThreadStart *>(raw));
    currentThreadId = start->thread->id;
    DWORD exitCode = 0;
    if (start->start)
        exitCode = start->start(start->argument);
    else
        start->runtimeStart(start->argument);
    start->thread->finish(exitCode);
    if (start->closeAtEnd)
        dzhost::HandleTable::instance().remove(start->closeAtEnd);
    return nullptr;
}

// The OS takes the stack size as a wish for at least that much; the system default (the
// process's stack limit) stays the floor so a small wish never shrinks the stack.
void applyStackSize(pthread_attr_t &attributes, size_t stackSize) {
    size_t defaultSize = 0;
    pthread_attr_getstacksize(&attributes, &defaultSize);
    if (stackSize <= defaultSize)
        return;
    size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    pthread_attr_setstacksize(&attributes, (stackSize + page - 1) / page * page);
}

// Registers the thread's handle and starts it; null when the thread could not start.
HANDLE startThread(std::unique_ptr<ThreadStart> start, size_t stackSize, bool closesItself, DWORD *threadId) {
    start->thread = std::make_shared<dzhost::Thread>(dzhost::newThreadId());
    DWORD id = start->thread->id;
    HANDLE handle = dzhost::addHandle<HANDLE>(start->thread);
    if (closesItself)
        start->closeAtEnd = handle;

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    applyStackSize(attributes, stackSize);
    pthread_t thread;
    int failure = pthread_create(&thread, &attributes, threadMain, start.get());
    pthread_attr_destroy(&attributes);
    if (failure != 0) {
        dzhost::HandleTable::instance().remove(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    start.release(); // the thread owns it now
    if (threadId)
        *threadId = id;
    return handle;
}

} // namespace

namespace dzhost {

DWORD newThreadId() {
    static std::atomic<DWORD> next{1};
    return next++;
}

} // namespace dzhost

uintptr_t _beginthread(void (*start)(void *), unsigned stackSize, void *argument) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return static_cast<uintptr_t>(-1);
    }
    auto record = std::make_unique<ThreadStart>();
    record->runtimeStart = start;
    record->argument = argument;
    HANDLE handle = startThread(std::move(record), stackSize, true, nullptr);
    return handle ? reinterpret_cast<uintptr_t>(handle) : static_cast<uintptr_t>(-1);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD flags, LPDWORD threadId) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto record = std::make_unique<ThreadStart>();
    record->start = start;
    record->argument = parameter;
    return startThread(std::move(record), stackSize, false, threadId);
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
    auto found = dzhost::findHandle<dzhost::Thread>(thread);
    if (!found || !exitCode) {
        SetLastError(found ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = found->exitCode();
    return TRUE;
}

DWORD GetCurrentThreadId(void) {
    // Threads the host did not start (the main thread, std::thread) get their number on first ask.
    if (currentThreadId == 0)
        currentThreadId = dzhost::newThreadId();
    return currentThreadId;
}

void Sleep(DWORD milliseconds) {
    if (milliseconds == 0) {
        sched_yield();
        return;
    }
    if (milliseconds == INFINITE) {
        for (;;)
            pause();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
