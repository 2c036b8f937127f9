// wglUseFontOutlinesA: one display list per character, drawing the glyph of the DC's font as
// geometry in em units (the em square is 1 × 1, baseline at y = 0) and moving the origin on by
// the glyph's advance.
//
// WGL_FONT_POLYGONS: the filled glyph facing +z at z = 0, the same facing -z at z = -extrusion,
// and, when extrusion > 0, a wall along every contour edge facing outwards; everything in one
// GL_TRIANGLES primitive with flat normals, so a list never switches primitive type (which
// Mesa's selection mode cannot replay). WGL_FONT_LINES: one GL_LINE_LOOP per contour at z = 0.
#include "host_kernel.h"
#include "host_wgl.h"
#include "wgl/font_lists.h"
#include "wgl/outline_tessellation.h"

#include <GL/gl.h>

#include <cmath>
#include <utility>

using namespace dzhost;

namespace {

// The flattening tolerance for deviation 0, in em: finer than a pixel at any size the library
// draws text.
constexpr double kFinestDeviation = 1.0 / 256;

void emitFaces(const std::vector<OutlinePoint> &triangles, double extrusion) {
    glNormal3d(0, 0, 1);
    for (const OutlinePoint &point : triangles)
        glVertex3d(point.x, point.y, 0);
    // The back face: the same triangles at the back, each turned round to face -z.
    glNormal3d(0, 0, -1);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        for (size_t corner : {i, i + 2, i + 1})
            glVertex3d(triangles[corner].x, triangles[corner].y, -extrusion);
}

// A wall from edge a → b, where the glyph's inside lies to the left of the edge.
void emitWall(const OutlinePoint &a, const OutlinePoint &b, double extrusion) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double length = std::hypot(dx, dy);
    if (length == 0)
        return;
    glNormal3d(dy / length, -dx / length, 0);
    // Counter-clockwise seen from outside: a front, a back, b back; a front, b back, b front.
    const std::pair<const OutlinePoint *, double> corners[] = {{&a, 0}, {&a, -extrusion}, {&b, -extrusion},
                                                               {&a, 0}, {&b, -extrusion}, {&b, 0}};
    for (const auto &[point, z] : corners)
        glVertex3d(point->x, point->y, z);
}

void emitWalls(const GlyphOutline &outline, double extrusion) {
    for (const auto &contour : outline.contours)
        for (size_t i = 0; i + 1 < contour.size(); ++i) {
            // The inside is to the left along counter-clockwise outer contours.
            if (outline.clockwiseOuter)
                emitWall(contour[i + 1], contour[i], extrusion);
            else
                emitWall(contour[i], contour[i + 1], extrusion);
        }
}

void emitPolygons(const GlyphOutline &outline, double extrusion) {
    if (outline.contours.empty())
        return;
    glBegin(GL_TRIANGLES);
    emitFaces(fillTriangles(outline.contours), extrusion);
    if (extrusion > 0)
        emitWalls(outline, extrusion);
    glEnd();
}

void emitLines(const GlyphOutline &outline) {
    for (const auto &contour : outline.contours) {
        glBegin(GL_LINE_LOOP);
        for (size_t i = 0; i + 1 < contour.size(); ++i) // the last point repeats the first
            glVertex3d(contour[i].x, contour[i].y, 0);
        glEnd();
    }
}

GLYPHMETRICSFLOAT metricsOf(const GlyphOutline &outline) {
    GLYPHMETRICSFLOAT metrics{};
    metrics.gmfBlackBoxX = static_cast<FLOAT>(outline.blackBoxX);
    metrics.gmfBlackBoxY = static_cast<FLOAT>(outline.blackBoxY);
    metrics.gmfptGlyphOrigin.x = static_cast<FLOAT>(outline.originX);
    metrics.gmfptGlyphOrigin.y = static_cast<FLOAT>(outline.originY);
    metrics.gmfCellIncX = static_cast<FLOAT>(outline.advanceX);
    metrics.gmfCellIncY = static_cast<FLOAT>(outline.advanceY);
    return metrics;
}

} // namespace

BOOL wglUseFontOutlinesA(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion,
                         int format, LPGLYPHMETRICSFLOAT metrics) {
    if ((format != WGL_FONT_POLYGONS && format != WGL_FONT_LINES) || deviation < 0 || extrusion < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto face = fontForLists(dc, first, count);
    if (!face)
        return FALSE;
    double tolerance = deviation > 0 ? deviation : kFinestDeviation;
    for (DWORD index = 0; index < count; ++index) {
        GlyphOutline outline = glyphOutline(*face, static_cast<unsigned char>(first + index), tolerance);
        GLYPHMETRICSFLOAT glyphMetrics = metricsOf(outline);
        glNewList(listBase + index, GL_COMPILE);
        if (format == WGL_FONT_POLYGONS)
            emitPolygons(outline, extrusion);
        else
            emitLines(outline);
        glTranslatef(glyphMetrics.gmfCellIncX, glyphMetrics.gmfCellIncY, 0);
        glEndList();
        if (metrics)
            metrics[index] = glyphMetrics;
    }
    return TRUE;
}
