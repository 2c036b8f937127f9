// The exported scene calls of the node lists and of the scene's handles. Each guarded export
// either sends its message to the window thread (window mode) or acts on CURRENT_SCENE
// directly; the second build first probes its pointer arguments.
#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/error_box.h"
#include "scene/guard.h"
#include "scene/node_frame.h"
#include "vxobj3d/visible/cgroup.h"
#include "scene/window_mode.h"

namespace {

WPARAM nodeParameter(cNode *node) {
    return reinterpret_cast<WPARAM>(node);
}

cNode *nodeResult(LRESULT result) {
    return reinterpret_cast<cNode *>(result);
}

// In the second build, a 2D insertion needs a current scene.
bool haveSceneFor2D() {
    if (argumentChecks && CURRENT_SCENE == nullptr) {
        showErrorBox("Current Scene is not defined!");
        return false;
    }
    return true;
}

// A handle the scene holds. In the window mode the scene given is read on the window thread;
// the direct path reads CURRENT_SCENE and does not look at the argument.
template <class Handle>
Handle sceneHandle(const char *guardName, MessageCode code, cScene *scene, Handle cScene::*field) {
    DZ_ASSERT(scene != NULL);
    return guarded(guardName, [&] {
        if (inWindowMode()) {
            return reinterpret_cast<Handle>(sendToWindowThread(code, reinterpret_cast<WPARAM>(scene), 0));
        }
        return currentScene().*field;
    });
}

} // namespace

extern "C" {

void smCurrentScene(cScene *scene) {
    if (!probeArgument(scene, "smCurrentScene(scene)")) {
        return;
    }
    CURRENT_SCENE = scene;
}

int smAddNode(cNode *NodeToAdd) {
    if (!probeArgument(NodeToAdd, "smAddNode(NodeToAdd)")) {
        return 0;
    }
    return guarded("smAddNode", [&] {
        if (inWindowMode()) {
            return static_cast<int>(sendToWindowThread(msgAddNode, nodeParameter(NodeToAdd), 0));
        }
        currentScene().group3D->add(NodeToAdd);
        return 1;
    });
}

int smAddNode2D(cNode *NodeToAdd) {
    if (!probeArgument(NodeToAdd, "smAddNode2D(NodeToAdd)") || !haveSceneFor2D()) {
        return 0;
    }
    return guarded("smAddNode2D", [&] {
        if (inWindowMode()) {
            return static_cast<int>(sendToWindowThread(msgAddNode2D, nodeParameter(NodeToAdd), 0));
        }
        currentScene().group2D->add(NodeToAdd);
        return 1;
    });
}

int smInsertAfter(cNode *NodeBefore, BOOL InsertMode) {
    return guarded("smInsertAfter", [&] {
        if (inWindowMode()) {
            return static_cast<int>(
                sendToWindowThread(msgInsertAfter, nodeParameter(NodeBefore), InsertMode));
        }
        currentScene().group3D->setCursor(NodeBefore, InsertMode);
        return 1;
    });
}

int smInsertAfter2D(cNode *NodeBefore, BOOL InsertMode) {
    if (!probeArgument(NodeBefore, "smInsertAfter2D(NodeBefore)")) {
        return 0;
    }
    return guarded("smInsertAfter2D", [&] {
        if (inWindowMode()) {
            return static_cast<int>(
                sendToWindowThread(msgInsertAfter2D, nodeParameter(NodeBefore), InsertMode));
        }
        currentScene().group2D->setCursor(NodeBefore, InsertMode);
        return 1;
    });
}

cNode *smDelNode(cNode *NodeToDelete) {
    return guarded("smDelNode", [&] {
        if (inWindowMode()) {
            return nodeResult(sendToWindowThread(msgDelNode, nodeParameter(NodeToDelete), 0));
        }
        return currentScene().group3D->remove(NodeToDelete);
    });
}

cNode *smDelNode2D(cNode *NodeToDelete) {
    if (!probeArgument(NodeToDelete, "smDelNode2D(NodeToDelete)")) {
        return nullptr;
    }
    return guarded("smDelNode2D", [&] {
        if (inWindowMode()) {
            return nodeResult(sendToWindowThread(msgDelNode2D, nodeParameter(NodeToDelete), 0));
        }
        return currentScene().group2D->remove(NodeToDelete);
    });
}

int smClearScene(void) {
    return guarded("smClearScene", [&] {
        if (inWindowMode()) {
            return static_cast<int>(sendToWindowThread(msgClearScene, 0, 0));
        }
        return currentScene().clearScene();
    });
}

int smClearScene2D(void) {
    return guarded("smClearScene2D", [&] {
        if (inWindowMode()) {
            return static_cast<int>(sendToWindowThread(msgClearScene2D, 0, 0));
        }
        return currentScene().clearScene2D();
    });
}

int smUseDisplayList(void) {
    return guarded("smUseDisplayList", [&] {
        // The list number is read on the caller's thread, also in the window mode.
        cScene &scene = currentScene();
        if (inWindowMode()) {
            return static_cast<int>(sendToWindowThread(msgUseDisplayList, scene.listId, 0));
        }
        return scene.compileDisplayList();
    });
}

cNode *snGroup(void) {
    return guarded("snGroup", [&]() -> cNode * {
        cScene &scene = currentScene();
        cGroup *group = addNewNode<cGroup>(scene.group3D);
        if (group != nullptr) {
            scene.group3D = group;
        }
        return group;
    });
}

// Unguarded and never marshalled: it only moves the current group on the caller's thread.
// Without a current scene there is no group to close.
cNode *smGroupEnd(void) {
    cScene *scene = CURRENT_SCENE;
    if (scene == nullptr) {
        return nullptr;
    }
    if (scene->group3D != scene->root3D) {
        scene->group3D = scene->group3D->parent;
    }
    return scene->group3D;
}

HDC smGetHDC(cScene *scene) {
    return sceneHandle("smGetHDC", msgGetHDC, scene, &cScene::hdc);
}

HWND smGetHWND(cScene *scene) {
    return sceneHandle("smGetHWND", msgGetHWND, scene, &cScene::window);
}

HGLRC smGetHGLRC(cScene *scene) {
    return sceneHandle("smGetHGLRC", msgGetHGLRC, scene, &cScene::hglrc);
}

} // extern "C"
