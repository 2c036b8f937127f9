// The 2D text nodes: a line of text at a point and a text laid out in a rectangle. Both keep a
// copy of their text and the colour of the scene's recorded pen when they were given their data.
#pragma once

#include "scene/cnode.h"

#include <string>
#include <windows.h>

struct cText2D : cNode {
    static constexpr int typeNumber = 3012;

    cText2D(const char *str, int x, int y) : cNode(typeNumber) { set(str, x, y); }
    void set(const char *str, int newX, int newY);
    void draw() override;

    int x = 0;
    int y = 0;
    std::string text;
    COLORREF colour = 0;
};

// A right edge of 0 or less reaches to the client area's right edge, a bottom edge of 0 or less
// to its bottom, both as the client area is when the data is set.
struct cTextBlock2D : cNode {
    static constexpr int typeNumber = 3013;

    cTextBlock2D(const char *str, int left, int top, int right, int bottom, UINT format) : cNode(typeNumber) {
        set(str, left, top, right, bottom, format);
    }
    void set(const char *str, int left, int top, int right, int bottom, UINT newFormat);
    void draw() override;

    RECT rect = {};
    std::string text;
    UINT format = 0; // DrawText flags
    COLORREF colour = 0;
};
