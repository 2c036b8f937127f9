// wglUseFontBitmapsA: one display list per character, drawing the glyph of the DC's font with
// glBitmap at the raster position and moving the raster position on by the glyph's advance.
#include "host_wgl.h"
#include "wgl/font_lists.h"

#include <GL/gl.h>

#include <vector>

using namespace dzhost;

namespace {

// glBitmap's layout: 1 bit a pixel, most significant bit first, rows bottom-up, each row a
// whole number of bytes with no further padding (the unpack alignment is 1 while compiling).
std::vector<GLubyte> bitmapRows(const GlyphBitmap &glyph) {
    int rowBytes = (glyph.width + 7) / 8;
    std::vector<GLubyte> bits(static_cast<size_t>(rowBytes) * glyph.height, 0);
    for (int row = 0; row < glyph.height; ++row) {
        GLubyte *bottomUp = bits.data() + static_cast<size_t>(glyph.height - 1 - row) * rowBytes;
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.coverage[static_cast<size_t>(row) * glyph.width + x])
                bottomUp[x / 8] |= static_cast<GLubyte>(0x80 >> (x % 8));
    }
    return bits;
}

// glBitmap reads its bits when the list is compiled, with the unpack state of that moment.
void unpackTightly() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
}

} // namespace

BOOL wglUseFontBitmapsA(HDC dc, DWORD first, DWORD count, DWORD listBase) {
    auto face = fontForLists(dc, first, count);
    if (!face)
        return FALSE;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    unpackTightly();
    for (DWORD index = 0; index < count; ++index) {
        GlyphBitmap glyph = glyphBitmap(*face, static_cast<unsigned char>(first + index));
        bool inked = glyph.width > 0 && glyph.height > 0;
        // An empty glyph still passes bits: Mesa compiles glBitmap with a null pointer into a
        // list that does not move the raster position.
        std::vector<GLubyte> bits = inked ? bitmapRows(glyph) : std::vector<GLubyte>(1, 0);
        glNewList(listBase + index, GL_COMPILE);
        // The origin is the pen position: `left` pixels to the bitmap's left edge, the bottom row
        // `height - top` pixels below the baseline.
        glBitmap(inked ? glyph.width : 0, inked ? glyph.height : 0, static_cast<GLfloat>(-glyph.left),
                 static_cast<GLfloat>(glyph.height - glyph.top), static_cast<GLfloat>(glyph.advance), 0.0f,
                 bits.data());
        glEndList();
    }
    glPopClientAttrib();
    return TRUE;
}
