/* DizivavaNode.h — the node base class, for C++ applications that add node classes of their own.
 *
 * Every node of a scene is a cNode: the library's own classes and an application's alike. An
 * application derives a class, gives its constructor a class number, implements `draw` with
 * OpenGL (3D, numbers below 3000) or GDI on the scene's device context (2D, above 3000), and
 * hands a new object to smAddNode or smAddNode2D. From then on the list that holds it owns it: it
 * is drawn on every render in list order and deleted through the virtual destructor when it is
 * removed, its list cleared or its scene destroyed.
 *
 * This is the library's own definition of the class: the library is built with it.
 */
#ifndef DIZIVAVA_NODE_H
#define DIZIVAVA_NODE_H

#ifndef __cplusplus
#error "DizivavaNode.h declares a C++ class; C programs use the node functions of Dizivava.h"
#endif

#include <Dizivava.h>

struct DZ_EXPORT cNode {
    explicit cNode(int type) : type(type) {}
    virtual ~cNode();
    cNode(const cNode &) = delete;
    cNode &operator=(const cNode &) = delete;

    /* Renders the node: a 3D node with OpenGL into the current scene's context, a 2D node with GDI
     * on the device context of the scene being drawn (smGetHDC). */
    virtual void draw() = 0;

    bool is3D() const { return type < kindBorder; }
    bool is2D() const { return type > kindBorder; }

    static constexpr int kindBorder = 3000; /* class numbers below are 3D nodes, above 2D nodes */

    const int type;            /* the class number */
    unsigned int pickName = 0; /* the library's: the node's selection name while it has one */
    cNode *next = nullptr;     /* the next node of the list that holds this one */
};

#endif /* DIZIVAVA_NODE_H */
