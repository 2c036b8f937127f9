#include "wgl/outline_tessellation.h"

#include <GL/glu.h>

#include <array>
#include <deque>

namespace dzhost {
namespace {

using Vertex = std::array<GLdouble, 3>;

// One tessellation: the vertices handed to GLU and those its combine step makes must stay
// where they are until gluTessEndPolygon returns (a deque never moves its elements).
struct Tessellation {
    std::deque<Vertex> vertices;
    std::vector<OutlinePoint> triangles;
};

void GLAPIENTRY onVertex(void *vertex, void *data) {
    const auto *point = static_cast<const GLdouble *>(vertex);
    static_cast<Tessellation *>(data)->triangles.push_back(OutlinePoint{point[0], point[1]});
}

void GLAPIENTRY onCombine(GLdouble coords[3], void *[4], GLfloat[4], void **made, void *data) {
    auto &vertices = static_cast<Tessellation *>(data)->vertices;
    vertices.push_back(Vertex{coords[0], coords[1], coords[2]});
    *made = vertices.back().data();
}

// With an edge-flag callback GLU gives separate triangles only, never fans or strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void *) {}
void GLAPIENTRY onBegin(GLenum, void *) {}
void GLAPIENTRY onEnd(void *) {}

using Callback = void(GLAPIENTRY *)();

} // namespace

std::vector<OutlinePoint> fillTriangles(const std::vector<std::vector<OutlinePoint>> &contours) {
    Tessellation tessellation;
    GLUtesselator *tessellator = gluNewTess();
    if (!tessellator)
        return {};
    gluTessCallback(tessellator, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(onBegin));
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(onVertex));
    gluTessCallback(tessellator, GLU_TESS_END_DATA, reinterpret_cast<Callback>(onEnd));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(onEdgeFlag));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(onCombine));
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tessellator, 0, 0, 1);
    gluTessBeginPolygon(tessellator, &tessellation);
    for (const auto &contour : contours) {
        if (contour.size() < 4) // a closed contour needs three corners and the repeated first point
            continue;
        gluTessBeginContour(tessellator);
        for (size_t i = 0; i + 1 < contour.size(); ++i) {
            tessellation.vertices.push_back(Vertex{contour[i].x, contour[i].y, 0});
            gluTessVertex(tessellator, tessellation.vertices.back().data(),
                          tessellation.vertices.back().data());
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    gluDeleteTess(tessellator);
    return std::move(tessellation.triangles);
}

} // namespace dzhost
