/*
 * Turns two opposite corners into the box's eight ordered corners and draws all six faces inside
 * one GL_QUADS batch.
 */
#include "vxobj3d/visible/cbox3d.h"

#include "scene/node_frame.h"
#include "vxobj3d/face_normal.h"

#include <algorithm>
#include <iterator>

void cBox3D::set(Vec3 first, Vec3 opposite, int newOrientation) {
    // Taking the min and max per axis makes the corner order irrelevant: (1,0,2) and (0,3,1) both
    // give x 0…1, y 0…3, z 1…2.
    const float xmin = std::min(first.x, opposite.x), xmax = std::max(first.x, opposite.x);
    const float ymin = std::min(first.y, opposite.y), ymax = std::max(first.y, opposite.y);
    const float zmin = std::min(first.z, opposite.z), zmax = std::max(first.z, opposite.z);
    const Vec3 corners[8] = {{xmin, ymin, zmax}, {xmax, ymin, zmax}, {xmax, ymin, zmin}, {xmin, ymin, zmin},
                             {xmin, ymax, zmax}, {xmax, ymax, zmax}, {xmax, ymax, zmin}, {xmin, ymax, zmin}};
    std::copy(std::begin(corners), std::end(corners), corner);
    orientation = newOrientation;
}

void cBox3D::draw() {
    // sendFaces only sends normals and vertices, so the whole box fits between a single glBegin
    // and glEnd.
    GLVertexSink sink;
    glBegin(GL_QUADS);
    sendFaces(sink);
    glEnd();
}

extern "C" cNode *snBox(cNode *Node, Vec3 corner, Vec3 opposite, int orientation) {
    return createOrModify<cBox3D>("snBox", Node, corner, opposite, orientation);
}
