#include "vxobj3d/visible/cindexedfaceset3d.h"

#include "argument_checks.h"
#include "node_frame.h"
#include "vxobj3d/face_normal.h"
#include "vxobj3d/mesh_input.h"

#include <limits>

void cIndexedFaceSet3D::clear() {
    vertices.reset();
    indices.reset();
    colors.reset();
    colorIndices.reset();
    normals.reset();
    normalIndices.reset();
    vertexCount = indexCount = faceCount = colorCount = colorIndexCount = normalCount = normalIndexCount = 0;
    faces_ = SmoothingMesh();
    smoothedNormals_.clear();
}

const char *cIndexedFaceSet3D::set(const Vec3 *Coord, int nCoord, const int *CoordIndex, int nCoordIndex,
                                   float newCreaseAngle, BOOL newSolid, BOOL newColorPerVertex, const float *Color,
                                   int nColor, const int *ColorIndex, int nColorIndex, BOOL newNormalPerVertex,
                                   const Vec3 *Normal, int nNormal, const int *NormalIndex, int nNormalIndex) {
    clear();
    Solid = newSolid;
    CreaseAngle = newCreaseAngle;
    compiledShadeMode = 0;
    const auto fail = [this](const char *message) {
        clear();
        return reportMeshError("IndexedFaceSet", message);
    };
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
    for (int k = 0; k < indexCount; ++k) {
        if (indices[k] == -1) {
            ++faceCount;
        } else if (indices[k] >= nCoord) {
            return fail("Coord index > number of coords");
        } else if (indices[k] < -1) {
            return fail("Coord index < -1"); // would name no vertex
        }
    }
    ColorPerVertex = newColorPerVertex;
    if (Color != nullptr && nColor != 0) {
        colors = copyOfArray(Color, 3LL * nColor);
        if (colors == nullptr) {
            return fail("Allocation of array col failed");
        }
        colorCount = nColor;
        if (ColorIndex != nullptr && nColorIndex != 0) {
            colorIndices = copyOfArray(ColorIndex, nColorIndex);
            if (colorIndices == nullptr) {
                return fail("Allocation of array coli failed");
            }
            colorIndexCount = nColorIndex;
            if (ColorPerVertex && nColorIndex != nCoordIndex) {
                return fail("NO. of color indexes <> NO. of coord. indexes");
            }
            if (!ColorPerVertex && nColorIndex != faceCount) {
                return fail("NO. of colors <> NO. of faces");
            }
            for (int k = 0; k < nColorIndex; ++k) {
                if (colorIndices[k] >= nColor) {
                    return fail("Color index > NO. of colors");
                }
            }
        } else if (!ColorPerVertex && nColor != faceCount) {
            return fail("Number of colors <> number of faces");
        } else if (ColorPerVertex && nColor != nCoord) {
            return fail("Number of colors <> number of vertices");
        }
    }
    if (Normal != nullptr && nNormal != 0) {
        NormalPerVertex = newNormalPerVertex;
        normals = copyOfArray(Normal, nNormal);
        if (normals == nullptr) {
            return fail("Allocation of normal array failed");
        }
        normalCount = nNormal;
        if (NormalIndex != nullptr && nNormalIndex != 0) {
            normalIndices = copyOfArray(NormalIndex, nNormalIndex);
            if (normalIndices == nullptr) {
                return fail("Allocation of array nori failed");
            }
            normalIndexCount = nNormalIndex;
            if (NormalPerVertex && nNormalIndex != nCoordIndex) {
                return fail("NO. of normal indexes <> NO. of coord. indexes");
            }
            if (!NormalPerVertex && nNormalIndex != faceCount) {
                return fail("NO. of normals <> NO. of faces");
            }
            for (int k = 0; k < nNormalIndex; ++k) {
                if (normalIndices[k] >= nNormal) {
                    return fail("Normal index > number of normals");
                }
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
    try {
        SmoothingMesh mesh;
        mesh.vertexCount = vertexCount;
        mesh.cornerStart.push_back(0);
        // Only runs closed by −1 are faces; a trailing run without one is not drawn.
        for (int k = 0; k < indexCount; ++k) {
            if (indices[k] == -1) {
                mesh.cornerStart.push_back(static_cast<int>(mesh.cornerVertex.size()));
            } else {
                mesh.cornerVertex.push_back(indices[k]);
            }
        }
        mesh.cornerVertex.resize(static_cast<size_t>(mesh.cornerStart.back()));
        const float none = std::numeric_limits<float>::quiet_NaN();
        for (size_t f = 0; f + 1 < mesh.cornerStart.size(); ++f) {
            const int start = mesh.cornerStart[f];
            // A face of fewer than three corners has no normal.
            mesh.faceNormals.push_back(mesh.cornerStart[f + 1] - start < 3
                                           ? Vec3{none, none, none}
                                           : faceNormal(vertices[static_cast<size_t>(mesh.cornerVertex[start])],
                                                        vertices[static_cast<size_t>(mesh.cornerVertex[start + 1])],
                                                        vertices[static_cast<size_t>(mesh.cornerVertex[start + 2])]));
        }
        smoothedNormals_.clear();
        if (shadeMode == VX_SMOOTH && normals == nullptr) {
            smoothedNormals_ = creaseSmoothedNormals(mesh, CreaseAngle);
        }
        faces_ = std::move(mesh);
        return true;
    } catch (const std::bad_alloc &) {
        faces_ = SmoothingMesh();
        smoothedNormals_.clear();
        return false;
    }
}

void cIndexedFaceSet3D::draw() {
    drawMesh(*this, IndexedFaceSetList, compiledShadeMode);
}

extern "C" cNode *snIndexedFaceSet(cNode *Node, const Vec3 *Coord, int nCoord, const int *CoordIndex,
                                   int nCoordIndex, float CreaseAngle, BOOL Solid, BOOL ColorPerVertex,
                                   const float *Color, int nColor, const int *ColorIndex, int nColorIndex,
                                   BOOL NormalPerVertex, const Vec3 *Normal, int nNormal, const int *NormalIndex,
                                   int nNormalIndex) {
    if (!probeArgument(Coord, "snIndexedFaceSet(Coord)") ||
        !probeArgument(CoordIndex, "snIndexedFaceSet(CoordIndex)")) {
        return nullptr;
    }
    return createOrModify<cIndexedFaceSet3D>("snIndexedFaceSet", Node, Coord, nCoord, CoordIndex, nCoordIndex,
                                             CreaseAngle, Solid, ColorPerVertex, Color, nColor, ColorIndex,
                                             nColorIndex, NormalPerVertex, Normal, nNormal, NormalIndex,
                                             nNormalIndex);
}
