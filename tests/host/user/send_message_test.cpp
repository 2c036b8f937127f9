/*
 * Checks how SendMessageA delivers a message: on the sender's own thread it calls the procedure
 * directly, and across threads it runs it on the thread owning the window while the sender waits,
 * still running messages sent to itself. WindowThread gives such a second thread, which owns one
 * window and pumps GetMessageA until WM_QUIT. The handler set with setHandler answers for every
 * window a test makes, on whichever thread owns it.
 */
#include "window_fixture.h"

#include <atomic>
#include <future>
#include <thread>

namespace {

using SendMessages = WindowTest;

// A thread with a window of its own, running a GetMessageA loop until WM_QUIT.
class WindowThread {
public:
    // The window is made on the new thread, so that thread owns it; the constructor waits on the
    // future, so window() is valid once it returns.
    explicit WindowThread(std::function<HWND()> make) {
        std::promise<HWND> made;
        auto ready = made.get_future();
        thread_ = std::thread([&made, make] {
            made.set_value(make());
            MSG msg;
            // GetMessageA returns 0 for WM_QUIT and -1 on error, so > 0 ends the loop on either;
            // messages sent from other threads run while it waits.
            while (GetMessageA(&msg, nullptr, 0, 0) > 0)
                DispatchMessageA(&msg);
        });
        window_ = ready.get();
        threadId_ = GetWindowThreadProcessId(window_, nullptr);
    }
    ~WindowThread() {
        PostMessageA(window_, WM_CLOSE, 0, 0); // DestroyWindow on its own thread
        // Posted after WM_CLOSE, WM_QUIT queues behind it, so the window is closed before the loop
        // stops and join can return.
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND window() const { return window_; }

private:
    std::thread thread_;
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
};

TEST_F(SendMessages, SameThreadSendCallsTheProcedureDirectly) {
    HWND window = makeWindow(0);
    setHandler([](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        EXPECT_FALSE(InSendMessage());
        return message == WM_USER ? wParam + 1 : 0;
    });
    EXPECT_EQ(SendMessageA(window, WM_USER, 41, 0), 42);
}

TEST_F(SendMessages, CrossThreadSendRunsOnTheOwningThreadAndReturnsItsResult) {
    std::atomic<DWORD> ranOn{0};
    std::atomic<BOOL> inSend{FALSE};
    setHandler([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_USER)
            return DefWindowProcA(window, message, wParam, lParam);
        ranOn = GetCurrentThreadId();
        inSend = InSendMessage();
        // Traced: 10 * 3 + 5 = 35. lParam points at the sender's stack, which stays valid because
        // the sender blocks until this returns.
        return static_cast<LRESULT>(wParam * 3 + *reinterpret_cast<int *>(lParam));
    });
    WindowThread owner([this] { return makeWindow(0); });
    int onMyStack = 5;
    EXPECT_EQ(SendMessageA(owner.window(), WM_USER, 10, reinterpret_cast<LPARAM>(&onMyStack)), 35);
    EXPECT_EQ(ranOn.load(), GetWindowThreadProcessId(owner.window(), nullptr));
    EXPECT_NE(ranOn.load(), GetCurrentThreadId());
    EXPECT_TRUE(inSend.load());
}

TEST_F(SendMessages, ThreadsSendingToEachOtherDoNotDeadlock) {
    HWND mine = makeWindow(0);
    std::atomic<HWND> theirs{nullptr};
    std::atomic<int> depth{0};
    // Their window answers WM_USER by sending WM_USER + 1 back to mine, which answers 7.
    setHandler([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER) {
            // Counts each WM_USER reaching their window; the two sends below make it 2.
            ++depth;
            return SendMessageA(mine, WM_USER + 1, 0, 0) + 1;
        }
        if (message == WM_USER + 1)
            return 7;
        return DefWindowProcA(window, message, wParam, lParam);
    });
    WindowThread other([this] { return makeWindow(0); });
    theirs = other.window();
    auto reply = std::async(std::launch::async, [&] { return SendMessageA(theirs, WM_USER, 0, 0); });
    // This thread is busy sending as well while theirs sends back.
    EXPECT_EQ(SendMessageA(theirs, WM_USER, 0, 0), 8);
    // Their answer to the other sender needs this thread again: keep running sent messages.
    MSG msg;
    // PeekMessageA with PM_NOREMOVE runs pending sent messages, letting the async sender's WM_USER
    // + 1 reach mine; until then its reply stays blocked.
    while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_EQ(reply.get(), 8);
    EXPECT_EQ(depth.load(), 2);
}

TEST_F(SendMessages, TargetRunsSentMessagesWhileItselfSending) {
    // Thread A sends to B; B, inside that message, sends to A; A is blocked in its own send
    // and must run B's message meanwhile.
    HWND windowA = makeWindow(0);
    std::atomic<bool> aRan{false};
    setHandler([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER) // on B
            return SendMessageA(windowA, WM_USER + 1, 0, 0) * 10;
        if (message == WM_USER + 1) { // on A, while A waits for B
            aRan = true;
            return 4;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    });
    WindowThread threadB([this] { return makeWindow(0); });
    EXPECT_EQ(SendMessageA(threadB.window(), WM_USER, 0, 0), 40);
    EXPECT_TRUE(aRan.load());
}

TEST_F(SendMessages, SendToADestroyedWindowReturnsZero) {
    HWND window = makeWindow(0);
    setHandler([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 99; });
    DestroyWindow(window);
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(SendMessages, SendToAThreadThatEndsReturnsZero) {
    std::promise<HWND> made;
    std::promise<void> release;
    std::thread owner([&] {
        made.set_value(makeWindow(0));
        release.get_future().wait(); // never looks at its queue, then ends
    });
    HWND window = made.get_future().get();
    auto reply = std::async(std::launch::async, [&] { return SendMessageA(window, WM_USER, 0, 0); });
    // The timeout shows the send is blocked while the owning thread never pumps; only once that
    // thread ends does the send return 0.
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    owner.join();
    EXPECT_EQ(reply.get(), 0);
}

TEST_F(SendMessages, SendWakesATargetWaitingInGetMessage) {
    std::atomic<int> calls{0};
    setHandler([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER)
            return ++calls;
        return DefWindowProcA(window, message, wParam, lParam);
    });
    WindowThread owner([this] { return makeWindow(0); });
    // Each send must wake the loop idle in GetMessageA; the i-th reply is i, and ASSERT_EQ stops
    // at the first miss.
    for (int i = 1; i <= 100; ++i)
        ASSERT_EQ(SendMessageA(owner.window(), WM_USER, 0, 0), i);
}

} // namespace
