// Crease-angle smoothing of a polygon mesh: every corner gets the averaged normal of the faces
// round its vertex that meet at less than the crease angle, so that sharper edges stay visible.
#pragma once

#include "scene/vec3_math.h"

#include <new>
#include <vector>

// A mesh as the smoothing sees it: face f has the corners cornerStart[f] … cornerStart[f + 1] − 1,
// each the number of its vertex (0 … vertexCount − 1), and the face normal faceNormals[f].
struct SmoothingMesh {
    std::vector<int> cornerStart; // one more entry than there are faces
    std::vector<int> cornerVertex;
    std::vector<Vec3> faceNormals;
    int vertexCount = 0;
};

// One normal per corner, in corner order. Throws std::bad_alloc when memory runs out.
std::vector<Vec3> creaseSmoothedNormals(const SmoothingMesh &mesh, float creaseAngle);

// A mesh node's faces as last prepared for drawing, with the smoothed corner normals when it is
// shaded smoothly without normals of its own (otherwise none).
struct PreparedMesh {
    SmoothingMesh faces;
    std::vector<Vec3> smoothedNormals;

    // Fills the faces with `build(mesh)` and smooths them when `smooth`; false, and nothing
    // prepared, when memory runs out.
    template <class Build> bool prepare(Build build, bool smooth, float creaseAngle) {
        try {
            SmoothingMesh mesh;
            mesh.cornerStart.push_back(0);
            build(mesh);
            smoothedNormals = smooth ? creaseSmoothedNormals(mesh, creaseAngle) : std::vector<Vec3>();
            faces = std::move(mesh);
            return true;
        } catch (const std::bad_alloc &) {
            clear();
            return false;
        }
    }
    void clear() {
        faces = SmoothingMesh();
        smoothedNormals.clear();
    }
};
