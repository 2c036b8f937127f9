// The window mode's costs. A marshalled snBox from the program's thread against the same call in
// the embedded mode plus one bare cross-thread SendMessageA round trip to the window thread: the
// marshalling itself should add nothing beyond the round trip. And the latency from an injected
// drag step to its frame in a 10 000-box scene, against one render of that scene.
#include "scene_bench.h"

#include "interaction/input_state.h"
#include "scene/cnode.h"
#include "scene/current_scene.h"
#include "scene/window_mode.h"
#include "windowmode/cwind.h"

#include <host_test.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

cScene *embeddedScene = nullptr;
cScene *windowScene = nullptr;
cScene *crowdedScene = nullptr;
cWind *crowdedWindow = nullptr;
// The frames of the crowded scene, counted by its last node on the window thread.
std::mutex frameMutex;
std::condition_variable frameDrawn;
int crowdedFrames = 0;

struct FrameCounter : cNode {
    FrameCounter() : cNode(1003) {}
    void draw() override {
        {
            std::lock_guard<std::mutex> lock(frameMutex);
            ++crowdedFrames;
        }
        frameDrawn.notify_one();
    }
};

int framesSoFar() {
    std::lock_guard<std::mutex> lock(frameMutex);
    return crowdedFrames;
}

constexpr Vec3 corner = {-0.1f, -0.1f, -0.1f};
constexpr Vec3 opposite = {0.1f, 0.1f, 0.1f};

// Calls of the embedded mode: the flag off and the embedded scene current for the loop.
class EmbeddedCalls {
public:
    EmbeddedCalls() {
        windowModeFlag = 0;
        smCurrentScene(embeddedScene);
    }
    ~EmbeddedCalls() {
        smClearScene();
        smCurrentScene(windowScene);
        windowModeFlag = 1;
    }
};

void BM_MarshalledBox(benchmark::State &state) {
    smCurrentScene(windowScene);
    for (auto _ : state) {
        benchmark::DoNotOptimize(snBox(nullptr, corner, opposite, VX_OUTSIDE));
    }
    smClearScene();
}
BENCHMARK(BM_MarshalledBox)->UseRealTime();

void BM_EmbeddedBoxPlusRoundTrip(benchmark::State &state) {
    EmbeddedCalls embedded;
    for (auto _ : state) {
        benchmark::DoNotOptimize(snBox(nullptr, corner, opposite, VX_OUTSIDE));
        // A code without an operation: the window thread's default procedure answers it.
        benchmark::DoNotOptimize(SendMessageA(threadWindow, WM_USER + 106, 0, 0));
    }
}
BENCHMARK(BM_EmbeddedBoxPlusRoundTrip)->UseRealTime();

// One drag step injected into the window until the frame it causes is finished.
void BM_DragStepToFrame(benchmark::State &state) {
    smCurrentScene(crowdedScene);
    HWND window = crowdedWindow->hwnd;
    dzhostInjectMouse(window, WM_LBUTTONDOWN, 160, 120);
    int x = 160;
    const int framesBefore = framesSoFar();
    for (auto _ : state) {
        std::unique_lock<std::mutex> lock(frameMutex);
        const int before = crowdedFrames;
        x = x == 160 ? 164 : 160;
        dzhostInjectMouse(window, WM_MOUSEMOVE, x, 120);
        frameDrawn.wait(lock, [&] { return crowdedFrames != before; });
        lock.unlock();
        // The frame is drawn; a marshalled call returns once its render has swapped too.
        benchmark::DoNotOptimize(smGetHWND(crowdedScene));
    }
    state.counters["frames per step"] =
        static_cast<double>(framesSoFar() - framesBefore) / static_cast<double>(state.iterations());
    // A slow release: the model is not left spinning for the benchmarks that follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    dzhostInjectMouse(window, WM_LBUTTONUP, x, 120);
    while (leftDown != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    smStopMotion();
    smCurrentScene(windowScene);
}
BENCHMARK(BM_DragStepToFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrowdedRender(benchmark::State &state) {
    for (auto _ : state) {
        smRefreshScene(crowdedScene);
    }
}
BENCHMARK(BM_CrowdedRender)->Unit(benchmark::kMillisecond)->UseRealTime();

bool setUp() {
    embeddedScene = scene_bench::openScene("DzBenchEmbedded");
    if (embeddedScene == nullptr) {
        return false;
    }
    cWind *window = swCreateWind("bench", 320, 240, 0, 0, WS_OVERLAPPEDWINDOW);
    crowdedWindow = swCreateWind("crowded", 320, 240, 0, 0, WS_OVERLAPPEDWINDOW);
    windowScene = swCreateScene(window);
    crowdedScene = swCreateScene(crowdedWindow);
    if (windowScene == nullptr || crowdedScene == nullptr) {
        return false;
    }
    for (int i = 0; i < 10000; ++i) {
        const float x = -2.0f + 0.04f * (i % 100), y = -2.0f + 0.04f * (i / 100);
        snBox(nullptr, {x, y, 0.0f}, {x + 0.03f, y + 0.03f, 0.03f}, VX_OUTSIDE);
    }
    smAddNode(new FrameCounter);
    swShowWind(crowdedWindow);
    smCurrentScene(windowScene);
    return true;
}

} // namespace

int main(int argc, char **argv) {
    return scene_bench::run(
        argc, argv, setUp,
        {{"ratio: marshalled snBox/embedded snBox + round trip",
          "BM_MarshalledBox / BM_EmbeddedBoxPlusRoundTrip <= 1.2"},
         {"ratio: drag step to frame/one render", "BM_DragStepToFrame / BM_CrowdedRender"}});
}
