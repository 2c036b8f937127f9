// A host test with windows: one registered class whose procedure records every message
// (from any thread) and can be given a handler per test. Windows made through the fixture
// are destroyed and the thread's queue is emptied after each test.
#pragma once

#include "host_fixture.h"

#include <windows.h>

#include <functional>
#include <mutex>
#include <vector>

// One call of the class procedure, copied under the shared mutex.
struct RecordedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class WindowTest : public HostTest {
protected:
    using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
    static constexpr const char *kClassName = "HostTestWindow";

    void SetUp() override {
        HostTest::SetUp();
        WNDCLASSA windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = &WindowTest::procedure;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kClassName;
        // A repeat registration fails and its result is ignored; the class from the first test
        // stays in use.
        RegisterClassA(&windowClass); // once per process; later tests find it registered
        std::lock_guard<std::mutex> lock(mutex());
        // Records and handler are process-wide statics, so each test starts from none.
        records().clear();
        handler() = nullptr;
    }

    void TearDown() override {
        // Only windows made through makeWindow are destroyed; the test's handler is still set and
        // sees their destruction messages.
        for (HWND window : made_)
            if (IsWindow(window))
                DestroyWindow(window);
        MSG msg;
        // Removes, without dispatching, whatever is still queued, so nothing posted in one test is
        // recorded in the next.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        {
            std::lock_guard<std::mutex> lock(mutex());
            handler() = nullptr;
        }
        HostTest::TearDown();
    }

    HWND makeWindow(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, int width = 200, int height = 100,
                    HWND parent = nullptr, const char *title = "test") {
        // Every window opens at (10, 20) in its parent's or the screen's coordinates.
        HWND window = CreateWindowExA(0, kClassName, title, style, 10, 20, width, height, parent, nullptr,
                                      nullptr, nullptr);
        if (window)
            made_.push_back(window);
        return window;
    }

    void setHandler(Handler newHandler) {
        std::lock_guard<std::mutex> lock(mutex());
        // The procedure copies the handler before calling it, so replacing it here never destroys
        // one that is running.
        handler() = std::move(newHandler);
    }

    // The messages `window` received (all windows for null), in order, optionally only `only`.
    std::vector<UINT> received(HWND window = nullptr, std::vector<UINT> only = {}) {
        std::lock_guard<std::mutex> lock(mutex());
        std::vector<UINT> result;
        for (auto &record : records()) {
            if (window && record.window != window)
                continue;
            if (!only.empty() && std::find(only.begin(), only.end(), record.message) == only.end())
                continue;
            result.push_back(record.message);
        }
        return result;
    }

    std::vector<RecordedMessage> recorded() {
        std::lock_guard<std::mutex> lock(mutex());
        // A copy, so callers can walk it without the lock while other threads keep appending.
        return records();
    }

    // The messages recorded for `window` of one kind, with their parameters.
    std::vector<RecordedMessage> recordedOf(HWND window, UINT message) {
        std::vector<RecordedMessage> result;
        for (const RecordedMessage &record : recorded())
            if (record.window == window && record.message == message)
                result.push_back(record);
        return result;
    }

    void clearRecords() {
        std::lock_guard<std::mutex> lock(mutex());
        records().clear();
    }

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        Handler current;
        {
            // The lock covers only the recording and the copy; calling the handler or
            // DefWindowProcA outside it matters because they may send further messages that
            // re-enter this procedure on the same thread, and std::mutex is not recursive.
            std::lock_guard<std::mutex> lock(mutex());
            records().push_back(RecordedMessage{window, message, wParam, lParam});
            current = handler();
        }
        if (current)
            return current(window, message, wParam, lParam);
        return DefWindowProcA(window, message, wParam, lParam);
    }

private:
    // Function-local statics shared by every fixture instance and thread, made on first use.
    static std::mutex &mutex() {
        static std::mutex instance;
        return instance;
    }
    static std::vector<RecordedMessage> &records() {
        static std::vector<RecordedMessage> instance;
        return instance;
    }
    static Handler &handler() {
        static Handler instance;
        return instance;
    }

    // Per fixture instance, on the test's thread only.
    std::vector<HWND> made_;
};
