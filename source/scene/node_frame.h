// The frame every node-creating export (sn…) shares. Its first argument `Node` is null to
// create a node at the current insertion point, or an existing node of the export's own class
// to change in place; a node of another class gives null and changes nothing.
//
// A node class provides `typeNumber`, a constructor taking the export's arguments and a `set`
// taking the same arguments (the constructor calls it too):
//
//     cNode *snBox(cNode *Node, Vec3 corner, Vec3 opposite, int orientation) {
//         return createOrModify<cBox3D>("snBox", Node, corner, opposite, orientation);
//     }
#pragma once

#include "scene/cnode.h"
#include "scene/guard.h"

#include <new>

extern "C" int smAddNode(cNode *NodeToAdd);
extern "C" int smAddNode2D(cNode *NodeToAdd);

// A new node of the class, added to the current 3D group or 2D list (through the marshalled
// insertion in the window mode); null when it cannot be allocated or is refused, and then
// nothing is added.
template <class Node, class... Arguments> Node *addNewNode(const Arguments &...arguments) {
    Node *node = new (std::nothrow) Node(arguments...);
    if (node == nullptr) {
        return nullptr;
    }
    const int added = Node::typeNumber < cNode::kindBorder ? smAddNode(node) : smAddNode2D(node);
    if (added == 0) {
        delete node; // refused by the second build's checks: it is in no list
        return nullptr;
    }
    return node;
}

template <class Node, class... Arguments>
cNode *createOrModify(const char *guardName, cNode *existing, const Arguments &...arguments) {
    return guarded(guardName, [&]() -> cNode * {
        if (existing == nullptr) {
            return addNewNode<Node>(arguments...);
        }
        if (existing->type != Node::typeNumber) {
            return nullptr;
        }
        // Runs on the caller's thread also in the window mode; the node stays in its place.
        static_cast<Node *>(existing)->set(arguments...);
        return existing;
    });
}
