#include "host_kernel.h"
#include "user/window.h"

using namespace dzhost;

LRESULT SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto self = currentQueue();
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (window->queue == self) {
        WNDPROC procedure = window->procedure;
        lock.unlock();
        return procedure ? procedure(handle, message, wParam, lParam) : 0;
    }

    std::shared_ptr<ThreadQueue> target = window->queue;
    if (!target->alive)
        return 0;
    auto sent = std::make_shared<SentMessage>();
    sent->window = handle;
    sent->message = message;
    sent->wParam = wParam;
    sent->lParam = lParam;
    sent->sender = self;
    target->incoming.push_back(sent);
    // Woken after the lock is let go, so the target does not wake only to wait for the lock.
    lock.unlock();
    target->wake.notify_one();
    lock.lock();
    // While waiting, run what others send to this thread, so two threads sending to each
    // other both make progress.
    while (!sent->done) {
        if (!self->incoming.empty()) {
            auto nested = self->incoming.front();
            self->incoming.pop_front();
            lock.unlock();
            runSentMessage(*self, nested);
            lock.lock();
            continue;
        }
        self->wake.wait(lock);
    }
    return sent->result;
}
