// A cross-thread SendMessageA round trip against the least a round trip between two threads
// costs: a plain mutex and condition-variable ping-pong.
//
// SendMessageA to a window of another thread queues the message for that thread, wakes it,
// and blocks until the window procedure has run there and its result has come back. A
// straightforward implementation does that with one mutex and a condition variable per side;
// the ping-pong below is exactly that discipline without a window system around it, so the
// ratio between the two is what the host's queues, handle checks and dispatch cost on top.
// Both measure wall time: the caller's processor time says nothing about a wait.
#include "host_test.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

namespace {

// ---- SendMessageA ------------------------------------------------------------------------------

const char kClassName[] = "DzBenchSendMessage";

LRESULT CALLBACK echoProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_USER:
        return static_cast<LRESULT>(wParam + 1);
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool registerEchoClass() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = echoProcedure;
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
}

// A thread that owns one window running echoProcedure, in a GetMessageA loop until the window
// is closed.
class WindowThread {
public:
    WindowThread() {
        std::promise<HWND> created;
        std::future<HWND> window = created.get_future();
        thread_ = std::thread([&created] {
            HWND window = CreateWindowExA(0, kClassName, "echo", WS_OVERLAPPED, 0, 0, 64, 64, nullptr,
                                          nullptr, nullptr, nullptr);
            created.set_value(window);
            if (window == nullptr) {
                return;
            }
            MSG message;
            while (GetMessageA(&message, nullptr, 0, 0) > 0) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        });
        window_ = window.get();
    }
    ~WindowThread() {
        if (window_ != nullptr) {
            PostMessageA(window_, WM_CLOSE, 0, 0);
        }
        thread_.join();
    }
    HWND window() const { return window_; }

private:
    std::thread thread_;
    HWND window_ = nullptr;
};

void BM_SendMessageRoundTrip(benchmark::State &state) {
    static const bool registered = registerEchoClass();
    if (!registered) {
        state.SkipWithError("RegisterClassA failed");
        return;
    }
    WindowThread owner;
    if (owner.window() == nullptr) {
        state.SkipWithError("CreateWindowExA failed");
        return;
    }
    WPARAM i = 0;
    for (auto _ : state) {
        const LRESULT result = SendMessageA(owner.window(), WM_USER, i, 0);
        if (result != static_cast<LRESULT>(i + 1)) {
            state.SkipWithError("SendMessageA returned a wrong result");
            break;
        }
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendMessageRoundTrip)->UseRealTime();

// ---- the baseline: a condition-variable ping-pong ----------------------------------------------

// One request slot and one reply slot under one mutex, a condition variable for each direction:
// the caller posts a request and waits for the reply, the other thread waits for a request,
// answers request + 1 and signals back. Notification happens after unlocking, as a careful
// implementation of a message queue would do it.
class PingPong {
public:
    PingPong() : thread_([this] { serve(); }) {}
    ~PingPong() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        requestReady_.notify_one();
        thread_.join();
    }

    uintptr_t roundTrip(uintptr_t value) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            request_ = value;
            hasRequest_ = true;
        }
        requestReady_.notify_one();
        std::unique_lock<std::mutex> lock(mutex_);
        replyReady_.wait(lock, [this] { return hasReply_; });
        hasReply_ = false;
        return reply_;
    }

private:
    void serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            requestReady_.wait(lock, [this] { return hasRequest_ || stopping_; });
            if (stopping_) {
                return;
            }
            hasRequest_ = false;
            const uintptr_t value = request_;
            lock.unlock();
            const uintptr_t answer = value + 1;
            lock.lock();
            reply_ = answer;
            hasReply_ = true;
            lock.unlock();
            replyReady_.notify_one();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable requestReady_;
    std::condition_variable replyReady_;
    uintptr_t request_ = 0;
    uintptr_t reply_ = 0;
    bool hasRequest_ = false;
    bool hasReply_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

void BM_ConditionVariablePingPong(benchmark::State &state) {
    PingPong pingPong;
    uintptr_t i = 0;
    for (auto _ : state) {
        if (pingPong.roundTrip(i) != i + 1) {
            state.SkipWithError("the ping-pong returned a wrong result");
            break;
        }
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConditionVariablePingPong)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // Message passing is measured, not a display: no window is ever shown.
    setenv("DZ_DISPLAY", "headless", 1);
    benchmark::AddCustomContext("ratio: SendMessage/ping-pong",
                                "BM_SendMessageRoundTrip / BM_ConditionVariablePingPong <= 2.0");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
