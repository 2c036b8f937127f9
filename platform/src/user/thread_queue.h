// The message queue of a thread. Every thread that touches a window gets one on first use;
// it ends with the thread, and then the thread's windows are gone and the messages still
// being sent to it return 0.
#pragma once

#include "host_user.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>

namespace dzhost {

struct ThreadQueue;

// A message sent from another thread, waiting for the owning thread to run it.
struct SentMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    std::shared_ptr<ThreadQueue> sender;
};

// The character a display gave with a key, for TranslateMessage.
constexpr int kCharacterFromLayout = -1; // none given: the host's keyboard layout decides
constexpr int kNoCharacter = -2;         // the key has no character

struct QueuedMessage {
    QueuedMessage() = default;
    explicit QueuedMessage(const MSG &message) : msg(message) {}

    MSG msg{};
    int character = kCharacterFromLayout;
    // Work a display hands to the owning thread (a move or resize); run, never returned.
    std::function<void()> hostTask;
};

struct ThreadQueue {
    DWORD threadId = 0;
    bool alive = true;
    std::deque<QueuedMessage> posted; // posted messages and input, in arrival order
    std::deque<std::shared_ptr<SentMessage>> incoming;
    bool quitPosted = false;
    int quitCode = 0;
    int sentDepth = 0; // > 0 while running a message sent from another thread
    std::condition_variable wake; // only the owning thread waits on it
    // The last key message handed out, with the character its display gave.
    MSG lastKey{};
    int lastKeyCharacter = kCharacterFromLayout;
};

// The calling thread's queue (made on first use); callable with or without the user lock.
std::shared_ptr<ThreadQueue> currentQueue();

// The queue of a live thread by its id; the caller holds the lock.
std::shared_ptr<ThreadQueue> findQueueLocked(DWORD threadId);

// Runs one message sent from another thread and hands the result back. Called without the lock.
void runSentMessage(ThreadQueue &queue, const std::shared_ptr<SentMessage> &sent);

// Queues a message and wakes the thread; the caller holds the lock.
void postToQueueLocked(ThreadQueue &queue, QueuedMessage message);

// The current cursor position and tick count, as stamped on queued messages; the caller holds the lock.
MSG stampedMessageLocked(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace dzhost
