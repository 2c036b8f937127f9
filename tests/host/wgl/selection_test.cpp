// Selection mode through the context: gluPickMatrix picks report the names drawn there.
#include "gl_window_fixture.h"

#include <vector>

namespace {

using SelectionTest = GlWindowTest;

// Names 1 and 2 on two quads: x in [-0.9, -0.1] and [0.1, 0.9] of a [-1, 1] square view.
std::vector<GLuint> namesPickedAt(int x, int y) {
    GLuint buffer[64] = {};
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(x, viewport[3] - y, 2, 2, viewport);
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (GLuint name : {1u, 2u}) {
        float left = name == 1 ? -0.9f : 0.1f;
        glLoadName(name);
        glBegin(GL_QUADS);
        glVertex2f(left, -0.5f);
        glVertex2f(left + 0.8f, -0.5f);
        glVertex2f(left + 0.8f, 0.5f);
        glVertex2f(left, 0.5f);
        glEnd();
    }
    GLint hits = glRenderMode(GL_RENDER);
    std::vector<GLuint> names;
    // A hit record: the count of names, the least and greatest depth, then the names.
    for (GLint hit = 0, at = 0; hit < hits; ++hit, at += 3 + buffer[at])
        names.insert(names.end(), buffer + at + 3, buffer + at + 3 + buffer[at]);
    return names;
}

TEST_F(SelectionTest, PickReportsTheQuadUnderThePoint) {
    struct Case {
        const char *where;
        int x, y; // window pixels, y down
        std::vector<GLuint> names;
    } cases[] = {
        {"left quad", 16, 32, {1}},
        {"right quad", 48, 32, {2}},
        {"between the quads", 32, 32, {}},
        {"above the quads", 16, 4, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(namesPickedAt(c.x, c.y), c.names) << c.where;
}

} // namespace
