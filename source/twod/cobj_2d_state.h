// The 2D state nodes: they record their value in CURRENT_SCENE's 2D state when their data is set,
// and select or set it on ActiveScene's device context when drawn. The position node also moves
// the scene's pen position pos2D.
#pragma once

#include "scene/cnode.h"

#include <windows.h>

// Selects a GDI object (pen, brush or font) that the application owns.
template <int TypeNumber, class Handle> struct cSelect2D : cNode {
    static constexpr int typeNumber = TypeNumber;

    explicit cSelect2D(Handle handle) : cNode(typeNumber) { set(handle); }
    void set(Handle handle);
    void draw() override;

    Handle handle = nullptr;
};

using cPen2D = cSelect2D<4007, HPEN>;
using cBrush2D = cSelect2D<4003, HBRUSH>;
using cFont2D = cSelect2D<4004, HFONT>;

struct cBkCol2D : cNode {
    static constexpr int typeNumber = 4001;

    cBkCol2D(float red, float green, float blue) : cNode(typeNumber) { set(red, green, blue); }
    void set(float red, float green, float blue);
    void draw() override;

    float color[3] = {};
};

// A mode of the device context: the background mode or the mix mode.
template <int TypeNumber> struct cMode2D : cNode {
    static constexpr int typeNumber = TypeNumber;

    explicit cMode2D(int mode) : cNode(typeNumber) { set(mode); }
    void set(int newMode);
    void draw() override;

    int mode = 0;
};

using cBkMod2D = cMode2D<4002>; // TRANSPARENT 1, OPAQUE 2
using cFrMix2D = cMode2D<4005>; // an R2_ code

// Never placed relative to the pen position: it sets that position.
struct cMoveTo2D : cNode {
    static constexpr int typeNumber = 4006;

    cMoveTo2D(int x, int y) : cNode(typeNumber) { set(x, y); }
    void set(int newX, int newY);
    void draw() override;

    int x = 0;
    int y = 0;
};
