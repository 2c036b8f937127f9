// The call frame of the exports: the window mode's marshalled messages (with a stand-in for the
// library's window thread), the create-or-modify frame of node functions, and the guard that
// ends the process on a fault.
#include "scene_fixture.h"

#include "scene/event_frame.h"
#include "scene/message_codes.h"
#include "scene/node_frame.h"
#include "scene/window_mode.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

// A node class as the frame expects one: a type number, and one set operation that the
// constructor and the change-in-place path share.
struct MarkerNode : cNode {
    // The frame compares a given node's type with this number; the test below shows that a node of
    // another class is refused with nullptr and left unchanged.
    static constexpr int typeNumber = 2011;
    // Construction goes through set, so a new node gets the same checks as a change in place; a
    // negative value throws from here, which the death test uses to reach the guard.
    explicit MarkerNode(float value) : cNode(typeNumber) { set(value); }
    void set(float newValue) {
        // The throw comes before the assignment, so a refused value leaves the old value in place.
        if (newValue < 0) {
            throw std::runtime_error("negative marker");
        }
        value = newValue;
    }
    // Drawing does nothing: these nodes are only inspected through their fields, never rendered.
    void draw() override {}
    float value = 0;
};

struct Marker2DNode : cNode {
    static constexpr int typeNumber = 4006;
    // Unlike MarkerNode, set accepts any value, so this constructor never throws.
    explicit Marker2DNode(int x) : cNode(typeNumber) { set(x); }
    void set(int newX) { x = newX; }
    void draw() override {}
    int x = 0;
};

// The name passed to createOrModify is the one the guard prints, as in "Unhandled exception in:
// snMarker".
cNode *snMarker(cNode *Node, float value) {
    return createOrModify<MarkerNode>("snMarker", Node, value);
}
cNode *snMarker2D(cNode *Node, int x) {
    return createOrModify<Marker2DNode>("snMarker2D", Node, x);
}

// What the stand-in window thread received.
struct Received {
    // Filled for every recorded message; the fields after lParam stay zero unless the code's case
    // below sets them.
    UINT code;
    WPARAM wParam;
    LPARAM lParam;
    // Only msgRotation fills this, by decoding the hundredths carried in wParam.
    float rotationAngle;
    // Copied out of the three floats lParam points to, because the caller's array lives only until
    // the send returns.
    float axis[3];
    // Only msgBackground fills this, from the three floats wParam points to.
    float colour[3];
    FontEXTInfo record; // the outline-font record as the window thread found it
};

std::vector<Received> &marshalled() {
    static std::vector<Received> messages;
    return messages;
}

// The stand-in's window procedure: it records every marshalled call and carries out the few
// operations these tests need, on the window thread, as the library's dispatcher will.
LRESULT CALLBACK standInProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages outside the library's range, such as those sent while CreateWindowExA builds the
    // window, get default handling and are not recorded.
    if (message < WM_USER || message > msgEventExists) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    // Angle, axis, colour and font record start zeroed so a comparison never sees leftovers from
    // another code.
    Received record{message, wParam, lParam, 0, {}, {}, {}};
    LRESULT result = 0;
    switch (message) {
    // The insertion really happens here, on the window thread, into the current scene's 3D list;
    // the 1 returned is what smAddNode hands back.
    case msgAddNode:
        CURRENT_SCENE->group3D->add(reinterpret_cast<cNode *>(wParam));
        result = 1;
        break;
    case msgRotation: {
        record.rotationAngle = rotationAngleFromParameter(wParam);
        // Read through the caller's pointer while the sender is still waiting, so the array is
        // still valid.
        const float *axis = reinterpret_cast<const float *>(lParam);
        std::copy(axis, axis + 3, record.axis);
        result = 1;
        break;
    }
    case msgBackground: {
        const float *colour = reinterpret_cast<const float *>(wParam);
        std::copy(colour, colour + 3, record.colour);
        result = 1;
        break;
    }
    // A fixed answer, so the test can tell that smCreateFontBMP returns the window thread's
    // result.
    case msgCreateFontBMP:
        result = 4242;
        break;
    case msgCreateFontEXT:
        // The record is copied before it is changed, so the test sees the extrusion and format as
        // they were sent.
        record.record = *reinterpret_cast<const FontEXTInfo *>(lParam);
        // Written back through the caller's own record; the caller then finds 1512 in the listBase
        // of the record it got back.
        reinterpret_cast<FontEXTInfo *>(lParam)->listBase = 1512;
        result = 1;
        break;
    case msgDIBfromScene:
        // Returned as a handle value, which smDIBfromScene passes on unchanged.
        result = 0x5000;
        break;
    case msgGetHWND:
        // Reads the window of the scene whose pointer wParam carries, which proves the scene
        // argument itself travelled.
        result = reinterpret_cast<LRESULT>(reinterpret_cast<cScene *>(wParam)->window);
        break;
    // Other codes are only recorded and answer 0, which is what smStopMotion and smResetPos return
    // in the tests.
    default:
        break;
    }
    marshalled().push_back(record);
    return result;
}

class CallFramesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Cleared each test so the message indices checked below start at 0.
        marshalled().clear();
        scene_ = &detachedScene();
    }
    void TearDown() override {
        // Stopped before the base teardown, so window mode is off and the thread joined before the
        // scene is torn down.
        stopStandIn();
        SceneTest::TearDown();
    }

    // The library's window thread, stood in for: a thread with a hidden window and a message
    // loop; the window mode is on while it runs.
    void startStandIn() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = standInProcedure;
        windowClass.lpszClassName = "StandInThreadWindow";
        RegisterClassA(&windowClass);
        // The window is created on the new thread so that thread's loop dispatches its messages;
        // the promise hands its handle back.
        std::promise<HWND> ready;
        // ready is a local captured by reference; the get below waits for set_value, and the
        // thread does not touch ready after that.
        standIn_ = std::thread([this, &ready] {
            HWND window = CreateWindowExA(0, "StandInThreadWindow", "", 0, 0, 0, 1, 1, nullptr, nullptr,
                                          nullptr, nullptr);
            ready.set_value(window);
            MSG message;
            // GetMessageA returns 0 on WM_QUIT and -1 on an error; either ends the loop.
            while (GetMessageA(&message, nullptr, 0, 0) > 0) {
                DispatchMessageA(&message);
            }
            // A window can only be destroyed by the thread that created it, so this happens inside
            // the thread.
            DestroyWindow(window);
        });
        // Blocks until the window exists, so threadWindow is valid before window mode is switched
        // on.
        threadWindow = ready.get_future().get();
        // The thread id is what PostThreadMessageA in stopStandIn needs.
        standInThread_ = GetWindowThreadProcessId(threadWindow, nullptr);
        // Set last, so no export is routed to the thread before its window is ready.
        windowModeFlag = 1;
    }
    void stopStandIn() {
        // Turned off first, so no further call is sent to a thread that is about to quit.
        windowModeFlag = 0;
        if (standIn_.joinable()) {
            // WM_QUIT in the thread's queue makes GetMessageA return 0 and the loop end.
            PostThreadMessageA(standInThread_, WM_QUIT, 0, 0);
            standIn_.join();
        }
        threadWindow = nullptr;
    }

    cScene *scene_ = nullptr;
    std::thread standIn_;
    DWORD standInThread_ = 0;
};

TEST_F(CallFramesTest, InTheWindowModeAnInsertionIsDoneByTheWindowThreadBeforeTheCallReturns) {
    startStandIn();
    cNode *node = new RecordingNode(1003, 'a');
    EXPECT_EQ(smAddNode(node), 1);
    ASSERT_EQ(marshalled().size(), 1u);
    EXPECT_EQ(marshalled()[0].code, 0x401u);
    EXPECT_EQ(marshalled()[0].wParam, reinterpret_cast<WPARAM>(node));
    EXPECT_EQ(marshalled()[0].lParam, 0);
    EXPECT_EQ(scene_->root3D->first, node);
}

TEST_F(CallFramesTest, TheMarshalledCallsSendTheirCodesAndParameters) {
    startStandIn();
    cNode *node = reinterpret_cast<cNode *>(0x1234);
    smAddNode2D(node);
    smInsertAfter(node, 1);
    smInsertAfter2D(node, 0);
    smDelNode(node);
    smDelNode2D(node);
    smClearScene();
    smClearScene2D();
    // The list id travels as wParam of smUseDisplayList, the last expected entry.
    scene_->listId = 7;
    smUseDisplayList();
    // In call order; smInsertAfter's second argument is the only one carried in lParam.
    const std::vector<std::tuple<UINT, WPARAM, LPARAM>> expected = {
        {0x400, 0x1234, 0}, {0x405, 0x1234, 1}, {0x404, 0x1234, 0}, {0x403, 0x1234, 0},
        {0x402, 0x1234, 0}, {0x4CF, 0, 0},      {0x4CE, 0, 0},      {0x4C8, 7, 0}};
    ASSERT_EQ(marshalled().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(marshalled()[i].code, std::get<0>(expected[i]));
        EXPECT_EQ(marshalled()[i].wParam, std::get<1>(expected[i]));
        EXPECT_EQ(marshalled()[i].lParam, std::get<2>(expected[i]));
    }
    EXPECT_EQ(scene_->root3D->first, nullptr) << "nothing happened on the caller's thread";
}

// The font, background and snapshot calls: the colour travels as a block of three floats, the
// outline-font record is allocated on the caller's thread and travels in lParam, and each export
// returns what the window thread returned (the record itself for the outline font).
TEST_F(CallFramesTest, TheFontBackgroundAndSnapshotCallsSendTheirCodes) {
    startStandIn();
    HFONT font = reinterpret_cast<HFONT>(0x4321);
    EXPECT_EQ(smBackground(0.25f, 0.5f, 1.5f), 1);
    EXPECT_EQ(smCreateFontBMP(font), 4242u);
    // The export allocates the record; the test frees it with std::free at the end.
    FontEXTInfo *record = smCreateFontEXT(font, 0.3f, VX_FONT_LINES);
    EXPECT_EQ(smDIBfromScene(), reinterpret_cast<HGLOBAL>(0x5000));
    EXPECT_EQ(smStopMotion(), 0) << "what the stand-in answered";
    EXPECT_EQ(smResetPos(), 0);
    const std::vector<std::tuple<UINT, WPARAM>> expected = {{0x469, 0}, {0x4C9, 0x4321}, {0x4CA, 0x4321},
                                                            {0x4DC, 0}, {0x4CD, 0},      {0x4CC, 0}};
    ASSERT_EQ(marshalled().size(), expected.size());
    // Entry 0 is skipped here because its wParam is a pointer to the colour; it is checked below
    // through the copied floats.
    for (size_t i = 1; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(marshalled()[i].code, std::get<0>(expected[i]));
        EXPECT_EQ(marshalled()[i].wParam, std::get<1>(expected[i]));
    }
    EXPECT_EQ(marshalled()[0].code, 0x469u);
    EXPECT_EQ(marshalled()[0].lParam, 0);
    EXPECT_EQ(marshalled()[0].colour[0], 0.25f);
    EXPECT_EQ(marshalled()[0].colour[1], 0.5f);
    // 1.5 arrives as it was sent: nothing on the way clamps the colour to 0..1.
    EXPECT_EQ(marshalled()[0].colour[2], 1.5f);
    ASSERT_NE(record, nullptr);
    // The record goes by address, so both threads work on the same memory.
    EXPECT_EQ(marshalled()[2].lParam, reinterpret_cast<LPARAM>(record));
    EXPECT_EQ(marshalled()[2].record.extrusion, 0.3f) << "filled in before it was sent";
    EXPECT_EQ(marshalled()[2].record.format, VX_FONT_LINES);
    EXPECT_EQ(record->listBase, 1512u);
    EXPECT_EQ(scene_->backColor[2], 0.0f) << "nothing happened on the caller's thread";
    std::free(record);
}

TEST_F(CallFramesTest, TheRotationAngleTravelsInHundredthsOfADegree) {
    startStandIn();
    const struct {
        float angle;
        float arrives;
    } cases[] = {{-12.345f, -12.34f}, {7.009f, 7.00f}, {90.0f, 90.0f}, {0.004f, 0.0f}};
    for (const auto &c : cases) {
        const float axis[3] = {0.0f, 1.0f, 0.5f};
        // The axis array lives on this loop's stack; the send has finished before the next
        // iteration overwrites it.
        sendToWindowThread(msgRotation, rotationAngleParameter(c.angle), reinterpret_cast<LPARAM>(axis));
        ASSERT_FALSE(marshalled().empty());
        EXPECT_FLOAT_EQ(marshalled().back().rotationAngle, c.arrives) << c.angle;
        EXPECT_EQ(marshalled().back().code, 0x4D5u);
        EXPECT_EQ(marshalled().back().axis[1], 1.0f);
        EXPECT_EQ(marshalled().back().axis[2], 0.5f);
    }
    // 1e30 has no representable number of hundredths, and the round trip yields 0.
    EXPECT_EQ(rotationAngleFromParameter(rotationAngleParameter(1e30f)), 0.0f) << "no hundredths to send";
}

TEST_F(CallFramesTest, InTheWindowModeTheSceneArgumentIsTheOneRead) {
    cScene other;
    other.window = reinterpret_cast<HWND>(0x5678);
    scene_->window = reinterpret_cast<HWND>(0x1111);
    // Called directly, the argument is ignored and the current scene's window is returned.
    EXPECT_EQ(smGetHWND(&other), scene_->window) << "direct: the current scene";
    startStandIn();
    EXPECT_EQ(smGetHWND(&other), other.window);
    EXPECT_EQ(marshalled().back().code, 0x46Du);
}

TEST_F(CallFramesTest, ANodeFunctionCreatesChangesInPlaceOrRefusesAnotherClass) {
    cNode *first = snMarker(nullptr, 1.5f);
    ASSERT_NE(first, nullptr);
    cNode *second = snMarker(nullptr, 2.5f);
    // New nodes are appended to the 3D list in creation order.
    EXPECT_EQ(childrenOf(*scene_->root3D), (std::vector<cNode *>{first, second}));

    EXPECT_EQ(snMarker(first, 9.0f), first);
    EXPECT_EQ(static_cast<MarkerNode *>(first)->value, 9.0f);
    EXPECT_EQ(childrenOf(*scene_->root3D), (std::vector<cNode *>{first, second})) << "it stays in place";

    cNode *point = snMarker2D(nullptr, 4);
    EXPECT_EQ(scene_->root2D->first, point) << "2D classes go to the 2D list";
    // Changing a 2D node with the 3D function, or the reverse, returns nullptr; the checks after
    // it show neither node changed.
    EXPECT_EQ(snMarker(point, 3.0f), nullptr);
    EXPECT_EQ(snMarker2D(first, 5), nullptr);
    EXPECT_EQ(static_cast<Marker2DNode *>(point)->x, 4);
    EXPECT_EQ(static_cast<MarkerNode *>(first)->value, 9.0f);
}

TEST_F(CallFramesTest, ChangingANodeInPlaceRunsOnTheCallersThreadAlsoInTheWindowMode) {
    cNode *marker = snMarker(nullptr, 1.0f);
    startStandIn();
    EXPECT_EQ(snMarker(marker, 2.0f), marker);
    // Nothing is marshalled: a change in place runs on the caller's thread even while window mode
    // is on.
    EXPECT_TRUE(marshalled().empty());
    EXPECT_EQ(static_cast<MarkerNode *>(marker)->value, 2.0f);
}

// Event handlers as the frame makes them: one that reports a window without a scene, and one
// that stays silent.
int seOnProbe(HWND hWnd) {
    // With WithoutScene::report a window without a scene shows an error box; the lambda's result
    // is the handler's result.
    return eventFrame("seOnProbe", hWnd, WithoutScene::report,
                      [](cScene &scene) { return scene.pickvolume; });
}
int seOnQuietProbe(HWND hWnd) {
    // With WithoutScene::silent the same case shows no box.
    return eventFrame("seOnQuietProbe", hWnd, WithoutScene::silent, [](cScene &) { return 0; });
}

TEST_F(CallFramesTest, AnEventHandlerActsOnTheSceneOfItsWindowAndMakesItActive) {
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    scene->pickvolume = 7;
    // Cleared first, so the check below sees the handler make the window's scene active.
    ActiveScene = nullptr;
    EXPECT_EQ(seOnProbe(scene->window), 7);
    EXPECT_EQ(ActiveScene, scene);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CallFramesTest, AnEventHandlerWithoutASceneReturnsOneAndLeavesNoActiveScene) {
    HWND bare = makeWindow();
    // Set first, so the check below sees the handler clear it.
    ActiveScene = scene_;
    EXPECT_EQ(seOnQuietProbe(bare), 1);
    EXPECT_EQ(ActiveScene, nullptr);
    EXPECT_TRUE(boxes().empty());

    ActiveScene = scene_;
    EXPECT_EQ(seOnProbe(bare), 1);
    EXPECT_EQ(ActiveScene, nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "No active scene found in seOnProbe!");
    EXPECT_EQ(boxes()[0].caption, "Dizivava Error Message");
    EXPECT_EQ(boxes()[0].style, static_cast<UINT>(MB_SETFOREGROUND));
}

using GuardDeathTest = CallFramesTest;

TEST_F(GuardDeathTest, ACallWithoutACurrentSceneEndsTheProcessWithTheGuardsMessage) {
    dzhostSetResponder(nullptr); // the headless display prints boxes on stderr
    // No current scene, so the export faults; the guard prints its message and ends the process
    // with code 1.
    CURRENT_SCENE = nullptr;
    EXPECT_EXIT(smAddNode(new RecordingNode(1003, 'a')), testing::ExitedWithCode(1),
                "^Dizivava Error Message: Unhandled exception in: smAddNode\n");
    // No ^ here, so the message may appear anywhere in the output.
    EXPECT_EXIT(snGroup(), testing::ExitedWithCode(1), "Unhandled exception in: snGroup\n");
}

TEST_F(GuardDeathTest, ABadPointerFaultEndsTheProcessWithTheGuardsMessage) {
    dzhostSetResponder(nullptr);
    cNode *bad = reinterpret_cast<cNode *>(0x10);
    // A null 3D list cursor makes the insertion read through the bad node.
    EXPECT_EXIT(smAddNode(bad), testing::ExitedWithCode(1),
                "^Dizivava Error Message: Unhandled exception in: smAddNode\n");
    // After a real node is added, the list cursor is no longer null.
    smAddNode(new RecordingNode(1003, 'a'));
    // smInsertAfter accepts the bad node as the cursor; the fault comes in the next smAddNode,
    // which the message names.
    EXPECT_EXIT(smInsertAfter(bad, 0); smAddNode(new RecordingNode(1003, 'b')), testing::ExitedWithCode(1),
                                       "Unhandled exception in: smAddNode\n");
}

TEST_F(GuardDeathTest, AnExceptionInANodeFunctionEndsTheProcessWithItsGuardName) {
    dzhostSetResponder(nullptr);
    // The negative value makes the constructor throw, and the guard reports it under snMarker.
    EXPECT_EXIT(snMarker(nullptr, -1.0f), testing::ExitedWithCode(1),
                "^Dizivava Error Message: Unhandled exception in: snMarker\n");
}

} // namespace
