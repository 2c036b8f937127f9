// The wait machinery: WaitForSingleObject and CloseHandle for every waitable object.
#include "kernel/waitable.h"

#include <chrono>

namespace dzhost {
namespace {

// Never destroyed: threads still running at exit may signal.
std::condition_variable &waitCondition() {
    static auto *condition = new std::condition_variable;
    return *condition;
}

} // namespace

std::mutex &waitMutex() {
    static auto *mutex = new std::mutex;
    return *mutex;
}

void wakeWaiters() {
    waitCondition().notify_all();
}

void Completion::finish(DWORD exitCode) {
    {
        std::lock_guard<std::mutex> lock(waitMutex());
        finished_ = true;
        exitCode_ = exitCode;
    }
    wakeWaiters();
}

DWORD Completion::exitCode() {
    std::lock_guard<std::mutex> lock(waitMutex());
    return exitCode_;
}

} // namespace dzhost

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    auto waitable = dzhost::findHandle<dzhost::Waitable>(object);
    if (!waitable) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    std::unique_lock<std::mutex> lock(dzhost::waitMutex());
    auto ready = [&] { return waitable->signalled(); };
    if (milliseconds == INFINITE)
        dzhost::waitCondition().wait(lock, ready);
    else if (!dzhost::waitCondition().wait_for(lock, std::chrono::milliseconds(milliseconds), ready))
        return WAIT_TIMEOUT;
    waitable->consume();
    return WAIT_OBJECT_0;
}

BOOL CloseHandle(HANDLE object) {
    // Only kernel objects close here: blocks go through GlobalFree, modules through FreeLibrary,
    // windows and GDI objects through their own calls.
    if (!dzhost::findHandle<dzhost::Waitable>(object) || !dzhost::HandleTable::instance().remove(object)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
