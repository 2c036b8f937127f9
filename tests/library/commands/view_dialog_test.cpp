// The view dialog driven with its own messages: what it shows at opening and after every render,
// the relabelling between rotate mode and fly/walk, typed values and the zoom trackbar, "Update",
// OK, Cancel and Help, and the keys through the loop.
#include "settings_dialog_fixture.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Control ids of the view dialog. The tests read lookX, lookX + 1 and lookX + 2 as the three parts
// of one vector, and id 102, which lies between eyeX and eyeZ, is the field that Tab reaches from
// eyeX and that sets eyePos[1].
constexpr int eyeX = 101, eyeZ = 103, lookX = 116, angleEdit = 112, upX = 119, zoomEdit = 110, zoomBar = 108;
constexpr int framesEdit = 109, nearEdit = 120, farEdit = 123, rotateButton = 1017, flyButton = 1018;
constexpr int updateBox = 111;

// Prints one value the way the dialog is expected to show it. For example, "%3.2f" with 60.0 gives
// "60.00". The 64-byte buffer bounds the text, and snprintf cuts anything longer.
std::string formatted(const char *format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

class ViewDialogTest : public SettingsDialogTest {
protected:
    // Opens the dialog through command 20020 and keeps its handle. A fatal ASSERT here stops
    // googletest from running the test body, so no test runs against a missing window.
    void SetUp() override {
        SettingsDialogTest::SetUp();
        command(20020);
        dialog_ = scene_->viewDialog;
        ASSERT_TRUE(IsWindow(dialog_));
    }

    // IsWindowVisible is true only if the control and every parent are visible. The relabelling
    // checks rely on this to tell shown groups from hidden ones.
    bool shown(int id) const { return IsWindowVisible(GetDlgItem(dialog_, id)) != FALSE; }

    HWND dialog_ = nullptr;
};

// A scene at rest is shown at once, and leaving a field right away changes nothing.
TEST_F(ViewDialogTest, OpensShowingTheSceneAtRest) {
    EXPECT_EQ(textOf(dialog_, eyeX), "  0.00");
    EXPECT_EQ(textOf(dialog_, eyeZ), "  5.00");
    EXPECT_EQ(textOf(dialog_, zoomEdit), formatted("%3.2f", scene_->angle));
    EXPECT_EQ(positionOf(dialog_, zoomBar), static_cast<int>(scene_->angle));
    EXPECT_EQ(textOf(dialog_, nearEdit), "  0.10");
    EXPECT_EQ(textOf(dialog_, farEdit), "  100.0");
    EXPECT_EQ(textOf(dialog_, framesEdit), formatted("%3.2f", 1000.0 / scene_->frameTime));
    EXPECT_EQ(textOf(dialog_, 200), "Rotation Axis");
    EXPECT_EQ(textOf(dialog_, 201), "Rotation Angle");
    EXPECT_TRUE(shown(angleEdit));
    EXPECT_FALSE(shown(upX));
    EXPECT_TRUE(isOn(dialog_, rotateButton));
    EXPECT_TRUE(isOn(dialog_, updateBox));
    // The trackbar ends at 180, the same limit that a typed zoom angle is clamped to below.
    EXPECT_EQ(SendDlgItemMessageA(dialog_, zoomBar, TBM_GETRANGEMAX, 0, 0), 180);

    // Typing back the text already shown and moving the focus commits the fields unchanged, so
    // eyePos[2] stays 5. Command 20020 then brings back the same dialog instead of opening a
    // second one.
    type(dialog_, eyeX, "  0.00", eyeZ);
    type(dialog_, eyeZ, "  5.00");
    EXPECT_EQ(scene_->eyePos[2], 5.0f);
    command(20020);
    EXPECT_EQ(scene_->viewDialog, dialog_);
}

TEST_F(ViewDialogTest, FlyRelabelsTheGroupsAndFollowsEveryFrame) {
    // Fly renames groups 200 and 201, shows the up vector and hides the rotation angle and control
    // 205.
    click(dialog_, flyButton);
    EXPECT_EQ(scene_->actionMode, VX_FLY);
    EXPECT_EQ(textOf(dialog_, 200), "Look at");
    EXPECT_EQ(textOf(dialog_, 201), "Look up");
    EXPECT_TRUE(shown(upX));
    EXPECT_FALSE(shown(angleEdit));
    EXPECT_FALSE(shown(205));
    EXPECT_EQ(textOf(dialog_, lookX), formatted("%6.2f", scene_->viewDir[0]));

    // With a non-zero speed and yaw rate, each render moves the eye and turns the view. Every
    // frame must therefore rewrite the position and look fields, and the frames field shows 1000
    // divided by frameTime.
    scene_->speed = 0.5f;
    scene_->yawRate = 2.0f;
    std::string position = textOf(dialog_, eyeZ), look = textOf(dialog_, lookX);
    for (int frame = 0; frame < 3; ++frame) {
        scene_->render();
        EXPECT_NE(textOf(dialog_, eyeZ), position) << frame;
        EXPECT_NE(textOf(dialog_, lookX), look) << frame;
        EXPECT_EQ(textOf(dialog_, framesEdit), formatted("%3.2f", 1000.0 / scene_->frameTime));
        position = textOf(dialog_, eyeZ);
        look = textOf(dialog_, lookX);
    }
    // The motion is stopped before the up vector is typed, so later renders do not move the view.
    scene_->stopMotion();

    // The up vector waits for OK.
    const float up = scene_->viewUp[0];
    // Leaving the up-vector field commits nothing; only OK writes 0.5 into viewUp, and OK also
    // closes the dialog.
    type(dialog_, upX, "0.5");
    EXPECT_EQ(scene_->viewUp[0], up);
    click(dialog_, IDOK);
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_FLOAT_EQ(scene_->viewUp[0], 0.5f);
}

// After a drag the dialog shows the whole rotation; angle 0 and "Update" turn the model back.
TEST_F(ViewDialogTest, AngleZeroAndUpdateUnrotateTheModel) {
    // Pixels sampled before the drag. A drag from (50, 50) to (80, 66) in rotate mode turns the
    // model. In this mode lookX..lookX + 2 hold the rotation axis, and that axis must have a clear
    // x/y part.
    const COLORREF straight[3] = {pixel(50, 50), pixel(30, 35), pixel(68, 64)};
    press(50, 50);
    move(65, 58);
    move(80, 66);
    release(80, 66);
    scene_->stopMotion();
    scene_->render();
    ASSERT_NE(textOf(dialog_, angleEdit), "  0.00");
    float axis[3] = {};
    for (int i = 0; i < 3; ++i) {
        axis[i] = static_cast<float>(std::atof(textOf(dialog_, lookX + i).c_str()));
    }
    EXPECT_GT(axis[0] * axis[0] + axis[1] * axis[1], 0.1f);

    // The angle is set without leaving the field. The click on Update is what brings it to the
    // scene: rotMatrix becomes the identity (ones at indices 0, 5, 10, 15, where i % 5 == 0) and
    // the pixels match the ones sampled before the drag.
    SetFocus(GetDlgItem(dialog_, angleEdit));
    SetDlgItemTextA(dialog_, angleEdit, "0");
    click(dialog_, updateBox);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(scene_->rotMatrix[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-5f) << i;
    }
    EXPECT_EQ(pixel(50, 50), straight[0]);
    EXPECT_EQ(pixel(30, 35), straight[1]);
    EXPECT_EQ(pixel(68, 64), straight[2]);
}

TEST_F(ViewDialogTest, TheZoomAngleIsLimitedAndFollowsItsTrackbar) {
    // 200 is clamped to 180, the trackbar's maximum, and the edit is rewritten as "180.00". "far"
    // is not a number, so clipfar keeps 100.
    type(dialog_, zoomEdit, "200");
    EXPECT_EQ(scene_->angle, 180.0);
    EXPECT_EQ(textOf(dialog_, zoomEdit), "180.00");
    slide(dialog_, zoomBar, 60);
    EXPECT_EQ(scene_->angle, 60.0);
    EXPECT_EQ(textOf(dialog_, zoomEdit), "60.00");
    type(dialog_, nearEdit, "0.5", farEdit);
    type(dialog_, farEdit, "far");
    EXPECT_EQ(scene_->clipnear, 0.5);
    EXPECT_EQ(scene_->clipfar, 100.0);
}

TEST_F(ViewDialogTest, WithoutUpdateTheDialogNeitherFollowsNorCommits) {
    // With Update off, moving the eye to z = 9 leaves the dialog showing 5, and a typed 3 stays in
    // the dialog. Turning Update back on commits the 3.
    click(dialog_, updateBox);
    EXPECT_FALSE(isOn(dialog_, updateBox));
    smTranslation(0, 0, 9);
    EXPECT_EQ(textOf(dialog_, eyeZ), "  5.00");
    type(dialog_, eyeZ, "3");
    EXPECT_EQ(scene_->eyePos[2], 9.0f);
    click(dialog_, updateBox);
    EXPECT_EQ(scene_->eyePos[2], 3.0f);
}

// Cancel keeps what focus changes committed, and the closed dialog is left alone by renders.
TEST_F(ViewDialogTest, CancelKeepsCommittedValues) {
    // The focus change already wrote 7 into the scene, and Cancel does not undo it.
    type(dialog_, eyeZ, "7");
    EXPECT_EQ(scene_->eyePos[2], 7.0f);
    click(dialog_, IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_EQ(scene_->viewDialog, nullptr);
    EXPECT_EQ(scene_->eyePos[2], 7.0f);
    scene_->render();
}

// helpPage returns the one page the shell was asked to open, or "" if there was none or more than
// one.
TEST_F(ViewDialogTest, HelpOpensTheViewPage) {
    EXPECT_EQ(helpPage(dialog_), "fsSettingView.html");
}

TEST_F(ViewDialogTest, TabAndEnterThroughTheLoop) {
    // The keys pass through passToSceneDialogs: Tab moves from eyeX to field 102, and Enter acts
    // as OK, committing 1.5 to eyePos[1] and closing the dialog.
    SetFocus(GetDlgItem(dialog_, eyeX));
    pressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, 102));
    SetDlgItemTextA(dialog_, 102, "1.5");
    pressKey(GetFocus(), VK_RETURN);
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_EQ(scene_->eyePos[1], 1.5f);
}
