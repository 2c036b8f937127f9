/*
 * Holds an owned copy of a string and a display-list base. It draws the string by calling one list
 * per character at the raster position of the local origin. snTextBMP probes the text argument and
 * hands the text to createOrModify only when the probe passes.
 */
#include "vxobj3d/visible/ctextbmp3d.h"

#include "scene/argument_checks.h"
#include "scene/node_frame.h"
#include "vxobj3d/visible/text_lists.h"

#include <cstring>

void cTextBMP3D::set(const char *newText, int newListBase) {
    text = copyText(newText);
    listBase = newListBase;
}

void cTextBMP3D::draw() {
    if (listBase == 0 || text == nullptr) {
        return;
    }
    // The text starts at the projection of the local origin.
    glRasterPos3f(0.0f, 0.0f, 0.0f);
    callCharacterLists(static_cast<GLuint>(listBase), text.get(),
                       static_cast<GLsizei>(std::strlen(text.get())));
}

extern "C" cNode *snTextBMP(cNode *Node, const char *text, int listBase) {
    if (!probeArgument(text, "snTextBMP(text)")) {
        return nullptr;
    }
    return createOrModify<cTextBMP3D>("snTextBMP", Node, text, listBase);
}
