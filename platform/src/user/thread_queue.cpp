#include "user/thread_queue.h"

#include "display/display.h"
#include "host_kernel.h"
#include "user/input_state.h"
#include "user/window.h"

#include <algorithm>
#include <unordered_map>

namespace dzhost {
namespace {

// Removes the windows of a thread that has ended. Their procedures cannot run any more,
// so they go without messages, as the OS does with the windows of an ended thread.
void dropWindowsOfLocked(const ThreadQueue &queue, std::vector<HWND> &dropped) {
    auto &windows = windowList();
    for (auto &window : windows) {
        if (window->queue.get() != &queue)
            continue;
        window->destroyed = true;
        forgetWindowLocked(window->handle);
        HandleTable::instance().remove(window->handle);
        if (!window->isChild())
            dropped.push_back(window->handle);
    }
    windows.erase(std::remove_if(windows.begin(), windows.end(), [](auto &w) { return w->destroyed; }),
                  windows.end());
}

// The queues by thread id have a lock of their own, taken after the user lock if both are
// needed, so that currentQueue() can be called with or without the user lock.
std::mutex &queuesMutex() {
    static auto *mutex = new std::mutex;
    return *mutex;
}

std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> &queuesById() {
    static auto *queues = new std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>>;
    return *queues;
}

struct QueueHolder {
    std::shared_ptr<ThreadQueue> queue;
    ~QueueHolder() {
        if (!queue)
            return;
        std::vector<HWND> dropped;
        {
            UserLock lock(userMutex());
            queue->alive = false;
            {
                std::lock_guard<std::mutex> queuesLock(queuesMutex());
                queuesById().erase(queue->threadId);
            }
            for (auto &sent : queue->incoming) {
                sent->done = true;
                sent->result = 0;
                sent->sender->wake.notify_one();
            }
            queue->incoming.clear();
            queue->posted.clear();
            dropWindowsOfLocked(*queue, dropped);
        }
        for (HWND window : dropped)
            display().destroyWindow(window);
    }
};

thread_local QueueHolder currentHolder;

} // namespace

std::shared_ptr<ThreadQueue> currentQueue() {
    if (!currentHolder.queue) {
        auto queue = std::make_shared<ThreadQueue>();
        queue->threadId = GetCurrentThreadId();
        currentHolder.queue = queue;
        std::lock_guard<std::mutex> lock(queuesMutex());
        queuesById()[queue->threadId] = queue;
    }
    return currentHolder.queue;
}

std::shared_ptr<ThreadQueue> findQueueLocked(DWORD threadId) {
    std::lock_guard<std::mutex> lock(queuesMutex());
    auto found = queuesById().find(threadId);
    return found == queuesById().end() ? nullptr : found->second;
}

void runSentMessage(ThreadQueue &queue, const std::shared_ptr<SentMessage> &sent) {
    WNDPROC procedure = nullptr;
    {
        UserLock lock(userMutex());
        if (auto window = findWindowLocked(sent->window)) {
            procedure = window->procedure;
            ++queue.sentDepth;
        }
    }
    LRESULT result = procedure ? procedure(sent->window, sent->message, sent->wParam, sent->lParam) : 0;
    UserLock lock(userMutex());
    if (procedure)
        --queue.sentDepth;
    sent->result = result;
    sent->done = true;
    // The sender's queue lives while `sent` holds it; it is woken after the lock is let go.
    lock.unlock();
    sent->sender->wake.notify_one();
}

void postToQueueLocked(ThreadQueue &queue, QueuedMessage message) {
    if (!queue.alive)
        return;
    queue.posted.push_back(std::move(message));
    queue.wake.notify_one();
}

MSG stampedMessageLocked(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    msg.pt = inputStateLocked().cursor;
    return msg;
}

} // namespace dzhost
