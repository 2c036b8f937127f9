// Building a scene's 3D list: smAddNode of 1 000 000 new nodes and one smClearScene that
// deletes them, against the least that costs: allocating the same nodes into a vector and
// deleting them. The ratio is what the list, its cursor and the selection names add per node.
//
// Figures: "ns/node" of each benchmark (the counter is per node), and "bytes/node", the heap
// a node holds while it is in the list, read from the allocator. The selection-name table adds
// one pointer per name on top; it keeps its high-water size, so it shows only in the first
// iteration.
#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "vxobj3d/visible/cgroup.h"

#include <Dizivava.h>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <vector>

namespace {

constexpr int nodeCount = 1000000;

struct BenchNode : cNode {
    BenchNode() : cNode(1003) {}
    void draw() override {}
};

size_t heapInUse() {
    return mallinfo2().uordblks;
}

void BM_AddNodesAndClear(benchmark::State &state) {
    cScene scene;
    scene.root2D = scene.group2D = new cGroup;
    scene.root3D = scene.group3D = new cGroup;
    CURRENT_SCENE = &scene;
    double bytesPerNode = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        for (int i = 0; i < nodeCount; ++i) {
            smAddNode(new BenchNode);
        }
        state.PauseTiming();
        bytesPerNode = static_cast<double>(heapInUse() - before) / nodeCount;
        state.ResumeTiming();
        smClearScene();
    }
    CURRENT_SCENE = nullptr;
    state.counters["ns/node"] =
        benchmark::Counter(static_cast<double>(nodeCount) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes/node"] = bytesPerNode;
}
BENCHMARK(BM_AddNodesAndClear)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AllocateNodesAndDelete(benchmark::State &state) {
    std::vector<cNode *> nodes;
    nodes.reserve(nodeCount);
    double bytesPerNode = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        for (int i = 0; i < nodeCount; ++i) {
            nodes.push_back(new BenchNode);
        }
        state.PauseTiming();
        bytesPerNode = static_cast<double>(heapInUse() - before) / nodeCount;
        state.ResumeTiming();
        for (cNode *node : nodes) {
            delete node;
        }
        nodes.clear();
    }
    state.counters["ns/node"] =
        benchmark::Counter(static_cast<double>(nodeCount) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes/node"] = bytesPerNode;
}
BENCHMARK(BM_AllocateNodesAndDelete)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("ratio: smAddNode+smClearScene/new+delete",
                                "BM_AddNodesAndClear / BM_AllocateNodesAndDelete");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
