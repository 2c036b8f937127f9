// The two threads under load: the program's thread makes 100 000 marshalled calls while clicks
// are injected into its window and the scene moves on by itself on the window thread. Nothing
// may deadlock and no click may go missing from the queue.
#include "window_mode_fixture.h"

#include "scene/enable_flags.h"

#include <set>

namespace {

// A 3D node that counts how often it is drawn (on the window thread).
struct CountingNode : cNode {
    explicit CountingNode(std::atomic<int> &count) : cNode(1003), count(count) {}
    void draw() override { ++count; }
    std::atomic<int> &count;
};

} // namespace

TEST_F(WindowModeTest, MarshalledCallsInputAndMotionRunSideBySide) {
    constexpr int calls = 100000;
    constexpr int clicks = 400;
    cWind *made = swCreateWind("stress", 16, 16, 0, 0, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(made, nullptr);
    windows_.push_back(made);
    cScene *scene = swCreateScene(made);
    ASSERT_NE(scene, nullptr);
    snBox(nullptr, {-0.3f, -0.3f, -0.3f}, {0.3f, 0.3f, 0.3f}, VX_OUTSIDE);
    snEnable(nullptr, VX_ANIMATION); // every render asks for the next one
    std::atomic<int> renders{0};
    smAddNode(new CountingNode(renders));
    enableFlag(*scene, VX_MOUSENAV) = 0;
    swShowWind(made);

    std::atomic<int> taken{0};
    std::atomic<bool> stop{false};
    // At most a few clicks wait in the queue, so that its limit of 20 drops nothing.
    std::thread user([&] {
        for (int i = 0; i < clicks && !stop; ++i) {
            while (taken < 2 * i - 8 && !stop) {
                std::this_thread::yield();
            }
            click(made->hwnd, WM_LBUTTONDOWN, WM_LBUTTONUP, i % 16, i / 16);
        }
    });
    std::set<int> pressed;
    int released = 0;
    const auto takeAll = [&] {
        while (const DWORD *record = swGetEvent(0)) {
            if (record[0] == WM_LBUTTONDOWN) {
                pressed.insert(LOWORD(record[2]) + 16 * HIWORD(record[2]));
            } else if (record[0] == WM_LBUTTONUP) {
                ++released;
            }
            ++taken;
        }
    };
    cNode *box = nullptr;
    for (int call = 0; call < calls; call += 5) {
        box = snBox(nullptr, {0, 0, 0}, {0.1f, 0.1f, 0.1f}, VX_OUTSIDE); // 1 call: the insertion
        ASSERT_EQ(smInsertAfter(box, 1), 1);
        ASSERT_EQ(smDrawMode(call % 2 == 0 ? VX_FILL : VX_LINE), 1);
        smDelNode(box);
        swEventExists(WM_LBUTTONDOWN);
        if (call % 50 == 0) {
            takeAll();
        }
    }
    ASSERT_TRUE(waitUntil([&] {
        takeAll();
        return taken == 2 * clicks;
    })) << "taken "
        << taken;
    stop = true;
    user.join();
    EXPECT_EQ(static_cast<int>(pressed.size()), clicks);
    EXPECT_EQ(released, clicks);
    EXPECT_TRUE(windowThreadRunning());
    EXPECT_GT(renders.load(), 100) << "the scene kept moving";
    // The counting node goes with the scene, before the counter it counts into.
    swDeleteWind(made);
    windows_.clear();
}
