// cGroup: a node that owns an ordered, singly linked list of children. It is the 3D group node
// (snGroup) and also the scene's two root lists. New children go in after `cursor`; with
// `insertMode` 0 the cursor returns to the end after each insertion, otherwise it stays where
// setCursor put it. The group owns its children: remove, clear and its destructor delete them.
#pragma once

#include "scene/cnode.h"

struct cGroup : cNode {
    static constexpr int typeNumber = 1007;

    explicit cGroup(cGroup *parent = nullptr) : cNode(typeNumber), parent(parent) {}
    ~cGroup() override;

    void add(cNode *node);
    void setCursor(cNode *node, BOOL mode);
    cNode *remove(cNode *node); // deletes the node; the node that followed it, or null
    void clear();
    void draw() override;

    cNode *first = nullptr;
    cNode *last = nullptr;
    cNode *cursor = nullptr; // null exactly when the list is empty
    BOOL insertMode = 0;
    cGroup *parent; // the group that was current when this one was opened; null for root lists

private:
    void deleteChildren();
};
