// Crease-angle smoothing on meshes given by their topology and face normals alone.
#include "vxobj3d/crease_smoothing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

Vec3 inXZ(float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    return {std::cos(radians), 0, std::sin(radians)};
}

// Four triangles round vertex 0 (a ring through vertices 1 … 4) with the given face normals.
SmoothingMesh ringOfFour(const Vec3 (&normals)[4], const int (&order)[4] = {0, 1, 2, 3}) {
    const int faces[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}};
    SmoothingMesh mesh;
    mesh.vertexCount = 5;
    mesh.cornerStart.push_back(0);
    for (const int f : order) {
        mesh.cornerVertex.insert(mesh.cornerVertex.end(), faces[f], faces[f] + 3);
        mesh.cornerStart.push_back(static_cast<int>(mesh.cornerVertex.size()));
        mesh.faceNormals.push_back(normals[f]);
    }
    return mesh;
}

bool sameNormal(const Vec3 &a, const Vec3 &b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
}

} // namespace

// Normals 0°, 90°, 60°, 30° round the ring: only the pair 0°–90° fails at crease angle 35. The
// group that ends the fan runs on over its start, so the four faces form one group.
TEST(CreaseSmoothing, AGroupRunsOnOverTheStartOfARing) {
    const Vec3 normals[4] = {inXZ(0), inXZ(90), inXZ(60), inXZ(30)};
    for (const auto &order : {std::array<int, 4>{0, 1, 2, 3}, std::array<int, 4>{0, 2, 1, 3}}) {
        const int o[4] = {order[0], order[1], order[2], order[3]};
        const SmoothingMesh mesh = ringOfFour(normals, o);
        const std::vector<Vec3> corners = creaseSmoothedNormals(mesh, 35);
        for (int f = 0; f < 4; ++f) {
            EXPECT_TRUE(sameNormal(corners[static_cast<size_t>(3 * f)], inXZ(45))) << "face " << f;
        }
    }
}

// The same faces with the crease angle 25: every pair fails, every corner keeps its face normal.
TEST(CreaseSmoothing, ASmallCreaseAngleKeepsTheFaceNormals) {
    const Vec3 normals[4] = {inXZ(0), inXZ(90), inXZ(60), inXZ(30)};
    const SmoothingMesh mesh = ringOfFour(normals);
    const std::vector<Vec3> corners = creaseSmoothedNormals(mesh, 25);
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        EXPECT_TRUE(sameNormal(corners[corner], mesh.faceNormals[corner / 3])) << corner;
    }
    EXPECT_TRUE(sameNormal(creaseSmoothedNormals(mesh, 0)[0], inXZ(0)));
}

// An open fan (no face closes the ring) is cut at its failing pair: two groups at vertex 0.
TEST(CreaseSmoothing, AnOpenFanSplitsAtItsFailingPair) {
    const Vec3 normals[4] = {inXZ(0), inXZ(20), inXZ(80), inXZ(100)};
    SmoothingMesh mesh = ringOfFour(normals);
    mesh.cornerVertex[11] = 5; // the last face no longer shares the edge 0–1 with the first
    mesh.vertexCount = 6;
    const std::vector<Vec3> corners = creaseSmoothedNormals(mesh, 30);
    EXPECT_TRUE(sameNormal(corners[0], inXZ(10)));
    EXPECT_TRUE(sameNormal(corners[3], inXZ(10)));
    EXPECT_TRUE(sameNormal(corners[6], inXZ(90)));
    EXPECT_TRUE(sameNormal(corners[9], inXZ(90)));
}

// A face that touches the vertex without sharing an edge with the fan keeps its face normal there.
TEST(CreaseSmoothing, AFaceOutsideTheFanKeepsItsNormal) {
    SmoothingMesh mesh;
    mesh.vertexCount = 7;
    mesh.cornerVertex = {0, 1, 2, 0, 2, 3, 0, 5, 6};
    mesh.cornerStart = {0, 3, 6, 9};
    mesh.faceNormals = {inXZ(0), inXZ(10), inXZ(5)};
    const std::vector<Vec3> corners = creaseSmoothedNormals(mesh, 30);
    EXPECT_TRUE(sameNormal(corners[0], inXZ(5)));
    EXPECT_TRUE(sameNormal(corners[3], inXZ(5)));
    EXPECT_TRUE(sameNormal(corners[6], inXZ(5)));
    EXPECT_TRUE(sameNormal(corners[1], inXZ(0)));
}
