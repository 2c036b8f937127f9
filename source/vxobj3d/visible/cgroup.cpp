// The list machinery of cGroup: adding at the cursor, moving the cursor, removing, clearing and
// drawing the children in order.
#include "vxobj3d/visible/cgroup.h"

#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/selection_names.h"

cGroup::~cGroup() {
    deleteChildren();
}

void cGroup::add(cNode *node) {
    assignSelectionName(node);
    if (first == nullptr) {
        first = last = cursor = node;
        // The content flags are set on the current scene whichever list receives the node.
        if (node->is3D()) {
            CURRENT_SCENE->has3D = 1;
        } else if (node->is2D()) {
            CURRENT_SCENE->has2D = 1;
        }
    } else if (cursor == last) {
        last->next = node;
        cursor = last = node;
    } else {
        node->next = cursor->next;
        cursor->next = node;
    }
    if (insertMode == 0) {
        cursor = last;
    }
}

void cGroup::setCursor(cNode *node, BOOL mode) {
    cursor = node;
    insertMode = mode;
}

cNode *cGroup::remove(cNode *node) {
    // A null node is in no list (without this test the walk below would reach it past the end).
    if (first == nullptr || node == nullptr) {
        return nullptr;
    }
    cNode *predecessor = first;
    while (predecessor != nullptr && predecessor->next != node) {
        predecessor = predecessor->next;
    }
    if (predecessor != nullptr) {
        if (node == last) {
            last = predecessor;
        }
        if (node == cursor) {
            cursor = predecessor;
        }
        predecessor->next = node->next;
        delete node;
        return predecessor->next;
    }
    if (node != first) {
        return nullptr;
    }
    if (node == last) {
        delete node;
        first = last = cursor = nullptr;
        insertMode = 0;
        return nullptr;
    }
    first = node->next;
    if (node == cursor) {
        cursor = first;
    }
    delete node;
    return first;
}

void cGroup::clear() {
    deleteChildren();
    first = last = cursor = nullptr;
    insertMode = 0;
}

void cGroup::draw() {
    for (cNode *node = first; node != nullptr; node = node->next) {
        if (CURRENT_SCENE->renderMode == GL_SELECT && node->is3D()) {
            glLoadName(selectionName(node));
        }
        node->draw();
    }
}

void cGroup::deleteChildren() {
    cNode *node = first;
    while (node != nullptr) {
        cNode *following = node->next;
        delete node;
        node = following;
    }
}
