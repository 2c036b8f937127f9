// cNode: the base of every node. A node knows its class number and how to draw itself; the list
// that holds it links it through `next` and owns it (deleting a node through a cNode pointer
// destroys the whole object). Class numbers below 3000 are 3D nodes, above 3000 2D nodes.
#pragma once

#include <Dizivava.h>

struct cNode {
    explicit cNode(int type) : type(type) {}
    virtual ~cNode();
    cNode(const cNode &) = delete;
    cNode &operator=(const cNode &) = delete;

    // Renders the node: 3D nodes with OpenGL into CURRENT_SCENE's context, 2D nodes with GDI on
    // ActiveScene's device context.
    virtual void draw() = 0;

    bool is3D() const { return type < kindBorder; }
    bool is2D() const { return type > kindBorder; }

    static constexpr int kindBorder = 3000;

    const int type;
    unsigned int pickName = 0; // the node's selection name while it has one (selection_names.h)
    cNode *next = nullptr;
};
