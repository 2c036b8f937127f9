// The user's input as a console program reads it: the queue of the current scene, and the wait
// for a key, a button or a drag.
#include "window_mode_fixture.h"

#include "interaction/input_state.h"
#include "scene/enable_flags.h"

#include <Dizivava.h>

class EventQueueTest : public WindowModeTest {
protected:
    void SetUp() override {
        WindowModeTest::SetUp();
        scene_ = shownScene(made_);
        ASSERT_NE(scene_, nullptr);
        hwnd_ = made_->hwnd;
    }

    // Waits until the window thread has queued `count` records.
    bool queued(int count) {
        return waitUntil([&] { return scene_->events.count == count; });
    }

    cWind *made_ = nullptr;
    cScene *scene_ = nullptr;
    HWND hwnd_ = nullptr;
};

// 25 clicks leave the 20 newest records, taken newest first; WM_CLEAR empties the queue.
TEST_F(EventQueueTest, TheQueueKeepsTheNewestAndGivesThemNewestFirst) {
    EXPECT_EQ(swEventExists(0), 0);
    EXPECT_EQ(swGetEvent(0), nullptr);
    for (int i = 0; i < 25; ++i) {
        click(hwnd_, WM_LBUTTONDOWN, WM_LBUTTONUP, i, 7);
    }
    ASSERT_TRUE(waitUntil([&] {
        return scene_->events.count == 20 && scene_->events.head->message == WM_LBUTTONUP &&
               LOWORD(scene_->events.head->lParam) == 24;
    }));
    EXPECT_EQ(swEventExists(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(swEventExists(WM_RBUTTONDOWN), 0);
    const DWORD *taken = swGetEvent(WM_LBUTTONDOWN);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken[0], static_cast<DWORD>(WM_LBUTTONDOWN));
    EXPECT_EQ(taken[2], static_cast<DWORD>(MAKELPARAM(24, 7))) << "the last click first";
    EXPECT_EQ(LOWORD(swGetEvent(WM_LBUTTONDOWN)[2]), 23);
    taken = swGetEvent(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken[0], static_cast<DWORD>(WM_LBUTTONUP));
    EXPECT_EQ(LOWORD(taken[2]), 24);
    EXPECT_EQ(swGetEvent(WM_CLEAR), nullptr);
    EXPECT_EQ(swEventExists(0), 0);
    EXPECT_EQ(scene_->events.count, 0);
}

// A right double click goes to the default procedure: it is not a right press.
TEST_F(EventQueueTest, ARightDoubleClickIsNotARightPress) {
    dzhostInjectMouse(hwnd_, WM_RBUTTONDBLCLK, 5, 5);
    click(hwnd_, WM_LBUTTONDOWN, WM_LBUTTONUP, 1, 1);
    ASSERT_TRUE(queued(2));
    EXPECT_EQ(swEventExists(WM_RBUTTONDOWN), 0);
}

TEST_F(EventQueueTest, AWaitForAnyKeyEndsWithTheCharacterOfTheKey) {
    const EventRecord record = waitWhile(waitForKeys, 0, [&] { type(hwnd_, 'A'); });
    EXPECT_EQ(record.character, 0x61);
    EXPECT_EQ(record.key, 0x41u);
    EXPECT_EQ(record.scene, scene_);
    EXPECT_EQ(record.picked, nullptr);
}

// A key without a character ends the wait at the next message after its press.
TEST_F(EventQueueTest, AWaitEndsOnAKeyWithoutACharacter) {
    eventRecord.character = 'x';
    const EventRecord record = waitWhile(waitForKeys, 0, [&] { type(hwnd_, VK_LEFT); });
    EXPECT_EQ(record.character, 0);
    EXPECT_EQ(record.key, 0x25u);
    EXPECT_EQ(record.scene, scene_);
}

TEST_F(EventQueueTest, AWaitForOneKeyIgnoresTheOthers) {
    int given = 0;
    const EventRecord record =
        waitWhile(waitForKeys, 0x41, [&] { type(hwnd_, ++given < 5 ? VK_LEFT : 'A'); });
    EXPECT_EQ(record.key, 0x41u);
    EXPECT_EQ(record.character, 0x61);
    EXPECT_GE(given, 5);
}

// With Ctrl or Shift held a key is not recorded and a key without a character ends nothing; a
// character ends the wait and lets go of both modifiers.
TEST_F(EventQueueTest, CtrlAndShiftHeldKeepTheKeyAndAKeyWithoutCharacterWaits) {
    for (const UINT modifier : {VK_SHIFT, VK_CONTROL}) {
        eventRecord.key = 0;
        dzhostInjectKey(hwnd_, modifier, TRUE);
        int given = 0;
        const EventRecord record =
            waitWhile(waitForKeys, 0, [&] { type(hwnd_, ++given < 4 ? VK_LEFT : 'B'); });
        EXPECT_GE(given, 4) << "a key without a character ended the wait, modifier " << modifier;
        EXPECT_NE(record.character, 0);
        EXPECT_EQ(record.key, 0u) << "no key recorded while a modifier is held, modifier " << modifier;
        EXPECT_EQ(ctrlDown, 0);
        EXPECT_EQ(shiftDown, 0);
        dzhostInjectKey(hwnd_, modifier, FALSE);
        settle();
    }
}

// A key press records its key and scene only for a waiting program.
TEST_F(EventQueueTest, AKeyWithoutAWaitingProgramIsNotRecorded) {
    type(hwnd_, 'A');
    settle();
    EXPECT_EQ(eventRecord.key, 0u);
    EXPECT_EQ(eventRecord.scene, nullptr);
    EXPECT_EQ(swEventExists(WM_CHAR), 1) << "but queued";
}

TEST_F(EventQueueTest, AWaitForButtonsEndsOnARightPressWithoutPick) {
    eventRecord.hits = 3;
    const EventRecord record =
        waitWhile(waitForButtons, 0, [&] { click(hwnd_, WM_RBUTTONDOWN, WM_RBUTTONUP, 12, 34); });
    EXPECT_EQ(record.button, 3);
    EXPECT_EQ(record.x, 12);
    EXPECT_EQ(record.y, 34);
    EXPECT_EQ(record.hits, 0);
    EXPECT_EQ(record.picked, nullptr);
    EXPECT_EQ(record.scene, scene_);
}

// With selection on, a left press of a waiting program picks the node under it; a miss keeps
// the node picked before. Without a waiting program a press renders no pick frame.
TEST_F(EventQueueTest, ALeftPressPicksTheNodeUnderItWhileTheProgramWaits) {
    cNode *box = snBox(nullptr, {-0.3f, -0.3f, -0.3f}, {0.3f, 0.3f, 0.3f}, VX_OUTSIDE);
    ASSERT_NE(box, nullptr);
    cNode *enable = snEnable(nullptr, VX_SELECTION);
    ASSERT_NE(enable, nullptr);
    smRefreshScene(scene_);
    ASSERT_EQ(enableFlag(*scene_, VX_SELECTION), 1);
    enableFlag(*scene_, VX_MOUSENAV) = 0;
    EventRecord record =
        waitWhile(waitForButtons, 0, [&] { click(hwnd_, WM_LBUTTONDOWN, WM_LBUTTONUP, 100, 50); });
    EXPECT_EQ(record.button, 1);
    EXPECT_EQ(record.hits, 1);
    EXPECT_EQ(record.picked, box);
    record = waitWhile(waitForButtons, 0, [&] { click(hwnd_, WM_LBUTTONDOWN, WM_LBUTTONUP, 2, 2); });
    EXPECT_EQ(record.hits, 0);
    EXPECT_EQ(record.picked, box) << "a miss keeps the node picked before";
    eventRecord.hits = 7;
    click(hwnd_, WM_LBUTTONDOWN, WM_LBUTTONUP, 100, 50);
    settle();
    EXPECT_EQ(eventRecord.hits, 7) << "no pick frame while nobody waits";
}

TEST_F(EventQueueTest, AWaitForDragsEndsOnAMoveOfALeftDrag) {
    snBox(nullptr, {-0.3f, -0.3f, -0.3f}, {0.3f, 0.3f, 0.3f}, VX_OUTSIDE);
    dzhostInjectMouse(hwnd_, WM_LBUTTONDOWN, 50, 50);
    int x = 50;
    const EventRecord record =
        waitWhile(waitForDrags, 0, [&] { dzhostInjectMouse(hwnd_, WM_MOUSEMOVE, ++x, 60); });
    EXPECT_EQ(record.scene, scene_);
    EXPECT_GT(record.x, 50);
    EXPECT_EQ(record.y, 60);
    dzhostInjectMouse(hwnd_, WM_LBUTTONUP, x, 60);
    smStopMotion();
}

// Signals raised before a wait began do not end it; the user closing the last window does,
// with no scene in the record.
TEST_F(EventQueueTest, AWaitEndsOnlyOnANewSignalOrTheEndOfTheThread) {
    armWait(waitForDrags, 0);
    signalProgram();
    signalProgram();
    disarmWait();
    std::atomic<bool> returned{false};
    EventRecord record = {};
    std::thread program([&] {
        swWaitForEvent(&record, waitForButtons, 0);
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(returned) << "a stale signal ended the wait";
    dzhostInjectClose(hwnd_);
    EXPECT_TRUE(waitUntil([&] { return returned.load(); }));
    program.join();
    EXPECT_EQ(record.scene, nullptr);
    // A wait after the end returns at once.
    swWaitForEvent(&record, waitForKeys, 0);
    EXPECT_EQ(record.scene, nullptr);
}
