// cUse3D: draws another node (its target) again at its own place in the list. It does not own
// the target, which must stay alive while the cUse3D is in a list.
#pragma once

#include "scene/cnode.h"

struct cUse3D : cNode {
    static constexpr int typeNumber = 1020;

    explicit cUse3D(cNode *target) : cNode(typeNumber), target(target) {}
    void draw() override;

    cNode *target;

private:
    bool drawing_ = false; // the target is being drawn through this node right now
};
