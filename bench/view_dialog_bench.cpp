// Rendering a 640 × 480 scene of 1 000 boxes with its view dialog open and "Update" checked (every
// render formats and sets the dialog's fields, and the changed fields repaint), against the same
// renders with no dialog.
//
// Ratio: render with the view dialog / render alone (goal ≤ 1.10). Also the time of one refresh
// of the dialog by itself, in microseconds.
#include "interaction/view_dialog.h"
#include "scene_bench.h"

#include <host_test.h>

namespace {

cScene *&benchScene() {
    static cScene *scene = nullptr;
    return scene;
}

bool setUp() {
    cScene *scene = scene_bench::openScene("DizivavaViewDialogBench", nullptr, 640, 480);
    if (scene == nullptr) {
        return false;
    }
    for (int row = 0; row < 25; ++row) { // 40 × 25 boxes
        for (int column = 0; column < 40; ++column) {
            const float x = -2.0f + 4.0f * column / 39, y = -1.5f + 3.0f * row / 24, half = 0.03f;
            snBox(nullptr, {x - half, y - half, -half}, {x + half, y + half, half}, VX_OUTSIDE);
        }
    }
    // The camera turns a little every frame, so the dialog's fields change on every render.
    scene->autoRotate = 1;
    scene->rotAngle = 0.5f;
    scene->rotAxis[1] = 1.0f;
    benchScene() = scene;
    return true;
}

// One frame and the paints it leaves.
void frame() {
    benchScene()->render();
    dzhostPumpMessages(1000);
}

void BM_RenderAlone(benchmark::State &state) {
    for (auto _ : state) {
        frame();
    }
}
BENCHMARK(BM_RenderAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opens the scene's view dialog and lets it settle; false (the benchmark skipped) when it did not open.
bool openedViewDialog(cScene &scene, benchmark::State &state) {
    openViewDialog(scene);
    if (!IsWindow(scene.viewDialog)) {
        state.SkipWithError("no view dialog");
        return false;
    }
    dzhostPumpMessages(100000);
    return true;
}

void BM_RenderWithViewDialog(benchmark::State &state) {
    cScene &scene = *benchScene();
    if (!openedViewDialog(scene, state))
        return;
    for (auto _ : state) {
        frame();
    }
    DestroyWindow(scene.viewDialog);
    dzhostPumpMessages(100000);
}
BENCHMARK(BM_RenderWithViewDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The dialog's own share of a frame: one refresh of its fields and their repaint.
void BM_ViewDialogRefresh(benchmark::State &state) {
    cScene &scene = *benchScene();
    if (!openedViewDialog(scene, state))
        return;
    for (auto _ : state) {
        scene.eyePos[0] = scene.eyePos[0] == 0.0f ? 1.0f : 0.0f; // a field changes every time
        refreshViewDialog(scene.viewDialog);
        dzhostPumpMessages(1000);
    }
    DestroyWindow(scene.viewDialog);
    dzhostPumpMessages(100000);
}
BENCHMARK(BM_ViewDialogRefresh)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    return scene_bench::run(argc, argv, setUp,
                            {{"ratio: render with view dialog/render alone",
                              "BM_RenderWithViewDialog / BM_RenderAlone <= 1.10"}});
}
