/*
 * Holds a height field and hands it to drawMesh with the node's own display list. set copies and
 * validates the data. prepare turns it into two triangles per cell, with face normals and, for
 * smooth shading without given normals, corner normals smoothed by crease angle. A rejected set
 * clears every array, so hasData is false and draw does nothing.
 */
#include "vxobj3d/visible/celevationgrid3d.h"

#include "scene/argument_checks.h"
#include "scene/node_frame.h"
#include "vxobj3d/face_normal.h"
#include "vxobj3d/mesh_input.h"

#include <climits>

// Arrays, counts and prepared faces are reset together, so no part of an earlier grid survives.
void cElevationGrid3D::clear() {
    heights.reset();
    colors.reset();
    normals.reset();
    pointCount = triangleCount = 0;
    prepared_.clear();
}

const char *cElevationGrid3D::set(int newXDimension, int newZDimension, float newXSpacing, float newZSpacing,
                                  const float *Height, float newCreaseAngle, BOOL newSolid,
                                  BOOL newColorPerVertex, const float *Color, BOOL newNormalPerVertex,
                                  const Vec3 *Normal) {
    // Clearing before the checks means a rejected call also drops the data of the previous set.
    clear();
    xDimension = newXDimension;
    zDimension = newZDimension;
    xSpacing = newXSpacing;
    zSpacing = newZSpacing;
    CreaseAngle = newCreaseAngle;
    Solid = newSolid;
    compiledShadeMode = 0;
    // fail clears whatever was copied before the error and returns the message given by
    // reportMeshError.
    const auto fail = [this](const char *message) {
        clear();
        return reportMeshError("ElevationGrid", message);
    };
    // Each dimension must be at least 1 and their product must be a count: two negative
    // dimensions or an overflowing product would otherwise pass as a grid.
    const long long points = static_cast<long long>(xDimension) * zDimension;
    if (Height == nullptr || !(xSpacing > 0) || !(zSpacing > 0) || xDimension < 1 || zDimension < 1 ||
        points < 4 || points > INT_MAX) {
        return fail("Invalid input parameter(s)");
    }
    pointCount = static_cast<int>(points);
    heights = copyOfArray(Height, points);
    if (heights == nullptr) {
        return fail("Allocation of height array failed");
    }
    // A 3 × 4 grid has 12 points and 6 cells, so per-point colours copy 36 floats and per-cell
    // colours copy 18.
    const long long cells = static_cast<long long>(xDimension - 1) * (zDimension - 1);
    ColorPerVertex = newColorPerVertex;
    if (Color != nullptr) {
        colors = copyOfArray(Color, 3 * (ColorPerVertex ? points : cells));
        if (colors == nullptr) {
            return fail("Allocation of array col failed");
        }
    }
    NormalPerVertex = newNormalPerVertex;
    if (Normal != nullptr) {
        normals = copyOfArray(Normal, NormalPerVertex ? points : cells);
        if (normals == nullptr) {
            return fail("Allocation of normal array failed");
        }
    }
    // Null tells the caller the data was taken.
    return nullptr;
}

bool cElevationGrid3D::prepare(int shadeMode) {
    const int cells = cellCount();
    // Each cell adds six corner indices whose counts are stored as int, so 6 × cells must not pass
    // INT_MAX.
    if (cells > INT_MAX / 6) {
        return false; // its corners could not be counted
    }
    triangleCount = 2 * cells;
    const auto build = [this, cells](SmoothingMesh &mesh) {
        mesh.vertexCount = pointCount;
        mesh.cornerVertex.reserve(6 * static_cast<size_t>(cells));
        mesh.faceNormals.reserve(2 * static_cast<size_t>(cells));
        for (int j = 0; j + 1 < zDimension; ++j) {
            for (int i = 0; i + 1 < xDimension; ++i) {
                // p is a cell's corner with the lowest x and z. With xDimension 3 and p = 0: right
                // is 1, below is 3, diagonal is 4. The cell's triangles are then (0,3,1) and
                // (3,4,1).
                const int p = i + j * xDimension, right = p + 1, below = p + xDimension, diagonal = below + 1;
                for (const int corner : {p, below, right, below, diagonal, right}) {
                    mesh.cornerVertex.push_back(corner);
                    // Every third corner ends a triangle, so cornerStart receives 3, 6, 9, …, the
                    // end offset of each triangle.
                    if (mesh.cornerVertex.size() % 3 == 0) {
                        mesh.cornerStart.push_back(static_cast<int>(mesh.cornerVertex.size()));
                    }
                }
                // Two face normals per cell, pushed in triangle order, so triangle t finds its
                // normal at index t, as emit expects.
                mesh.faceNormals.push_back(faceNormal(point(p), point(below), point(right)));
                mesh.faceNormals.push_back(faceNormal(point(below), point(diagonal), point(right)));
            }
        }
    };
    // Smoothing is asked for only in the case emit treats as smoothed: smooth shading without
    // given normals.
    return prepared_.prepare(build, shadeMode == VX_SMOOTH && normals == nullptr, CreaseAngle);
}

void cElevationGrid3D::checkListFree() const {
    // The display list's name must not already name a list when building starts.
    DZ_ASSERT(!glIsList(ElevationGridList));
}

void cElevationGrid3D::draw() {
    if (hasData()) { // a grid without data draws nothing, not even a list it built before
        drawMesh(*this, ElevationGridList, compiledShadeMode);
    }
}

extern "C" cNode *snElevationGrid(cNode *Node, int xDimension, int zDimension, float xSpacing, float zSpacing,
                                  const float *Height, float CreaseAngle, BOOL Solid, BOOL ColorPerVertex,
                                  const float *Color, BOOL NormalPerVertex, const Vec3 *Normal) {
    // When Height fails the probe, the call returns null before any node is created or changed.
    if (!probeArgument(Height, "snElevationGrid(Height)")) {
        return nullptr;
    }
    return createOrModify<cElevationGrid3D>("snEvaluationGrid", Node, xDimension, zDimension, xSpacing,
                                            zSpacing, Height, CreaseAngle, Solid, ColorPerVertex, Color,
                                            NormalPerVertex, Normal);
}
