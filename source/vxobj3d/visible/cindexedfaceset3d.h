// cIndexedFaceSet3D: a polygon mesh given as vertices and a face index list in which every face
// ends with −1, with optional colours and normals per face or per vertex (directly or through
// index lists of their own). Input is validated when it is set; the geometry is compiled into a
// display list of the node's own, rebuilt when the shade mode of the scene being drawn changes.
#pragma once

#include "scene/cnode.h"
#include "vxobj3d/crease_smoothing.h"
#include "vxobj3d/mesh_list.h"
#include "vxobj3d/mesh_sink.h"

#include <memory>
#include <vector>

struct cIndexedFaceSet3D : cNode {
    static constexpr int typeNumber = 1008;

    cIndexedFaceSet3D(const Vec3 *Coord, int nCoord, const int *CoordIndex, int nCoordIndex,
                      float CreaseAngle, BOOL Solid, BOOL ColorPerVertex, const float *Color, int nColor,
                      const int *ColorIndex, int nColorIndex, BOOL NormalPerVertex, const Vec3 *Normal,
                      int nNormal, const int *NormalIndex, int nNormalIndex)
        : cNode(typeNumber) {
        set(Coord, nCoord, CoordIndex, nCoordIndex, CreaseAngle, Solid, ColorPerVertex, Color, nColor,
            ColorIndex, nColorIndex, NormalPerVertex, Normal, nNormal, NormalIndex, nNormalIndex);
    }
    // Copies and validates the data; the first violation shows the error box and leaves the node
    // without data. Returns the message of that violation, null when the data was taken.
    const char *set(const Vec3 *Coord, int nCoord, const int *CoordIndex, int nCoordIndex, float CreaseAngle,
                    BOOL Solid, BOOL ColorPerVertex, const float *Color, int nColor, const int *ColorIndex,
                    int nColorIndex, BOOL NormalPerVertex, const Vec3 *Normal, int nNormal,
                    const int *NormalIndex, int nNormalIndex);
    void draw() override;

    bool hasData() const { return vertices != nullptr; }
    // The face layout, face normals and (smooth shading without given normals) the smoothed
    // corner normals for shade mode `shadeMode`; false when memory runs out.
    bool prepare(int shadeMode);
    // The second build stops when the list's name is still a display list before it is built.
    void checkListFree() const;
    // What the display list holds for `shadeMode`, after `prepare(shadeMode)`.
    template <class Sink> void emit(Sink &sink, int shadeMode, bool cullWasOn) const;

    std::unique_ptr<Vec3[]> vertices;
    int vertexCount = 0;
    std::unique_ptr<int[]> indices;
    int indexCount = 0;
    int faceCount = 0;
    BOOL ColorPerVertex = 0;
    std::unique_ptr<float[]> colors; // R, G, B each
    int colorCount = 0;
    std::unique_ptr<int[]> colorIndices;
    int colorIndexCount = 0;
    BOOL NormalPerVertex = 0;
    std::unique_ptr<Vec3[]> normals;
    int normalCount = 0;
    std::unique_ptr<int[]> normalIndices;
    int normalIndexCount = 0;
    BOOL Solid = 0;
    float CreaseAngle = 0;
    MeshList IndexedFaceSetList;
    int compiledShadeMode = 0;

private:
    struct IndexListMessages {
        const char *allocation, *perVertexLength, *perFaceLength, *tooLarge;
    };
    void clear();
    const char *takeIndexList(const int *source, int count, bool perVertex, int valueCount,
                              std::unique_ptr<int[]> &target, int &targetCount,
                              const IndexListMessages &messages) const;
    template <class Sink> void sendColor(Sink &sink, int number) const {
        if (number >= 0 && number < colorCount) {
            sink.color(&colors[3 * static_cast<size_t>(number)]);
        }
    }
    template <class Sink> void sendNormal(Sink &sink, int number) const {
        if (number >= 0 && number < normalCount) {
            sink.normal(normals[static_cast<size_t>(number)]);
        }
    }

    PreparedMesh prepared_; // faces in drawing order with their normals
};

// The next entry of a per-corner index list that is not −1, from position `k` on; −1 when the
// list is used up.
inline int nextCornerEntry(const int *list, int count, int &k) {
    while (k < count && list[k] == -1) {
        ++k;
    }
    return k < count ? list[k++] : -1;
}

template <class Sink> void cIndexedFaceSet3D::emit(Sink &sink, int shadeMode, bool cullWasOn) const {
    const bool faceted = shadeMode != VX_SMOOTH;
    const bool givenNormals = normals != nullptr;
    const MeshCulling culling{Solid != 0, cullWasOn};
    culling.open(sink);
    sink.pushCurrent();
    if (faceted) {
        sink.shadeModel(GL_SMOOTH);
    }
    int colorK = 0, normalK = 0;
    const int faces = static_cast<int>(prepared_.faces.faceNormals.size());
    for (int f = 0; f < faces; ++f) {
        sink.begin(GL_POLYGON);
        if (colors != nullptr && !ColorPerVertex) {
            sendColor(sink, colorIndices != nullptr ? (f < colorIndexCount ? colorIndices[f] : -1) : f);
        }
        if (faceted) {
            sendFiniteNormal(sink, prepared_.faces.faceNormals[static_cast<size_t>(f)]);
        } else if (givenNormals && !NormalPerVertex) {
            sendNormal(sink, normalIndices != nullptr ? (f < normalIndexCount ? normalIndices[f] : -1) : f);
        }
        for (int k = prepared_.faces.cornerStart[static_cast<size_t>(f)];
             k < prepared_.faces.cornerStart[static_cast<size_t>(f) + 1]; ++k) {
            const int vertex = prepared_.faces.cornerVertex[static_cast<size_t>(k)];
            if (colors != nullptr && ColorPerVertex) {
                sendColor(sink, colorIndices != nullptr
                                    ? nextCornerEntry(colorIndices.get(), colorIndexCount, colorK)
                                    : vertex);
            }
            if (!faceted && givenNormals && NormalPerVertex) {
                sendNormal(sink, normalIndices != nullptr
                                     ? nextCornerEntry(normalIndices.get(), normalIndexCount, normalK)
                                     : vertex);
            } else if (!faceted && !givenNormals) {
                sendFiniteNormal(sink, prepared_.smoothedNormals[static_cast<size_t>(k)]);
            }
            sink.vertex(vertices[static_cast<size_t>(vertex)]);
        }
        sink.end();
    }
    if (faceted || givenNormals) {
        sink.shadeModel(GL_FLAT);
    }
    sink.popCurrent();
    culling.close(sink);
}
