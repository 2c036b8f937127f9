// The exported list operations of the current scene: adding, inserting, deleting and clearing
// nodes, and opening and closing 3D groups. Each guarded export acts on CURRENT_SCENE.
#include "cscene.h"
#include "current_scene.h"
#include "guard.h"
#include "vxobj3d/visible/cgroup.h"

#include <new>

extern "C" {

// Not guarded: every other export in this file acts on whichever scene was set here last.
void smCurrentScene(cScene *scene) { CURRENT_SCENE = scene; }

int smAddNode(cNode *NodeToAdd) {
    return guarded("smAddNode", [&] {
        // The node goes into group3D, the group that is currently open, which is not necessarily
        // the root.
        currentScene().group3D->add(NodeToAdd);
        return 1;
    });
}

int smAddNode2D(cNode *NodeToAdd) {
    return guarded("smAddNode2D", [&] {
        currentScene().group2D->add(NodeToAdd);
        return 1;
    });
}

int smInsertAfter(cNode *NodeBefore, BOOL InsertMode) {
    return guarded("smInsertAfter", [&] {
        // The open group receives the node and the mode. Where later adds land is decided by
        // setCursor.
        currentScene().group3D->setCursor(NodeBefore, InsertMode);
        return 1;
    });
}

int smInsertAfter2D(cNode *NodeBefore, BOOL InsertMode) {
    return guarded("smInsertAfter2D", [&] {
        currentScene().group2D->setCursor(NodeBefore, InsertMode);
        return 1;
    });
}

cNode *smDelNode(cNode *NodeToDelete) {
    // The result is whatever remove returns for this node.
    return guarded("smDelNode", [&] { return currentScene().group3D->remove(NodeToDelete); });
}

cNode *smDelNode2D(cNode *NodeToDelete) {
    return guarded("smDelNode2D", [&] { return currentScene().group2D->remove(NodeToDelete); });
}

int smClearScene(void) {
    return guarded("smClearScene", [&] {
        cScene &scene = currentScene();
        scene.group3D->clear();
        // has3D is cleared along with the list.
        scene.has3D = 0;
        return 1;
    });
}

int smClearScene2D(void) {
    return guarded("smClearScene2D", [&] {
        cScene &scene = currentScene();
        scene.group2D->clear();
        // The device context's current position returns to the origin, but scene.pos2D keeps its
        // value.
        MoveToEx(scene.hdc, 0, 0, nullptr);
        scene.has2D = 0;
        return 1;
    });
}

cNode *snGroup(void) {
    return guarded("snGroup", [&]() -> cNode * {
        cScene &scene = currentScene();
        // The new group's parent is the group open now. The nothrow form makes an allocation
        // failure return null instead of throwing.
        cGroup *group = new (std::nothrow) cGroup(scene.group3D);
        if (group == nullptr) {
            return nullptr;
        }
        // The group is added before it becomes the open group, so it goes into its parent and not
        // into itself.
        smAddNode(group);
        scene.group3D = group;
        return group;
    });
}

// Unguarded, as the groups are switched on the caller's thread.
cNode *smGroupEnd(void) {
    cScene *scene = CURRENT_SCENE;
    // At the root nothing changes and the root is returned, so extra ends never move above it.
    if (scene->group3D != scene->root3D) {
        scene->group3D = scene->group3D->parent;
    }
    return scene->group3D;
}

} // extern "C"
