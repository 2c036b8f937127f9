/*
 * Validates and stores a polygon mesh, then builds the face layout it is drawn from. set clears
 * the node, copies the coordinates and the face index list, counts faces by their closing −1, then
 * checks the optional colours and normals, with takeIndexList checking their index lists. Any
 * failure goes through `fail`, which clears everything and reports. prepare turns the index list
 * into corner runs with one face normal each and hands them to prepared_. draw passes the node,
 * its list and compiledShadeMode to drawMesh.
 */
#include "vxobj3d/visible/cindexedfaceset3d.h"

#include "scene/argument_checks.h"
#include "scene/node_frame.h"
#include "vxobj3d/face_normal.h"
#include "vxobj3d/mesh_input.h"

#include <limits>

// Drops every array, zeroes every count and empties the prepared faces, so hasData is false
// afterwards; set calls this first and again on each failure.
void cIndexedFaceSet3D::clear() {
    vertices.reset();
    indices.reset();
    colors.reset();
    colorIndices.reset();
    normals.reset();
    normalIndices.reset();
    vertexCount = indexCount = faceCount = colorCount = colorIndexCount = normalCount = normalIndexCount = 0;
    prepared_.clear();
}

// Copies a colour or normal index list: given per corner it runs beside the face index list,
// given per face it has one entry per face; no entry may name a value beyond `valueCount`.
const char *cIndexedFaceSet3D::takeIndexList(const int *source, int count, bool perVertex, int valueCount,
                                             std::unique_ptr<int[]> &target, int &targetCount,
                                             const IndexListMessages &messages) const {
    // The list is copied and counted before it is checked; a failing check returns its message and
    // leaves the clearing to the caller's `fail`.
    target = copyOfArray(source, count);
    if (target == nullptr) {
        return messages.allocation;
    }
    targetCount = count;
    // With faces {0,1,2,−1, 2,3,0,−1}, indexCount is 8 and faceCount 2, so a per-corner list needs
    // 8 entries (its −1 positions included) and a per-face list needs 2.
    if (perVertex && count != indexCount) {
        return messages.perVertexLength;
    }
    if (!perVertex && count != faceCount) {
        return messages.perFaceLength;
    }
    // Each entry is compared with valueCount: with 4 colours, an entry of 3 passes and 4 fails.
    for (int k = 0; k < count; ++k) {
        if (target[k] >= valueCount) {
            return messages.tooLarge;
        }
    }
    return nullptr;
}

const char *cIndexedFaceSet3D::set(const Vec3 *Coord, int nCoord, const int *CoordIndex, int nCoordIndex,
                                   float newCreaseAngle, BOOL newSolid, BOOL newColorPerVertex,
                                   const float *Color, int nColor, const int *ColorIndex, int nColorIndex,
                                   BOOL newNormalPerVertex, const Vec3 *Normal, int nNormal,
                                   const int *NormalIndex, int nNormalIndex) {
    // Clearing first means no array or count from an earlier set survives a new one.
    clear();
    Solid = newSolid;
    CreaseAngle = newCreaseAngle;
    compiledShadeMode = 0;
    // Every failing check returns through here, so the node is left empty and the caller gets what
    // reportMeshError returns for the message.
    const auto fail = [this](const char *message) {
        clear();
        return reportMeshError("IndexedFaceSet", message);
    };
    // Coordinates and their index list are required; a null pointer or zero count for either stops
    // before anything is copied.
    if (Coord == nullptr || nCoord == 0 || CoordIndex == nullptr || nCoordIndex == 0) {
        return fail("Invalid input parameter");
    }
    vertices = copyOfArray(Coord, nCoord);
    if (vertices == nullptr) {
        return fail("Allocation of array ver failed");
    }
    vertexCount = nCoord;
    indices = copyOfArray(CoordIndex, nCoordIndex);
    if (indices == nullptr) {
        return fail("Allocation of array veri failed");
    }
    indexCount = nCoordIndex;
    // Each −1 closes a face, so faceCount is the number of −1 entries. With nCoord 4, an index of
    // 4 fails, as does −2.
    for (int k = 0; k < indexCount; ++k) {
        if (indices[k] == -1) {
            ++faceCount;
        } else if (indices[k] >= nCoord) {
            return fail("Coord index > number of coords");
        } else if (indices[k] < -1) {
            return fail("Coord index < -1"); // would name no vertex
        }
    }
    // ColorPerVertex is stored even when no colours are given; NormalPerVertex below is stored
    // only when normals are.
    ColorPerVertex = newColorPerVertex;
    if (Color != nullptr && nColor != 0) {
        // Three floats per colour, so 5 colours take 15; the product is formed as long long so it
        // is not computed in int.
        colors = copyOfArray(Color, 3LL * nColor);
        if (colors == nullptr) {
            return fail("Allocation of array col failed");
        }
        colorCount = nColor;
        // With an index list, takeIndexList checks it; without one, colours are picked by face or
        // vertex number, so their count must equal faceCount or nCoord.
        if (ColorIndex != nullptr && nColorIndex != 0) {
            static constexpr IndexListMessages messages{
                "Allocation of array coli failed", "NO. of color indexes <> NO. of coord. indexes",
                "NO. of colors <> NO. of faces", "Color index > NO. of colors"};
            if (const char *message = takeIndexList(ColorIndex, nColorIndex, ColorPerVertex != 0, nColor,
                                                    colorIndices, colorIndexCount, messages)) {
                return fail(message);
            }
        } else if (!ColorPerVertex && nColor != faceCount) {
            return fail("Number of colors <> number of faces");
        } else if (ColorPerVertex && nColor != nCoord) {
            return fail("Number of colors <> number of vertices");
        }
    }
    // Without an index list, per-face normals must number exactly faceCount, while per-vertex
    // normals need at least nCoord and may be more.
    if (Normal != nullptr && nNormal != 0) {
        NormalPerVertex = newNormalPerVertex;
        normals = copyOfArray(Normal, nNormal);
        if (normals == nullptr) {
            return fail("Allocation of normal array failed");
        }
        normalCount = nNormal;
        if (NormalIndex != nullptr && nNormalIndex != 0) {
            static constexpr IndexListMessages messages{
                "Allocation of array nori failed", "NO. of normal indexes <> NO. of coord. indexes",
                "NO. of normals <> NO. of faces", "Normal index > number of normals"};
            if (const char *message = takeIndexList(NormalIndex, nNormalIndex, NormalPerVertex != 0, nNormal,
                                                    normalIndices, normalIndexCount, messages)) {
                return fail(message);
            }
        } else if (!NormalPerVertex && nNormal != faceCount) {
            return fail("Number of normals <> number of faces");
        } else if (NormalPerVertex && nNormal < nCoord) {
            return fail("Number of normals <> number of vertices");
        }
    }
    return nullptr;
}

bool cIndexedFaceSet3D::prepare(int shadeMode) {
    const auto build = [this](SmoothingMesh &mesh) {
        mesh.vertexCount = vertexCount;
        // Only runs closed by −1 are faces; a trailing run without one is not drawn.
        for (int k = 0; k < indexCount; ++k) {
            if (indices[k] == -1) {
                mesh.cornerStart.push_back(static_cast<int>(mesh.cornerVertex.size()));
            } else {
                mesh.cornerVertex.push_back(indices[k]);
            }
        }
        mesh.cornerVertex.resize(static_cast<size_t>(mesh.cornerStart.back()));
        // A NaN vector marks a missing normal; emit sends face normals through sendFiniteNormal.
        const float none = std::numeric_limits<float>::quiet_NaN();
        // Face f runs from cornerStart[f] up to cornerStart[f + 1]; its normal comes from its
        // first three corners.
        for (size_t f = 0; f + 1 < mesh.cornerStart.size(); ++f) {
            const int start = mesh.cornerStart[f];
            const auto corner = [&](int k) {
                return vertices[static_cast<size_t>(mesh.cornerVertex[start + k])];
            };
            // A face of fewer than three corners has no normal.
            mesh.faceNormals.push_back(mesh.cornerStart[f + 1] - start < 3
                                           ? Vec3{none, none, none}
                                           : faceNormal(corner(0), corner(1), corner(2)));
        }
    };
    // Smoothed corner normals are asked for only under VX_SMOOTH when no normals were given; build
    // is handed to prepared_ together with CreaseAngle.
    return prepared_.prepare(build, shadeMode == VX_SMOOTH && normals == nullptr, CreaseAngle);
}

void cIndexedFaceSet3D::checkListFree() const {
    // Asserts that the name in IndexedFaceSetList is not yet a live display list.
    DZ_ASSERT(!glIsList(IndexedFaceSetList));
}

void cIndexedFaceSet3D::draw() {
    drawMesh(*this, IndexedFaceSetList, compiledShadeMode);
}

extern "C" cNode *snIndexedFaceSet(cNode *Node, const Vec3 *Coord, int nCoord, const int *CoordIndex,
                                   int nCoordIndex, float CreaseAngle, BOOL Solid, BOOL ColorPerVertex,
                                   const float *Color, int nColor, const int *ColorIndex, int nColorIndex,
                                   BOOL NormalPerVertex, const Vec3 *Normal, int nNormal,
                                   const int *NormalIndex, int nNormalIndex) {
    // Only Coord and CoordIndex are probed; if either probe fails, null is returned and nothing is
    // created or changed.
    if (!probeArgument(Coord, "snIndexedFaceSet(Coord)") ||
        !probeArgument(CoordIndex, "snIndexedFaceSet(CoordIndex)")) {
        return nullptr;
    }
    // The arguments match both the constructor and set, and all of them go to createOrModify under
    // the name "snIndexedFaceSet".
    return createOrModify<cIndexedFaceSet3D>(
        "snIndexedFaceSet", Node, Coord, nCoord, CoordIndex, nCoordIndex, CreaseAngle, Solid, ColorPerVertex,
        Color, nColor, ColorIndex, nColorIndex, NormalPerVertex, Normal, nNormal, NormalIndex, nNormalIndex);
}
