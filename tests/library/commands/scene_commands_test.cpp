// The scene menu's commands through seOnCommand: each mode command reaches its setting and its
// check mark, every command is queued and ends with a render (unless the scene spins), and the
// About box opens once a scene.
#include "commands_fixture.h"

#include "scene/settings.h"

#include <filesystem>
#include <fstream>

namespace {

struct ModeCommand {
    int id;
    int cScene::*field;
    int value;
};

const ModeCommand modeCommands[] = {
    {20010, &cScene::drawMode, VX_LINE},        {20015, &cScene::drawMode, VX_POINT},
    {20003, &cScene::drawMode, VX_FILL},        {20004, &cScene::shadeMode, VX_FLAT},
    {20011, &cScene::shadeMode, VX_NONE},       {20018, &cScene::shadeMode, VX_SMOOTH},
    {20013, &cScene::projectMode, VX_ORTHOGONAL}, {20014, &cScene::projectMode, VX_PERSPECTIVE},
    {20005, &cScene::actionMode, VX_FLY},       {20021, &cScene::actionMode, VX_WALK},
    {20016, &cScene::actionMode, VX_ROTATE},
};

} // namespace

TEST_F(CommandsTest, EachModeCommandSetsItsModeAndCheckMark) {
    for (const ModeCommand &mode : modeCommands) {
        command(mode.id);
        EXPECT_EQ(scene_->*mode.field, mode.value) << mode.id;
        EXPECT_TRUE(checked(static_cast<UINT>(mode.id))) << mode.id;
    }
}

TEST_F(CommandsTest, ProjectionCommandsKeepTheViewVolume) {
    const double angle = scene_->angle, clipnear = scene_->clipnear, clipfar = scene_->clipfar;
    command(20014);
    command(20013);
    EXPECT_EQ(scene_->projectMode, VX_ORTHOGONAL);
    EXPECT_EQ(scene_->angle, angle);
    EXPECT_EQ(scene_->clipnear, clipnear);
    EXPECT_EQ(scene_->clipfar, clipfar);
}

// Every command is queued as the window message it came as, and the picture is drawn once more;
// ids without a command do nothing else.
TEST_F(CommandsTest, EveryCommandIsQueuedAndRendered) {
    for (int id : {19999, 20012, 20400, 20019}) {
        const int before = presented();
        command(id, 77);
        EXPECT_EQ(presented(), before + 1) << id;
        ASSERT_NE(scene_->events.head, nullptr);
        EXPECT_EQ(scene_->events.head->message, UINT(WM_COMMAND));
        EXPECT_EQ(scene_->events.head->wParam, DWORD(id));
        EXPECT_EQ(scene_->events.head->lParam, 77u);
    }
}

TEST_F(CommandsTest, ACommandWhileTheModelSpinsDrawsNoExtraFrame) {
    scene_->autoRotate = 1;
    const int before = presented();
    command(20010);
    EXPECT_EQ(presented(), before);
    EXPECT_EQ(scene_->drawMode, VX_LINE);
}

TEST_F(CommandsTest, StopMotionEndsTheSpin) {
    scene_->autoRotate = 1;
    scene_->rotAngle = 3;
    command(20019);
    EXPECT_EQ(scene_->autoRotate, 0);
    EXPECT_EQ(scene_->rotAngle, 0.0f);
}

TEST_F(CommandsTest, AViewpointItemSetsItsViewpoint) {
    smTranslation(0, 0, 9);
    smViewpointAdd("far", nullptr);
    smTranslation(0, 0, 2);
    command(20201);
    EXPECT_EQ(scene_->eyePos[2], 9.0f);
    command(20200);
    EXPECT_EQ(scene_->eyePos[2], scene_->iniPos[2]);
}

TEST_F(CommandsTest, TheAboutBoxOpensOnceAndClosesWithOk) {
    command(20000);
    HWND about = scene_->aboutDialog;
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(IsWindowVisible(about));
    EXPECT_EQ(GetWindow(about, GW_OWNER), scene_->window);
    char caption[64] = {};
    GetWindowTextA(about, caption, sizeof caption);
    EXPECT_STREQ(caption, " About Dizivava v2.000");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(about, IDOK))); // the box shows its controls

    command(20000);
    EXPECT_EQ(scene_->aboutDialog, about);

    SendMessageA(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindow(about));
    EXPECT_EQ(scene_->aboutDialog, nullptr);
}

TEST_F(CommandsTest, TheAboutBoxClosesWithEscapeThroughTheDialogKeys) {
    command(20000);
    HWND about = scene_->aboutDialog;
    ASSERT_NE(about, nullptr);
    MSG escape = {GetDlgItem(about, IDOK), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(IsDialogMessageA(about, &escape));
    EXPECT_FALSE(IsWindow(about));
}

// An open box goes with its scene's window, and with a scene released without its window.
TEST_F(CommandsTest, TheAboutBoxGoesWithItsScene) {
    for (bool withWindow : {true, false}) {
        cScene *other = sceneOnNewWindow("other");
        ASSERT_NE(other, nullptr);
        HWND window = other->window;
        seOnCommand(window, 20000, 0);
        HWND about = other->aboutDialog;
        ASSERT_NE(about, nullptr);
        if (withWindow) {
            DestroyWindow(window); // owned windows go first, while the scene still exists
        }
        ASSERT_TRUE(sceneRegistry.removeScene(other));
        EXPECT_FALSE(IsWindow(about)) << withWindow;
    }
}

// The menu shows the modes the settings file starts the scene in, before any mode is set.
TEST_F(CommandsTest, TheMenuShowsTheModesOfTheSettingsFile) {
    cScene settings;
    settings.shadeMode = VX_FLAT;
    settings.drawMode = VX_LINE;
    settings.actionMode = VX_WALK;
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    std::filesystem::create_directories(windows);
    std::ofstream(std::filesystem::path(windows) / settingsFileName, std::ios::binary) << formatSettings(settings);

    scene_ = sceneOnNewWindow("from settings");
    ASSERT_NE(scene_, nullptr);
    for (UINT id : {20004u, 20010u, 20021u, 20014u}) {
        EXPECT_TRUE(checked(id)) << id;
    }
    for (UINT id : {20018u, 20003u, 20016u}) {
        EXPECT_FALSE(checked(id)) << id;
    }
}
