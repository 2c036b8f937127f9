// Glyph outlines in em units, curves flattened to polylines within a tolerance, for the OpenGL
// binding's outline fonts.
#include "gdi/font_internal.h"

#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace dzhost {
namespace {

// Used where no tolerance (0) is asked for: about one font unit of a TrueType face.
constexpr double kFinestTolerance = 1.0 / 2048;
// A bound for faces whose control points lie absurdly far away.
constexpr int kMostSegmentsPerCurve = 1024;

// Collects the contours of FT_Outline_Decompose. A curve whose second derivative is at most K
// in length departs from the chord of a parameter step h by at most K h² / 8; the step count is
// chosen so that this stays within the tolerance.
struct Flattener {
    double unitsPerEm = 1;
    double tolerance = kFinestTolerance;
    std::vector<std::vector<OutlinePoint>> contours;

    OutlinePoint toEm(const FT_Vector *point) const { return {point->x / unitsPerEm, point->y / unitsPerEm}; }
    OutlinePoint last() const { return contours.back().back(); }
    int steps(double secondDerivative) const {
        double count = std::ceil(std::sqrt(secondDerivative / (8 * tolerance)));
        return static_cast<int>(std::clamp(count, 1.0, double(kMostSegmentsPerCurve)));
    }
};

double length(double x, double y) {
    return std::hypot(x, y);
}

int moveTo(const FT_Vector *to, void *user) {
    auto &flattener = *static_cast<Flattener *>(user);
    flattener.contours.push_back({flattener.toEm(to)});
    return 0;
}

int lineTo(const FT_Vector *to, void *user) {
    auto &flattener = *static_cast<Flattener *>(user);
    flattener.contours.back().push_back(flattener.toEm(to));
    return 0;
}

int conicTo(const FT_Vector *control, const FT_Vector *to, void *user) {
    auto &flattener = *static_cast<Flattener *>(user);
    OutlinePoint p0 = flattener.last(), p1 = flattener.toEm(control), p2 = flattener.toEm(to);
    int n = flattener.steps(2 * length(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y));
    auto &contour = flattener.contours.back();
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, s = 1 - t;
        contour.push_back(
            {s * s * p0.x + 2 * s * t * p1.x + t * t * p2.x, s * s * p0.y + 2 * s * t * p1.y + t * t * p2.y});
    }
    return 0;
}

int cubicTo(const FT_Vector *control1, const FT_Vector *control2, const FT_Vector *to, void *user) {
    auto &flattener = *static_cast<Flattener *>(user);
    OutlinePoint p0 = flattener.last(), p1 = flattener.toEm(control1), p2 = flattener.toEm(control2),
                 p3 = flattener.toEm(to);
    // The second derivative is linear in t: largest at an end.
    double bend = std::max(length(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                           length(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
    int n = flattener.steps(6 * bend);
    auto &contour = flattener.contours.back();
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, s = 1 - t;
        double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
        contour.push_back(
            {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    return 0;
}

} // namespace

GlyphOutline glyphOutline(FontFace &face, unsigned char code, double tolerance) {
    GlyphOutline result;
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    FT_GlyphSlot slot = loadGlyph(face, code, FT_LOAD_NO_SCALE);
    if (!slot)
        return result;
    Flattener flattener;
    flattener.unitsPerEm = slot->face->units_per_EM;
    flattener.tolerance = tolerance > kFinestTolerance ? tolerance : kFinestTolerance;
    FT_Pos strength = face.match.embolden ? slot->face->units_per_EM / 24 : 0;
    result.advanceX = double(slot->advance.x + strength) / flattener.unitsPerEm;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return result;
    FT_Outline &outline = slot->outline;
    synthesizeStyle(face.match, outline, strength);
    FT_Outline_Funcs callbacks{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    if (FT_Outline_Decompose(&outline, &callbacks, &flattener) != 0)
        return result;
    result.contours = std::move(flattener.contours);
    FT_BBox box{};
    FT_Outline_Get_BBox(&outline, &box);
    result.blackBoxX = (box.xMax - box.xMin) / flattener.unitsPerEm;
    result.blackBoxY = (box.yMax - box.yMin) / flattener.unitsPerEm;
    result.originX = box.xMin / flattener.unitsPerEm;
    result.originY = box.yMax / flattener.unitsPerEm;
    result.clockwiseOuter = FT_Outline_Get_Orientation(&outline) != FT_ORIENTATION_POSTSCRIPT;
    return result;
}

} // namespace dzhost
