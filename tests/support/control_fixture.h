// Controls on a headless parent window: made by class name, clicked and typed on with injected
// input, and the notifications the parent received (WM_COMMAND, WM_HSCROLL) read back.
#pragma once

#include "window_fixture.h"

#include <host_test.h>

#include <utility>
#include <vector>

class ControlTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        parent_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 240, nullptr, "controls");
        ASSERT_NE(parent_, nullptr);
        pump();
    }

    HWND control(const char *className, const char *text, DWORD style, RECT rect, int id) {
        HWND made = CreateWindowExA(0, className, text, style | WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                                    rect.right - rect.left, rect.bottom - rect.top, parent_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        pump();
        return made;
    }

    static void pump() { dzhostPumpMessages(10000); }

    // Mouse input reaches the window under the pointer (or the capture) as it comes, so each
    // message runs before the next is given.
    void mouse(UINT message, int x, int y) {
        dzhostInjectMouse(parent_, message, x, y);
        pump();
    }
    // A click of the left button at client point (x, y) of `window`, pressed and let go there.
    void click(HWND window, int x, int y) {
        dzhostInjectMouse(window, WM_LBUTTONDOWN, x, y);
        pump();
        dzhostInjectMouse(window, WM_LBUTTONUP, x, y);
        pump();
    }
    // A key pressed and let go, going where the focus is.
    void tap(UINT key) {
        dzhostInjectKey(parent_, key, TRUE);
        dzhostInjectKey(parent_, key, FALSE);
        pump();
    }
    void type(const char *upperCaseText) {
        for (const char *c = upperCaseText; *c; ++c)
            tap(static_cast<UINT>(*c));
    }
    void withShift(UINT key) {
        dzhostInjectKey(parent_, VK_SHIFT, TRUE);
        tap(key);
        dzhostInjectKey(parent_, VK_SHIFT, FALSE);
        pump();
    }

    // (identifier, code) of each WM_COMMAND the window received, from `control` only when given.
    std::vector<std::pair<int, int>> commands(HWND window, HWND control = nullptr) {
        std::vector<std::pair<int, int>> result;
        for (const RecordedMessage &record : recorded())
            if (record.window == window && record.message == WM_COMMAND &&
                (!control || reinterpret_cast<HWND>(record.lParam) == control))
                result.emplace_back(LOWORD(record.wParam), HIWORD(record.wParam));
        return result;
    }
    // The codes of the notifications `control` sent, in order.
    std::vector<int> codesFrom(HWND control) {
        std::vector<int> codes;
        for (auto &command : commands(parent_, control))
            codes.push_back(command.second);
        return codes;
    }
    // LOWORD(wParam) of each WM_HSCROLL from `control`, and the position of each.
    std::vector<int> scrollCodes(HWND control, std::vector<int> *positions = nullptr) {
        std::vector<int> codes;
        for (const RecordedMessage &record : recorded())
            if (record.message == WM_HSCROLL && reinterpret_cast<HWND>(record.lParam) == control) {
                codes.push_back(LOWORD(record.wParam));
                if (positions)
                    positions->push_back(HIWORD(record.wParam));
            }
        return codes;
    }

    std::string text(HWND window) {
        char buffer[256];
        GetWindowTextA(window, buffer, sizeof buffer);
        return buffer;
    }

    HWND parent_ = nullptr;
};
