/*
 * Helpers the text nodes share: copyText makes an owned, zero-terminated copy, and
 * callCharacterLists saves attribute state around one display-list call per byte.
 */
#include "vxobj3d/visible/text_lists.h"

#include <cstring>

namespace {

constexpr GLbitfield textAttributes = 0x20F3F;
static_assert(textAttributes == (GL_LIST_BIT | GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_POLYGON_BIT |
                                 GL_POLYGON_STIPPLE_BIT | GL_PIXEL_MODE_BIT | GL_DEPTH_BUFFER_BIT |
                                 GL_ACCUM_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_VIEWPORT_BIT));

} // namespace

std::unique_ptr<char[]> copyText(const char *text) {
    if (text == nullptr) {
        return nullptr;
    }
    const size_t size = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new char[size]);
    std::memcpy(copy.get(), text, size);
    return copy;
}

void callCharacterLists(GLuint listBase, const char *text, GLsizei length, const float *scale) {
    glPushAttrib(textAttributes);
    glListBase(listBase);
    if (scale != nullptr) {
        // glPopAttrib does not undo matrix changes, so this scale stays on the current matrix;
        // cTextEXT3D::draw wraps its call in glPushMatrix and glPopMatrix.
        glScalef(scale[0], scale[1], 1.0f);
    }
    // Each byte is read unsigned and added to the list base, so 'A' (65) with base 1000 calls list
    // 1065.
    glCallLists(length, GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}
