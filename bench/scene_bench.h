// What the scene benchmarks share: a headless 320 × 240 window with a scene on it, and a main
// that runs the benchmarks in a host root of their own (the settings file goes there).
#pragma once

#include "scene/cscene.h"

#include <Dizivava.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace scene_bench {

inline LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// A visible window of the class `className`, 320 × 240 unless another size is given, with a
// scene "bench" on it; null when either cannot be made.
inline cScene *openScene(const char *className, HWND *window = nullptr, int width = 320, int height = 240) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    HWND made = CreateWindowExA(0, className, "bench", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                                nullptr, nullptr, nullptr);
    if (window)
        *window = made;
    return made ? seOnCreate(made, "bench") : nullptr;
}

// Runs the registered benchmarks headless in a temporary host root, after `setUp` has built the
// scene; `ratios` are the (label, definition) pairs scripts/run-benchmarks reports.
inline int run(int argc, char **argv, bool (*setUp)(),
               const std::vector<std::pair<const char *, const char *>> &ratios) {
    char root[] = "/tmp/dz-scene-bench-XXXXXX";
    if (mkdtemp(root) == nullptr)
        return 1;
    setenv("DZ_DISPLAY", "headless", 1);
    setenv("DZ_HOST_ROOT", root, 1);
    benchmark::Initialize(&argc, argv);
    int status = 1;
    if (setUp()) {
        for (const auto &ratio : ratios)
            benchmark::AddCustomContext(ratio.first, ratio.second);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        status = 0;
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return status;
}

} // namespace scene_bench
