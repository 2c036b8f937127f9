// cElevationGrid3D: a height field of xDimension × zDimension points in the x-z plane, every cell
// drawn as two triangles, with optional colours and normals per point or per cell. Input is
// validated when it is set; the geometry is compiled into a display list of the node's own,
// rebuilt when the shade mode of the scene being drawn changes.
#pragma once

#include "scene/cnode.h"
#include "vxobj3d/crease_smoothing.h"
#include "vxobj3d/mesh_list.h"
#include "vxobj3d/mesh_sink.h"

#include <memory>
#include <vector>

struct cElevationGrid3D : cNode {
    static constexpr int typeNumber = 1006;

    cElevationGrid3D(int xDimension, int zDimension, float xSpacing, float zSpacing, const float *Height,
                     float CreaseAngle, BOOL Solid, BOOL ColorPerVertex, const float *Color,
                     BOOL NormalPerVertex, const Vec3 *Normal)
        : cNode(typeNumber) {
        set(xDimension, zDimension, xSpacing, zSpacing, Height, CreaseAngle, Solid, ColorPerVertex, Color,
            NormalPerVertex, Normal);
    }
    // Copies and validates the data; a violation shows the error box and leaves the node without
    // data (it then draws nothing). Returns the message, null when the data was taken.
    const char *set(int xDimension, int zDimension, float xSpacing, float zSpacing, const float *Height,
                    float CreaseAngle, BOOL Solid, BOOL ColorPerVertex, const float *Color,
                    BOOL NormalPerVertex, const Vec3 *Normal);
    void draw() override;

    bool hasData() const { return heights != nullptr; }
    // The triangles, their face normals and (smooth shading without given normals) the smoothed
    // corner normals for `shadeMode`; false when memory runs out.
    bool prepare(int shadeMode);
    // The second build stops when the list's name is still a display list before it is built.
    void checkListFree() const;
    // What the display list holds for `shadeMode`, after `prepare(shadeMode)`.
    template <class Sink> void emit(Sink &sink, int shadeMode, bool cullWasOn) const;

    int xDimension = 0;
    int zDimension = 0;
    float xSpacing = 0;
    float zSpacing = 0;
    std::unique_ptr<float[]> heights;
    int pointCount = 0;
    int triangleCount = 0;
    BOOL ColorPerVertex = 0;
    std::unique_ptr<float[]> colors; // R, G, B each
    BOOL NormalPerVertex = 0;
    std::unique_ptr<Vec3[]> normals;
    float CreaseAngle = 0;
    BOOL Solid = 0;
    MeshList ElevationGridList;
    int compiledShadeMode = 0;

private:
    void clear();
    int cellCount() const { return hasData() ? (xDimension - 1) * (zDimension - 1) : 0; }
    Vec3 point(int p) const {
        return {static_cast<float>(p % xDimension) * xSpacing, heights[static_cast<size_t>(p)],
                static_cast<float>(p / xDimension) * zSpacing};
    }

    PreparedMesh prepared_; // faces in drawing order with their normals
};

template <class Sink> void cElevationGrid3D::emit(Sink &sink, int shadeMode, bool cullWasOn) const {
    const bool smoothed = shadeMode == VX_SMOOTH && normals == nullptr;
    const bool perCellNormals = shadeMode == VX_SMOOTH && normals != nullptr && !NormalPerVertex;
    const bool perPointNormals = shadeMode == VX_SMOOTH && normals != nullptr && NormalPerVertex;
    const MeshCulling culling{Solid != 0, cullWasOn};
    culling.open(sink);
    sink.pushCurrent();
    if (!smoothed) {
        sink.shadeModel(GL_SMOOTH);
        sink.begin(GL_TRIANGLES);
    }
    const int cells = static_cast<int>(prepared_.faces.faceNormals.size() / 2);
    for (int c = 0; c < cells; ++c) {
        for (int t = 2 * c; t < 2 * c + 2; ++t) {
            if (smoothed) {
                sink.begin(GL_TRIANGLES);
            }
            if (t == 2 * c && colors != nullptr && !ColorPerVertex) {
                sink.color(&colors[3 * static_cast<size_t>(c)]);
            }
            if (t == 2 * c && perCellNormals) {
                sink.normal(normals[static_cast<size_t>(c)]);
            }
            if (shadeMode != VX_SMOOTH) {
                sendFiniteNormal(sink, prepared_.faces.faceNormals[static_cast<size_t>(t)]);
            }
            for (int k = 3 * t; k < 3 * t + 3; ++k) {
                const int p = prepared_.faces.cornerVertex[static_cast<size_t>(k)];
                if (colors != nullptr && ColorPerVertex) {
                    sink.color(&colors[3 * static_cast<size_t>(p)]);
                }
                if (perPointNormals) {
                    sink.normal(normals[static_cast<size_t>(p)]);
                } else if (smoothed) {
                    sendFiniteNormal(sink, prepared_.smoothedNormals[static_cast<size_t>(k)]);
                }
                sink.vertex(point(p));
            }
            if (smoothed) {
                sink.end();
            }
        }
    }
    if (!smoothed) {
        sink.end();
        sink.shadeModel(GL_FLAT);
    }
    sink.popCurrent();
    culling.close(sink);
}
