/*
 * Holds the window-mode state and its marshalling helpers. Calls reach the thread window through
 * SendMessageA, which waits for the window procedure's result, and smRotation's angle travels as
 * signed hundredths of a degree.
 */
#include "scene/window_mode.h"

#include <cmath>
#include <cstdint>
#include <limits>

BOOL windowModeFlag = 0;
HWND threadWindow = nullptr;

LRESULT sendToWindowThread(MessageCode code, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(threadWindow, code, wParam, lParam);
}

WPARAM rotationAngleParameter(float angle) {
    const double hundredths = std::trunc(static_cast<double>(angle * 100.0f));
    // Angles beyond the integer's range (or not a number) have no hundredths to send.
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    const int32_t value =
        hundredths >= lowest && hundredths <= highest ? static_cast<int32_t>(hundredths) : 0;
    return static_cast<WPARAM>(static_cast<intptr_t>(value));
}

float rotationAngleFromParameter(WPARAM parameter) {
    // Only the low 32 bits are read back, with their sign, so a parameter carrying -1234 gives
    // -12.34 degrees.
    return static_cast<float>(static_cast<int32_t>(parameter) * 0.01);
}
