// The scene's viewpoints: storing the camera under a name, going back to it, deleting it, and
// the menu items of the "Viewpoints" popup that follow the list. Also the three exports.
#include "interaction/camera.h"
#include "interaction/name_prompt.h"
#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/scene_call.h"
#include "scene/text_copy.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

// The "Viewpoints" popup: submenu 0 of the "3D" popup.
HMENU viewpointMenu(const cScene &scene) {
    return GetSubMenu(GetSubMenu(scene.sceneMenu, 0), 0);
}

} // namespace

// Needs a current viewpoint, which findByName or findById set. In fly and walk the stored axis and
// angle become the view vectors. Otherwise they go to rotAngle and rotAxis, which the render
// applies after resetRotation, and rotAngle is cleared afterwards.
void cVPList::applyCurrent(cScene &scene) {
    std::copy(current->pos, current->pos + 3, scene.eyePos);
    scene.angle = current->viewAngle;
    if (scene.actionMode == VX_FLY || scene.actionMode == VX_WALK) {
        rotateToCamera(current->angle, current->axis, scene.eyePos, scene.viewDir, scene.viewUp, scene.viewSide);
    } else {
        scene.rotAngle = current->angle;
        std::copy(current->axis, current->axis + 3, scene.rotAxis);
    }
    scene.resetRotation();
    scene.render();
    scene.rotAngle = 0;
}

int cScene::addViewpoint(const ViewpointDescription *description, const char *newName) {
    // Continuous motion ends before the camera is read.
    stopMotion();
    char prompted[nameReplySize] = {};
    // The prompt appears only when neither a description nor a name was given. A description, when
    // present, supplies the name and the name argument is not used.
    if (description == nullptr && newName == nullptr) {
        if (!askName(window, "Enter viewpoint name:", prompted)) {
            return 0;
        }
        newName = prompted;
    }
    cViewpoint *viewpoint = new (std::nothrow) cViewpoint;
    // When allocation fails, 0 is returned and no menu item is made.
    if (viewpoint == nullptr) {
        return 0;
    }
    if (description != nullptr) {
        copyText(viewpoint->name, sizeof viewpoint->name, description->name, sizeof description->name);
        std::copy(description->position, description->position + 3, viewpoint->pos);
        std::copy(description->axis, description->axis + 3, viewpoint->axis);
        viewpoint->angle = description->angle;
        viewpoint->viewAngle = description->viewAngle;
    } else {
        copyText(viewpoint->name, sizeof viewpoint->name, newName);
        std::copy(eyePos, eyePos + 3, viewpoint->pos);
        viewpoint->viewAngle = angle;
        if (actionMode == VX_FLY || actionMode == VX_WALK) {
            // A fly or walk camera is stored as an axis and an angle, the same form the rotate
            // mode stores, and applyCurrent converts it back.
            cameraToRotate(viewDir, viewUp, viewpoint->pos, viewpoint->angle, viewpoint->axis);
        } else {
            matrixToAxisAngle(rotMatrix, viewpoint->axis, viewpoint->angle);
        }
    }
    // The item goes below the items of the viewpoints already listed.
    const UINT position = static_cast<UINT>(viewpoints.count());
    const int id = viewpoints.append(viewpoint);
    // The item's command id is the list id, the one findById looks up.
    InsertMenuA(viewpointMenu(*this), position, MF_BYPOSITION | MF_STRING, static_cast<UINT_PTR>(id),
                viewpoint->name);
    return 1;
}

int cScene::deleteViewpoint(const char *oldName) {
    // An empty list shows a message and returns 0.
    if (viewpoints.head == nullptr) {
        MessageBoxA(window, "No viewpoint to delete.", "Delete Viewpoint", MB_SETFOREGROUND);
        return 0;
    }
    // A named delete asks nothing, and a name that is not found returns 0. Without a name, the
    // current viewpoint is deleted after a Yes.
    if (oldName != nullptr) {
        if (!viewpoints.findByName(oldName)) {
            return 0;
        }
    } else {
        const std::string question = std::string("Do you want to delete viewpoint: ") + viewpoints.current->name;
        if (MessageBoxA(window, question.c_str(), "Delete Viewpoint", MB_YESNO | MB_SETFOREGROUND) != IDYES) {
            return 0;
        }
    }
    // The menu item goes first because its id is read from the current viewpoint, which
    // deleteCurrent removes. MF_BYCOMMAND also searches the submenus.
    DeleteMenu(sceneMenu, static_cast<UINT>(viewpoints.current->id), MF_BYCOMMAND);
    viewpoints.deleteCurrent();
    return 1;
}

int cScene::setViewpoint(const char *wantedName) {
    stopMotion();
    if (!viewpoints.findByName(wantedName)) {
        return 0;
    }
    viewpoints.applyCurrent(*this);
    return 1;
}

int cScene::setViewpointById(int id) {
    stopMotion();
    // An unknown id returns 0, and the motion stays stopped.
    if (!viewpoints.findById(id)) {
        return 0;
    }
    viewpoints.applyCurrent(*this);
    return 1;
}

extern "C" {

int smViewpointAdd(const char *name, const ViewpointDescription *description) {
    // The description travels in WPARAM and the name in LPARAM. Neither is probed, and passing
    // both as null makes the scene prompt for a name.
    return sceneCall("smViewpointAdd", msgViewpointAdd, reinterpret_cast<WPARAM>(description),
                     reinterpret_cast<LPARAM>(name),
                     [&](cScene &scene) { return scene.addViewpoint(description, name); });
}

int smViewpointDel(const char *name) {
    return sceneCall("smViewpointDel", msgViewpointDel, reinterpret_cast<WPARAM>(name), 0,
                     [&](cScene &scene) { return scene.deleteViewpoint(name); });
}

int smViewpointSet(const char *name) {
    // In the checking build a null or unreadable name fails here and returns 0. Otherwise the
    // probe always passes.
    if (!probeArgument(name, "smViewpointSet(name)")) {
        return 0;
    }
    return sceneCall("smViewpointSet", msgViewpointSet, reinterpret_cast<WPARAM>(name), 0,
                     [&](cScene &scene) { return scene.setViewpoint(name); });
}

} // extern "C"
