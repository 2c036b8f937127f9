// The render pass as a whole: the draw, shade and projection modes and their menu marks, the
// picture of a scene without 3D content, the redraw decision, the display list, the modelview
// stack left as it was found, and the handlers that render.
#include "render_fixture.h"

#include "vxobj3d/visible/crotate3d.h"

class RenderPassTest : public RenderTest {
protected:
    bool checked(UINT id) const {
        return (GetMenuState(scene_->sceneMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    bool updatePending() const {
        RECT update;
        return GetUpdateRect(scene_->window, &update, FALSE) != FALSE;
    }

    GLint modelviewDepth() const {
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        return depth;
    }
};

// A filled square: points show neither its inside nor its edge's middle, lines show the edge only.
TEST_F(RenderPassTest, DrawModesFillOutlineOrDotTheFaces) {
    unlit();
    snTetragon(nullptr, at(20, 80), at(80, 80), at(80, 20), at(20, 20));
    struct {
        int mode;
        UINT item;
        bool centre;
        bool edge;
    } const cases[] = {
        {VX_LINE, 20010, false, true}, {VX_POINT, 20015, false, false}, {VX_FILL, 20003, true, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(smDrawMode(c.mode), 1);
        EXPECT_EQ(scene_->drawMode, c.mode);
        EXPECT_TRUE(checked(c.item));
        render();
        EXPECT_EQ(brightness(pixel(40, 45)) > 0, c.centre) << "mode " << c.mode;
        EXPECT_EQ(brightness(pixel(50, 80)) > 0, c.edge) << "mode " << c.mode;
    }
    EXPECT_FALSE(checked(20010));
    EXPECT_EQ(smDrawMode(5), 1);
    EXPECT_EQ(scene_->drawMode, VX_FILL);
}

TEST_F(RenderPassTest, ShadeModesSetTheShadeModelOrSwitchTheCapabilitiesOff) {
    cube({0, 0, 0}, 0.2f);
    scene_->lights[1].on = 1;
    EXPECT_EQ(smShadeMode(VX_FLAT), 1);
    EXPECT_TRUE(checked(20004));
    EXPECT_FALSE(checked(20018));
    render();
    GLint model = 0;
    glGetIntegerv(GL_SHADE_MODEL, &model);
    EXPECT_EQ(model, GL_FLAT);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING) && glIsEnabled(GL_DEPTH_TEST) && glIsEnabled(GL_CULL_FACE) &&
                glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));

    // NONE: the four capabilities off, the lights' own switches left as they were.
    scene_->lights[1].on = 0;
    EXPECT_EQ(smShadeMode(VX_NONE), 1);
    EXPECT_TRUE(checked(20011));
    render();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING) || glIsEnabled(GL_DEPTH_TEST) || glIsEnabled(GL_CULL_FACE) ||
                 glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    glGetIntegerv(GL_SHADE_MODEL, &model);
    EXPECT_EQ(model, GL_FLAT);
    EXPECT_EQ(smShadeMode(7), 1);
    EXPECT_EQ(scene_->shadeMode, VX_NONE);
}

// Both projections show the plane through the origin at the same size.
TEST_F(RenderPassTest, ProjectionsKeepTheApparentSizeAtTheEyesDistance) {
    unlit();
    snTetragon(nullptr, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
    const double angle = scene_->angle;
    for (const int mode : {VX_PERSPECTIVE, VX_ORTHOGONAL}) {
        EXPECT_EQ(smProjectionMode(mode, angle, 0.1, 100.0), 1);
        EXPECT_TRUE(checked(mode == VX_PERSPECTIVE ? 20014 : 20013));
        render();
        EXPECT_EQ(pixel(27, 50), white()) << "mode " << mode;
        EXPECT_EQ(pixel(23, 50), RGB(0, 0, 0)) << "mode " << mode;
        EXPECT_EQ(pixel(50, 73), white()) << "mode " << mode;
        EXPECT_EQ(pixel(50, 77), RGB(0, 0, 0)) << "mode " << mode;
    }
    EXPECT_EQ(smProjectionMode(2, 10.0, 1.0, 2.0), 1);
    EXPECT_EQ(scene_->projectMode, VX_ORTHOGONAL);
    EXPECT_EQ(scene_->angle, angle);
    EXPECT_EQ(smProjectionMode(VX_PERSPECTIVE, 30.0, 0.5, 50.0), 1);
    EXPECT_EQ(scene_->angle, 30.0);
    EXPECT_EQ(scene_->clipnear, 0.5);
    EXPECT_EQ(scene_->clipfar, 50.0);
}

// The orthogonal extent follows the eye's distance from the origin on either side, and an eye
// in the plane z = 0 still gets a usable projection.
TEST_F(RenderPassTest, TheOrthogonalHalfHeightIsNeverZeroOrNegative) {
    cube({0, 0, 0}, 0.2f);
    double projections[3][16];
    const float eyeZ[3] = {5.0f, -5.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        scene_->eyePos[2] = eyeZ[i];
        render();
        glGetDoublev(GL_PROJECTION_MATRIX, projections[i]);
    }
    EXPECT_EQ(projections[0][5], projections[1][5]);
    EXPECT_DOUBLE_EQ(projections[0][5], 1.0);
    EXPECT_TRUE(std::isfinite(projections[2][5]) && projections[2][5] > 0.0);
    EXPECT_TRUE(std::isfinite(projections[2][0]) && projections[2][0] > 0.0);
}

TEST_F(RenderPassTest, WithoutThreeDContentTheWindowIsFilledWithTheBackgroundBrush) {
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 200));
    scene_->backBrush = blue;
    scene_->frameTime = 77;
    const int presented = dzhostPresentCount(scene_->window);
    render();
    EXPECT_EQ(pixel(10, 10), RGB(0, 0, 200));
    EXPECT_EQ(pixel(99, 99), RGB(0, 0, 200));
    EXPECT_EQ(scene_->frameTime, 77);
    EXPECT_EQ(dzhostPresentCount(scene_->window), presented) << "no buffer swap";
}

TEST_F(RenderPassTest, TheBackgroundColourClearsTheThreeDPicture) {
    scene_->backColor[0] = 1.0f;
    cube({0.8f, 0.8f, 0}, 0.1f);
    render();
    EXPECT_EQ(pixel(10, 90), RGB(255, 0, 0));
}

// A 3D drawing that takes no measurable time counts as one millisecond.
TEST_F(RenderPassTest, TheFrameTimeIsAtLeastOneMillisecond) {
    cube({0, 0, 0}, 0.2f);
    scene_->frameTime = 0;
    dzhostSetProcessClock(5000);
    render();
    dzhostSetProcessClock(-1);
    EXPECT_EQ(scene_->frameTime, 1);
}

// At rest the update region is empty after a render; anything moving keeps it invalid.
TEST_F(RenderPassTest, TheRedrawDecisionFollowsTheMotion) {
    cube({0, 0, 0}, 0.2f);
    InvalidateRect(scene_->window, nullptr, TRUE);
    render();
    EXPECT_EQ(scene_->atRest, 1);
    EXPECT_FALSE(updatePending());

    const std::pair<const char *, float cScene::*> rates[] = {{"speed", &cScene::speed},
                                                              {"yaw", &cScene::yawRate},
                                                              {"pitch", &cScene::pitchRate},
                                                              {"roll", &cScene::rollRate}};
    scene_->actionMode = 5; // no camera: the rates stay as they are
    for (const auto &[name, rate] : rates) {
        scene_->*rate = 0.5f;
        render();
        EXPECT_EQ(scene_->atRest, 0) << name;
        EXPECT_TRUE(updatePending()) << name;
        scene_->*rate = 0.0f;
        render();
        EXPECT_FALSE(updatePending()) << name;
    }
    scene_->autoRotate = 1;
    render();
    EXPECT_TRUE(updatePending());
}

// With VX_ANIMATION the message loop renders again and again: a rotation node keeps turning.
TEST_F(RenderPassTest, AnimationRedrawsThroughThePaintMessages) {
    setHandler([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_PAINT) {
            return seOnPaint(window);
        }
        if (message == WM_ERASEBKGND) {
            return seOnEraseBkgnd(window);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    });
    snEnable(nullptr, VX_ANIMATION);
    auto *rotation = static_cast<cRotate3D *>(snRotate(nullptr, 0, {0, 0, 1}, 1));
    cube({0, 0, 0}, 0.2f);
    render();
    const float first = rotation->angle;
    dzhostPumpMessages(10);
    EXPECT_GT(rotation->angle, first + 1.0f);
    EXPECT_TRUE(updatePending());
}

// Nodes added after the list was compiled show only once it is compiled again.
TEST_F(RenderPassTest, TheDisplayListHidesLaterNodesUntilCompiledAgain) {
    unlit();
    cube({-0.5f, 0, 0}, 0.2f);
    EXPECT_EQ(smUseDisplayList(), 0);
    EXPECT_EQ(pixel(25, 50), white());
    cube({0.5f, 0, 0}, 0.2f);
    render();
    EXPECT_EQ(pixel(75, 50), RGB(0, 0, 0));
    smUseDisplayList();
    EXPECT_EQ(pixel(75, 50), white());
    EXPECT_EQ(pixel(25, 50), white());
}

// Unbalanced push and pop nodes leave the modelview stack and its matrix as the render found
// them: the picture does not move from frame to frame and the stack never overflows.
TEST_F(RenderPassTest, UnbalancedPushAndPopNodesDoNotOutliveTheFrame) {
    unlit();
    for (const bool pushes : {true, false}) {
        scene_->root3D->clear();
        for (int i = 0; i < 3; ++i) {
            if (pushes) {
                snPushMatrix();
            } else {
                snPopMatrix();
            }
        }
        snTranslate(nullptr, {0.1f, 0, 0});
        cube({0, 0, 0}, 0.2f);
        const GLint depth = modelviewDepth();
        for (int frame = 0; frame < 40; ++frame) {
            render();
        }
        EXPECT_EQ(modelviewDepth(), depth);
        GLfloat matrix[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        EXPECT_EQ(matrix[12], 0.0f) << (pushes ? "pushes" : "pops");
        EXPECT_EQ(pixel(47, 50), white()) << (pushes ? "pushes" : "pops");
        EXPECT_EQ(pixel(43, 50), RGB(0, 0, 0)) << (pushes ? "pushes" : "pops");
    }
}

TEST_F(RenderPassTest, TheLightModelAmbientIsOpaque) {
    cube({0, 0, 0}, 0.2f);
    render();
    GLfloat ambient[4] = {};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
    EXPECT_EQ(ambient[3], 1.0f);
    EXPECT_FLOAT_EQ(ambient[0], scene_->lightModelAmbient[0]);
}

// Rotate mode with no camera: the model is not moved away from the eye at the origin.
TEST_F(RenderPassTest, AnUnknownActionModeAppliesNoCamera) {
    unlit();
    cube({0, 0, -2}, 0.2f);
    scene_->eyePos[0] = 0.6f;
    render();
    EXPECT_EQ(pixel(50, 50), RGB(0, 0, 0));
    scene_->actionMode = 5;
    render();
    EXPECT_EQ(pixel(50, 50), white());
}

// The handlers render the window's scene; the size handler takes the new client size.
TEST_F(RenderPassTest, HandlersRenderTheWindowsScene) {
    unlit();
    cube({0, 0, 0}, 0.2f);
    HWND window = scene_->window;
    EXPECT_EQ(seOnPaint(window), 0);
    EXPECT_EQ(pixel(50, 50), white());
    EXPECT_EQ(seOnEraseBkgnd(window), 1);
    EXPECT_EQ(seOnMove(window), 0);
    RECT windowRect;
    GetWindowRect(window, &windowRect);
    EXPECT_EQ(scene_->windowRect.left, windowRect.left);
    EXPECT_EQ(smRefreshScene(scene_), 0);

    SetWindowPos(window, nullptr, 0, 0, 160, 0, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(seOnSize(window), 0);
    EXPECT_EQ(scene_->clientRect.right, 160);
    EXPECT_EQ(scene_->clientRect.bottom, 1);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 160);
    EXPECT_EQ(viewport[3], 1);
}
