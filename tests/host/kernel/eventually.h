// Waiting in tests for something another thread or process does: poll until it holds or a
// generous deadline passes. The deadline only stops a broken build from hanging; a passing run
// never comes near it.
#pragma once

#include <chrono>
#include <thread>

template <class Condition> bool eventually(Condition condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
