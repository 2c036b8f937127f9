// Crease-angle smoothing of a polygon mesh: every corner gets the averaged normal of the faces
// round its vertex that meet at less than the crease angle, so that sharper edges stay visible.
#pragma once

#include "vec3_math.h"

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
