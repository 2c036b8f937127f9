// cBox3D: an axis-parallel box, kept as its eight corners. Whichever two opposite corners it is
// given, in whichever order, the corners are stored as
//   0 (xmin, ymin, zmax)  1 (xmax, ymin, zmax)  2 (xmax, ymin, zmin)  3 (xmin, ymin, zmin)
//   4 (xmin, ymax, zmax)  5 (xmax, ymax, zmax)  6 (xmax, ymax, zmin)  7 (xmin, ymax, zmin).
// With orientation VX_OUTSIDE the faces look outwards, with any other value inwards.
#pragma once

#include "scene/cnode.h"

struct cBox3D : cNode {
    static constexpr int typeNumber = 1003;

    cBox3D(Vec3 corner, Vec3 opposite, int orientation) : cNode(typeNumber) {
        set(corner, opposite, orientation);
    }
    void set(Vec3 corner, Vec3 opposite, int newOrientation);
    void draw() override;

    // The six faces as quads, each preceded by its axis normal.
    template <class Sink> void sendFaces(Sink &sink) const;

    Vec3 corner[8] = {};
    int orientation = VX_OUTSIDE;
};

template <class Sink> void cBox3D::sendFaces(Sink &sink) const {
    struct Face {
        Vec3 normal;
        int corners[4];
    };
    // Bottom, top, front, right, back, left.
    static constexpr Face outside[6] = {
        {{0, -1, 0}, {0, 3, 2, 1}}, {{0, 1, 0}, {4, 5, 6, 7}},  {{0, 0, 1}, {4, 0, 1, 5}},
        {{1, 0, 0}, {5, 1, 2, 6}},  {{0, 0, -1}, {6, 2, 3, 7}}, {{-1, 0, 0}, {7, 3, 0, 4}},
    };
    static constexpr Face inside[6] = {
        {{0, 1, 0}, {0, 1, 2, 3}},  {{0, -1, 0}, {4, 7, 6, 5}}, {{0, 0, -1}, {4, 5, 1, 0}},
        {{-1, 0, 0}, {5, 6, 2, 1}}, {{0, 0, 1}, {6, 7, 3, 2}},  {{1, 0, 0}, {7, 4, 0, 3}},
    };
    for (const Face &face : orientation == VX_OUTSIDE ? outside : inside) {
        sink.normal(face.normal);
        for (const int index : face.corners) {
            sink.vertex(corner[index]);
        }
    }
}
