// The calls marshalled to the window thread, and the paint pass over the scenes of the process.
#include "window_mode_fixture.h"

#include "scene/enable_flags.h"

#include <cstdlib>
#include <string>

class DispatchTest : public WindowModeTest {
protected:
    void SetUp() override {
        WindowModeTest::SetUp();
        made_ = window();
        ASSERT_NE(made_, nullptr);
        scene_ = swCreateScene(made_);
        ASSERT_NE(scene_, nullptr);
    }

    cWind *made_ = nullptr;
    cScene *scene_ = nullptr;
};

TEST_F(DispatchTest, TheSceneIsCreatedOnTheWindowThreadAndMadeCurrent) {
    EXPECT_EQ(CURRENT_SCENE, scene_);
    EXPECT_STREQ(scene_->name, "window mode");
    EXPECT_EQ(smGetHWND(scene_), made_->hwnd);
    EXPECT_EQ(smGetHDC(scene_), scene_->hdc);
    EXPECT_EQ(smGetHGLRC(scene_), scene_->hglrc);
}

TEST_F(DispatchTest, NodesGoIntoTheListsBeforeTheCallReturns) {
    cNode *box = snBox(nullptr, {0, 0, 0}, {1, 1, 1}, VX_OUTSIDE);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(scene_->root3D->first, box);
    cNode *line = snLine2D(nullptr, 0, 0, 10, 10);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(scene_->root2D->first, line);
    EXPECT_EQ(smInsertAfter(box, 1), 1);
    EXPECT_EQ(scene_->root3D->cursor, box);
    EXPECT_EQ(smDelNode(box), nullptr);
    EXPECT_EQ(scene_->root3D->first, nullptr);
    EXPECT_EQ(smClearScene2D(), 1);
    EXPECT_EQ(scene_->root2D->first, nullptr);
}

// The angle travels in hundredths of a degree; the doubles of the projection come unchanged.
TEST_F(DispatchTest, TheArgumentBlocksArriveAsSent) {
    snBox(nullptr, {0, 0, 0}, {1, 1, 1}, VX_OUTSIDE);
    EXPECT_EQ(smRotation(-12.345f, 0, 1, 0), 1);
    EXPECT_FLOAT_EQ(eventRecord.angle, static_cast<float>(-1234 * 0.01)) << "the render saw -12.34";
    EXPECT_EQ(eventRecord.axis[1], 1.0f);
    EXPECT_EQ(smProjectionMode(VX_ORTHOGONAL, 30.0, 0.1, 100.0), 1);
    EXPECT_EQ(scene_->projectMode, VX_ORTHOGONAL);
    EXPECT_EQ(scene_->angle, 30.0);
    EXPECT_EQ(scene_->clipnear, 0.1);
    EXPECT_EQ(scene_->clipfar, 100.0);
    EXPECT_EQ(smTranslation(1, 2, 3), 1);
    EXPECT_EQ(scene_->eyePos[2], 3.0f);
    EXPECT_EQ(smLookAt(0, 0, 4, 0, 0, -1, 0, 1, 0), 1);
    EXPECT_EQ(scene_->eyePos[2], 4.0f);
    EXPECT_EQ(smActionMode(VX_FLY), 1);
    EXPECT_EQ(scene_->actionMode, VX_FLY);
    EXPECT_EQ(smShadeMode(VX_FLAT), 1);
    EXPECT_EQ(smDrawMode(VX_LINE), 1);
    EXPECT_EQ(scene_->shadeMode, VX_FLAT);
    EXPECT_EQ(scene_->drawMode, VX_LINE);
    smRelToPos2D(0);
    EXPECT_EQ(scene_->relToPos2D, 0);
    EXPECT_EQ(smUseDisplayList(), 0);
    EXPECT_EQ(scene_->useDisplayList, 1);
}

// The codes without an operation go to the default procedure and answer 0.
TEST_F(DispatchTest, CodesWithoutARowGoToTheDefaultProcedure) {
    EXPECT_EQ(SendMessageA(threadWindow, WM_USER + 106, 1, 2), 0);
    EXPECT_EQ(SendMessageA(threadWindow, WM_USER + 300, 1, 2), 0);
}

// A paint message to one window renders a moving scene of another and only validates a resting
// one; the painted window of a resting scene is validated too.
TEST_F(DispatchTest, APaintRendersEveryMovingSceneAndValidatesTheResting) {
    std::string drawn[3];
    cWind *made[3] = {made_, window("flying"), window("resting")};
    cScene *scenes[3] = {scene_, swCreateScene(made[1]), swCreateScene(made[2])};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(scenes[i], nullptr);
        smCurrentScene(scenes[i]);
        smAddNode(new RecordingNode(1003, char('a' + i), &drawn[i]));
        smRefreshScene(scenes[i]);
        drawn[i].clear();
    }
    enableFlag(*scenes[1], VX_ANIMATION) = 1;
    smRefreshScene(scenes[1]); // moving from now on: its window stays invalid
    drawn[1].clear();
    InvalidateRect(made[2]->hwnd, nullptr, TRUE);
    SendMessageA(made[0]->hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(drawn[0], "");
    EXPECT_EQ(drawn[1], "b");
    EXPECT_EQ(drawn[2], "") << "a resting scene is not drawn";
    EXPECT_FALSE(GetUpdateRect(made[2]->hwnd, nullptr, FALSE)) << "but validated";
    EXPECT_TRUE(GetUpdateRect(made[1]->hwnd, nullptr, FALSE));
    enableFlag(*scenes[1], VX_ANIMATION) = 0;
    smRefreshScene(scenes[1]);
}

// Two moving scenes whose windows are both painted are rendered once each per cycle, not once
// per paint message.
TEST_F(DispatchTest, TwoMovingScenesRenderOncePerPaintCycle) {
    std::string drawn[2];
    cWind *made[2] = {made_, window("second")};
    cScene *scenes[2] = {scene_, swCreateScene(made[1])};
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(scenes[i], nullptr);
        smCurrentScene(scenes[i]);
        smAddNode(new RecordingNode(1003, char('a' + i), &drawn[i]));
        enableFlag(*scenes[i], VX_ANIMATION) = 1;
        smRefreshScene(scenes[i]);
    }
    for (int cycle = 0; cycle < 3; ++cycle) {
        drawn[0].clear();
        drawn[1].clear();
        SendMessageA(made[0]->hwnd, WM_PAINT, 0, 0);
        SendMessageA(made[1]->hwnd, WM_PAINT, 0, 0);
        EXPECT_EQ(drawn[0], "a") << "cycle " << cycle;
        EXPECT_EQ(drawn[1], "b") << "cycle " << cycle;
    }
    for (cScene *scene : scenes) {
        enableFlag(*scene, VX_ANIMATION) = 0;
        smRefreshScene(scene);
    }
}

// The background, the two fonts and the snapshot are made on the window thread, which owns the
// scene's rendering context.
TEST_F(DispatchTest, BackgroundFontsAndSnapshotRunOnTheWindowThread) {
    EXPECT_EQ(smBackground(0.25f, 0.5f, 0.75f), 1);
    EXPECT_EQ(scene_->backColor[0], 0.25f);
    EXPECT_EQ(scene_->backColor[2], 0.75f);
    HFONT font = smCreateFont2D("Arial", 24, 400, FALSE, FALSE);
    ASSERT_NE(font, nullptr);
    const GLuint base = smCreateFontBMP(font);
    EXPECT_NE(base, 0u);
    EXPECT_GT(scene_->fontListBase, base);
    FontEXTInfo *outline = smCreateFontEXT(font, 0.2f, VX_FONT_POLYGONS);
    ASSERT_NE(outline, nullptr);
    EXPECT_GT(outline->listBase, base);
    EXPECT_GT(outline->glyphMetrics['W'].gmfCellIncX, 0.0f);
    std::free(outline);
    smDelGDIObj(font);
    HGLOBAL picture = smDIBfromScene();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(dibGetWidth(picture), 200);
    EXPECT_EQ(dibGetBitPerPixel(picture), 24);
    GlobalFree(picture);
}

// Viewpoints are stored and applied on the window thread; the scene menu's commands reach the
// scene through the library's own window procedure.
TEST_F(DispatchTest, ViewpointsAndMenuCommandsRunOnTheWindowThread) {
    snBox(nullptr, {0, 0, 0}, {1, 1, 1}, VX_OUTSIDE);
    smTranslation(0, 0, 8);
    EXPECT_EQ(smViewpointAdd("far", nullptr), 1);
    EXPECT_EQ(scene_->viewpoints.tail->id, 20201);
    smTranslation(0, 0, 3);
    EXPECT_EQ(smViewpointSet("far"), 1);
    EXPECT_EQ(scene_->eyePos[2], 8.0f);
    EXPECT_EQ(smViewpointDel("far"), 1);
    EXPECT_EQ(smViewpointSet("far"), 0);

    SendMessageA(made_->hwnd, WM_COMMAND, 20010, 0);
    EXPECT_EQ(scene_->drawMode, VX_LINE);
    EXPECT_EQ(swEventExists(WM_COMMAND), 1);
}

// The two settings dialogs open on the window thread for the scene passed, the current one for
// none.
TEST_F(DispatchTest, TheSettingsDialogsOpenForTheScenePassed) {
    snBox(nullptr, {0, 0, 0}, {1, 1, 1}, VX_OUTSIDE); // a scene without 3D content has none
    EXPECT_EQ(smLightDialog(scene_), 1);
    EXPECT_TRUE(IsWindow(scene_->lightDialog));
    EXPECT_EQ(smViewDialog(nullptr), 1);
    EXPECT_TRUE(IsWindow(scene_->viewDialog));
}
