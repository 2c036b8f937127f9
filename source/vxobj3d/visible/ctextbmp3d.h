// cTextBMP3D: a string drawn with a bitmap font (smCreateFontBMP) at the raster position of the
// local origin, so it always faces the viewer and keeps its pixel size.
#pragma once

#include "scene/cnode.h"

#include <memory>

struct cTextBMP3D : cNode {
    static constexpr int typeNumber = 1018;

    cTextBMP3D(const char *text, int listBase) : cNode(typeNumber) { set(text, listBase); }
    // Copies the text (a null text leaves none) and takes the list base.
    void set(const char *newText, int newListBase);
    void draw() override;

    std::unique_ptr<char[]> text; // zero-terminated copy, or null
    int listBase = 0;             // 0 draws nothing
};
