// The render settings of a scene that the exports smDrawMode, smShadeMode and smProjectionMode
// and the scene menu change, and the menu's check marks that follow them. None of them renders:
// the change shows at the next render.
#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/guard.h"
#include "scene/scene_call.h"

namespace {

// Pairs a menu command id with the mode value it stands for, so one loop can set the check marks
// of a whole group.
struct ModeItem {
    UINT id;
    int value;
};

// Each table is one group of menu choices that exclude each other. updateMenuChecks matches each
// table against one scene field, so a mode value with no entry here never gets a check mark.
constexpr ModeItem projectionItems[] = {{20014, VX_PERSPECTIVE}, {20013, VX_ORTHOGONAL}};
constexpr ModeItem shadeItems[] = {{20018, VX_SMOOTH}, {20004, VX_FLAT}, {20011, VX_NONE}};
constexpr ModeItem drawItems[] = {{20003, VX_FILL}, {20015, VX_POINT}, {20010, VX_LINE}};
constexpr ModeItem actionItems[] = {{20016, VX_ROTATE}, {20005, VX_FLY}, {20021, VX_WALK}};

// Checks each item whose value equals mode and unchecks all the others. A mode that matches no
// item leaves the whole group unchecked; with VX_FLY, only the VX_FLY entry of actionItems ends up
// checked.
template <size_t count> void checkItems(HMENU menu, const ModeItem (&items)[count], int mode) {
    for (const ModeItem &item : items) {
        CheckMenuItem(menu, item.id, MF_BYCOMMAND | (item.value == mode ? MF_CHECKED : MF_UNCHECKED));
    }
}

} // namespace

// With no scene menu there is nothing to mark. The setters call this after they store a mode, so
// the marks follow the fields.
void cScene::updateMenuChecks() {
    if (sceneMenu == nullptr) {
        return;
    }
    checkItems(sceneMenu, projectionItems, projectMode);
    checkItems(sceneMenu, shadeItems, shadeMode);
    checkItems(sceneMenu, drawItems, drawMode);
    checkItems(sceneMenu, actionItems, actionMode);
}

// A value other than the three draw modes leaves drawMode and the menu as they are; the result is
// 1 either way.
int cScene::setDrawMode(int mode) {
    if (mode == VX_POINT || mode == VX_LINE || mode == VX_FILL) {
        drawMode = mode;
        updateMenuChecks();
    }
    return 1;
}

int cScene::setShadeMode(int mode) {
    if (mode == VX_SMOOTH || mode == VX_FLAT || mode == VX_NONE) {
        shadeMode = mode;
        updateMenuChecks();
    }
    return 1;
}

// The angle and the clip distances are stored only together with a known mode; with any other mode
// all four arguments are dropped.
int cScene::setProjectionMode(int mode, double newAngle, double newClipnear, double newClipfar) {
    if (mode == VX_PERSPECTIVE || mode == VX_ORTHOGONAL) {
        projectMode = mode;
        angle = newAngle;
        clipnear = newClipnear;
        clipfar = newClipfar;
        updateMenuChecks();
    }
    return 1;
}

extern "C" {

int smDrawMode(int mode) {
    return sceneCall("smDrawMode", msgDrawMode, static_cast<WPARAM>(mode), 0,
                     [&](cScene &scene) { return scene.setDrawMode(mode); });
}

int smShadeMode(int mode) {
    return sceneCall("smShadeMode", msgShadeMode, static_cast<WPARAM>(mode), 0,
                     [&](cScene &scene) { return scene.setShadeMode(mode); });
}

int smProjectionMode(int mode, double angle, double clipnear, double clipfar) {
    // In the window mode the window thread gets the mode and a pointer to this local block. The
    // block lives until sceneCall returns, which is after the message result has come back.
    const double block[3] = {angle, clipnear, clipfar};
    return sceneCall("smProjectionMode", msgProjectionMode, static_cast<WPARAM>(mode),
                     reinterpret_cast<LPARAM>(block),
                     [&](cScene &scene) { return scene.setProjectionMode(mode, angle, clipnear, clipfar); });
}

} // extern "C"
