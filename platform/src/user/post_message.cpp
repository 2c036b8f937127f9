/*
 * Posts a message to the queue of a window's thread, or of a thread given by its id, stamping it
 * under the user lock. A null window posts to the calling thread.
 */
#include "host_kernel.h"
#include "user/window.h"

using namespace dzhost;

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window)
        return PostThreadMessageA(GetCurrentThreadId(), message, wParam, lParam);
    UserLock lock(userMutex());
    auto target = findWindowLocked(window);
    // A window whose thread's queue is no longer alive refuses posts.
    if (!target || !target->queue->alive) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    postToQueueLocked(*target->queue, QueuedMessage(stampedMessageLocked(window, message, wParam, lParam)));
    return TRUE;
}

BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    if (threadId == GetCurrentThreadId())
        currentQueue(); // a thread posting to itself gets its queue now
    UserLock lock(userMutex());
    auto queue = findQueueLocked(threadId);
    if (!queue) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    postToQueueLocked(*queue, QueuedMessage(stampedMessageLocked(nullptr, message, wParam, lParam)));
    return TRUE;
}
