/*
 * Gives the 2D state nodes their behaviour. set() stores the value in the node, copies it into the
 * matching field of CURRENT_SCENE (curPen, curBrush, curFont, bkColor2D, bkMode2D or foreMix2D)
 * and may draw it at once. draw() applies the stored value to ActiveScene's device context. The
 * move node records nothing in set(); it updates pos2D only when drawn. The exported sn functions
 * pass their name and arguments to createOrModify, together with the node type.
 */
#include "twod/cobj_2d_state.h"

#include "twod/cobj_2d_placement.h"
#include "twod/colour_ref.h"
#include "scene/node_frame.h"

namespace {

// These overloads are chosen by handle type, so the single template set() writes to the right
// scene field.
void record(cScene &scene, HPEN pen) {
    scene.curPen = pen;
}
void record(cScene &scene, HBRUSH brush) {
    scene.curBrush = brush;
}
void record(cScene &scene, HFONT font) {
    scene.curFont = font;
}

} // namespace

template <int TypeNumber, class Handle> void cSelect2D<TypeNumber, Handle>::set(Handle newHandle) {
    handle = newHandle;
    record(currentScene(), handle);
    drawIfImmediate(*this);
}

template <int TypeNumber, class Handle> void cSelect2D<TypeNumber, Handle>::draw() {
    // The object that was selected before is returned by SelectObject and dropped here.
    SelectObject(drawingDC(), handle);
}

// The template bodies live only in this file, so these explicit instantiations are the only
// versions other files can link to.
template struct cSelect2D<4007, HPEN>;
template struct cSelect2D<4003, HBRUSH>;
template struct cSelect2D<4004, HFONT>;

void cBkCol2D::set(float red, float green, float blue) {
    color[0] = red;
    color[1] = green;
    color[2] = blue;
    // The scene keeps its own copy of the float colour. The node's copy is the one converted when
    // it is drawn.
    float *recorded = currentScene().bkColor2D;
    for (int i = 0; i < 3; ++i) {
        recorded[i] = color[i];
    }
    drawIfImmediate(*this);
}

void cBkCol2D::draw() {
    SetBkColor(drawingDC(), colorRefFromFloats(color[0], color[1], color[2]));
}

template <int TypeNumber> void cMode2D<TypeNumber>::set(int newMode) {
    mode = newMode;
    cScene &scene = currentScene();
    (TypeNumber == cBkMod2D::typeNumber ? scene.bkMode2D : scene.foreMix2D) = mode;
    drawIfImmediate(*this);
}

template <int TypeNumber> void cMode2D<TypeNumber>::draw() {
    // The same compile-time choice as in set(): the background node calls SetBkMode and the mix
    // node calls SetROP2.
    const auto apply = TypeNumber == cBkMod2D::typeNumber ? SetBkMode : SetROP2;
    apply(drawingDC(), mode);
}

template struct cMode2D<cBkMod2D::typeNumber>;
template struct cMode2D<cFrMix2D::typeNumber>;

void cMoveTo2D::set(int newX, int newY) {
    x = newX;
    y = newY;
    drawIfImmediate(*this);
}

void cMoveTo2D::draw() {
    MoveToEx(drawingDC(), x, y, nullptr);
    // pos2D changes only when the move is drawn. A text node calls placeRelative in its set(), so
    // it sees the position of the last move that was drawn.
    ActiveScene->pos2D[0] = x;
    ActiveScene->pos2D[1] = y;
}

extern "C" {

cNode *snPen2D(cNode *Node, HPEN pen) {
    return createOrModify<cPen2D>("snPen2D", Node, pen);
}

cNode *snBrush2D(cNode *Node, HBRUSH brush) {
    return createOrModify<cBrush2D>("snBrush2D", Node, brush);
}

cNode *snFont2D(cNode *Node, HFONT font) {
    return createOrModify<cFont2D>("snFont2D", Node, font);
}

cNode *snBackColor2D(cNode *Node, float red, float green, float blue) {
    return createOrModify<cBkCol2D>("snBackColor2D", Node, red, green, blue);
}

cNode *snBackMode2D(cNode *Node, int mode) {
    return createOrModify<cBkMod2D>("snBackMode2D", Node, mode);
}

cNode *snForeMix2D(cNode *Node, int mode) {
    return createOrModify<cFrMix2D>("snForeMix2D", Node, mode);
}

cNode *snMoveTo2D(cNode *Node, int x, int y) {
    return createOrModify<cMoveTo2D>("snMoveTo2D", Node, x, y);
}

} // extern "C"
