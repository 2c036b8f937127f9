// A smoothly shaded 100 × 100 elevation grid (19 602 triangles, crease-angle smoothing) on a
// headless 320 × 240 window: frames that call the grid's display list against frames that
// rebuild it (the shade mode changes before every frame, so the smoothing runs every time).
//
// Ratio: list frame / rebuilding frame (goal ≤ 0.5: the list keeps the smoothing out of frames).
#include "scene_bench.h"

#include <cmath>

namespace {

constexpr int gridSide = 100;

cScene *benchScene = nullptr;

bool setUp() {
    benchScene = scene_bench::openScene("DizivavaMeshBench");
    if (benchScene == nullptr) {
        return false;
    }
    std::vector<float> heights;
    for (int j = 0; j < gridSide; ++j) {
        for (int i = 0; i < gridSide; ++i) {
            heights.push_back(0.3f * std::sin(i * 0.2f) * std::cos(j * 0.15f));
        }
    }
    snTranslate(nullptr, {-2, 0, -2});
    return snElevationGrid(nullptr, gridSide, gridSide, 0.04f, 0.04f, heights.data(), 45, 0, 0, nullptr, 0,
                           nullptr) != nullptr;
}

void BM_GridFromItsList(benchmark::State &state) {
    benchScene->shadeMode = VX_SMOOTH;
    for (auto _ : state) {
        benchScene->render();
    }
}
BENCHMARK(BM_GridFromItsList)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every frame rebuilds the list, alternately smooth (with the smoothing) and flat.
void BM_GridRebuiltEveryFrame(benchmark::State &state) {
    for (auto _ : state) {
        benchScene->shadeMode = benchScene->shadeMode == VX_SMOOTH ? VX_FLAT : VX_SMOOTH;
        benchScene->render();
    }
    benchScene->shadeMode = VX_SMOOTH;
}
BENCHMARK(BM_GridRebuiltEveryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    return scene_bench::run(argc, argv, setUp,
                            {{"ratio: grid list frame/rebuilding frame",
                              "BM_GridFromItsList / BM_GridRebuiltEveryFrame <= 0.5"}});
}
