// Getting and dispatching messages: the order in which a thread sees its messages.
#include "host_kernel.h"
#include "user/input_state.h"
#include "user/window.h"

namespace dzhost {
namespace {

const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));

bool messageMatches(const MSG &msg, HWND filter, UINT filterMin, UINT filterMax) {
    // A filter of -1 admits only thread messages, those with no window. Any other non-null filter
    // admits only that window's messages, and null admits all.
    if (filter == kThreadMessagesOnly ? msg.hwnd != nullptr : filter && msg.hwnd != filter)
        return false;
    // Two zero bounds turn off the number filter. Otherwise both ends count, so 0x100..0x108
    // admits 0x100 and 0x108 alike.
    if (filterMin == 0 && filterMax == 0)
        return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

bool isMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }
bool isKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// A window of the thread whose WM_PAINT is due.
HWND windowToPaintLocked(const ThreadQueue &queue, HWND filter, UINT filterMin, UINT filterMax) {
    for (auto &window : windowList()) {
        // Skipped here are other threads' windows, windows not armed, windows with an empty update
        // region and hidden ones. The first match in list order is painted.
        if (window->queue.get() != &queue || !window->paintArmed || IsRectEmpty(&window->updateRect) ||
            !reallyVisibleLocked(*window))
            continue;
        MSG paint{};
        paint.hwnd = window->handle;
        paint.message = WM_PAINT;
        if (messageMatches(paint, filter, filterMin, filterMax))
            return window->handle;
    }
    return nullptr;
}

// Takes the next message for the calling thread. Sent messages run first, then posted messages
// and input in arrival order, then WM_QUIT, then WM_PAINT. Waits when `wait` is set.
bool retrieveMessage(MSG *out, HWND filter, UINT filterMin, UINT filterMax, UINT flags, bool wait) {
    auto queue = currentQueue();
    bool remove = (flags & PM_REMOVE) != 0;
    UserLock lock(userMutex());
    for (;;) {
        if (!queue->incoming.empty()) {
            auto sent = queue->incoming.front();
            queue->incoming.pop_front();
            // The lock is let go while the sent message runs. Afterwards the scan restarts, since
            // the queue may have changed in the meantime.
            lock.unlock();
            runSentMessage(*queue, sent);
            lock.lock();
            continue;
        }
        bool ranTask = false;
        for (auto entry = queue->posted.begin(); entry != queue->posted.end(); ++entry) {
            // A host task runs as soon as the scan reaches it, whatever the filter, even with
            // matching messages behind it. The scan then starts over.
            if (entry->hostTask) {
                auto task = std::move(entry->hostTask);
                queue->posted.erase(entry);
                lock.unlock();
                task();
                lock.lock();
                ranTask = true;
                break;
            }
            if (!messageMatches(entry->msg, filter, filterMin, filterMax))
                continue;
            *out = entry->msg;
            // With PM_NOREMOVE the message stays queued, and neither the last key nor the cursor
            // is touched.
            if (remove) {
                if (isKeyMessage(out->message)) {
                    queue->lastKey = entry->msg;
                    queue->lastKeyCharacter = entry->character;
                }
                queue->posted.erase(entry);
                // WM_SETCURSOR goes only with a removed mouse message that has a window, and only
                // while nothing holds capture. The lock is let go first because sending runs a
                // window procedure.
                bool setCursor = isMouseMessage(out->message) && out->hwnd && !inputStateLocked().capture;
                if (setCursor) {
                    lock.unlock();
                    SendMessageA(out->hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(out->hwnd),
                                 MAKELPARAM(HTCLIENT, out->message));
                }
            }
            return true;
        }
        if (ranTask)
            continue;
        // WM_QUIT ignores both filters, and it waits until no matching posted message is left.
        if (queue->quitPosted) {
            *out = stampedMessageLocked(nullptr, WM_QUIT, static_cast<WPARAM>(queue->quitCode), 0);
            if (remove)
                queue->quitPosted = false;
            return true;
        }
        // WM_PAINT is made on demand and never queued, so it comes last. Removing it disarms the
        // window until the next invalidation.
        if (HWND paint = windowToPaintLocked(*queue, filter, filterMin, filterMax)) {
            *out = stampedMessageLocked(paint, WM_PAINT, 0, 0);
            if (remove)
                findWindowLocked(paint)->paintArmed = false;
            return true;
        }
        if (presentDrawnWindowsLocked(*queue, lock))
            continue; // the lock was let go: look again
        // PeekMessageA ends here with nothing. The waiting callers sleep until the queue is woken,
        // as PostQuitMessage and invalidation do.
        if (!wait)
            return false;
        queue->wake.wait(lock);
    }
}

bool validFilter(HWND filter) { return !filter || filter == kThreadMessagesOnly || findWindow(filter); }

} // namespace
} // namespace dzhost

using namespace dzhost;

BOOL GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
    if (!message || !validFilter(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    // It waits, so it returns only with a message; the answer is 0 only for WM_QUIT.
    retrieveMessage(message, window, filterMin, filterMax, PM_REMOVE, true);
    return message->message != WM_QUIT;
}

BOOL PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!message || !validFilter(window))
        return FALSE;
    return retrieveMessage(message, window, filterMin, filterMax, removeFlags, false);
}

BOOL WaitMessage(void) {
    MSG ignored;
    // It takes nothing, but sent messages and host tasks met while looking still run.
    return retrieveMessage(&ignored, nullptr, 0, 0, PM_NOREMOVE, true);
}

LRESULT DispatchMessageA(const MSG *message) {
    if (!message)
        return 0;
    auto window = findWindow(message->hwnd);
    return window ? callWindowProcedure(window, message->message, message->wParam, message->lParam) : 0;
}

void PostQuitMessage(int exitCode) {
    auto queue = currentQueue();
    UserLock lock(userMutex());
    // This is a flag rather than a queued message, so repeated calls leave one WM_QUIT carrying
    // the last code.
    queue->quitPosted = true;
    queue->quitCode = exitCode;
    queue->wake.notify_one();
}

BOOL InSendMessage(void) {
    auto queue = currentQueue();
    UserLock lock(userMutex());
    return queue->sentDepth > 0;
}
