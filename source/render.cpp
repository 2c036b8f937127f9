// The render pass: the whole picture of a scene, from the OpenGL state of its modes through the
// lights, projection, camera and 3D tree to the swap (or the pick of a selection frame), then the
// 2D list over it and the decision whether the window is drawn again at once. Also the resize.
#include "render.h"

#include "cscene.h"
#include "current_scene.h"
#include "enable_flags.h"
#include "event_record.h"
#include "selection_names.h"
#include "vxobj3d/visible/cgroup.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

void setCapability(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

GLint modelviewDepth() {
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    return depth;
}

// Pushes or pops until the modelview stack is `depth` deep again, whatever unbalanced push and
// pop nodes left.
void levelModelview(GLint depth) {
    for (GLint current = modelviewDepth(); current > depth; --current) {
        glPopMatrix();
    }
    for (GLint current = modelviewDepth(); current < depth; ++current) {
        glPushMatrix();
    }
}

} // namespace

GLuint nearestHitName(const GLuint *buffer, int bufferSize, GLint hits) {
    const int records = hits < 0 ? 1 : hits;
    GLuint bestName = 0;
    GLuint bestDepth = 0;
    int word = 0;
    for (int record = 0; record < records; ++record) {
        const int names = word < bufferSize ? static_cast<int>(buffer[word]) : 0;
        if (names < 1 || word + 3 + names > bufferSize) {
            break;
        }
        const GLuint minimumDepth = buffer[word + 1];
        // The innermost name of the record is the node that was drawn.
        const GLuint name = buffer[word + 2 + names];
        if (record == 0 || minimumDepth < bestDepth) {
            bestDepth = minimumDepth;
            bestName = name;
        }
        word += 3 + names;
    }
    return bestName;
}

int cScene::render() {
    ActiveScene = this;
    if (has3D == 0) {
        FillRect(hdc, &clientRect, backBrush);
    } else {
        const bool picking = renderMode == GL_SELECT;
        const bool shaded = shadeMode != VX_NONE;
        const int width = clientRect.right, height = clientRect.bottom;
        const double aspect = static_cast<double>(width) / height;
        // Half the visible height at the eye's distance, so that switching projection keeps the
        // apparent size; an eye at or behind the origin still sees a picture of the same size.
        double half = std::tan(angle * 3.14159265358979323846 / 360.0) * std::fabs(eyePos[2]);
        if (!(half > 0.0)) {
            half = std::tan(angle * 3.14159265358979323846 / 360.0) * clipnear;
        }
        if (!(half > 0.0)) {
            half = 1.0;
        }

        wglMakeCurrent(hdc, hglrc);
        glClearColor(backColor[0], backColor[1], backColor[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, lightModelAmbient);

        setCapability(GL_DEPTH_TEST, enableFlag(*this, VX_DEPTHTEST) && shaded && !picking);
        setCapability(GL_CULL_FACE, enableFlag(*this, VX_CULLFACE) && shaded);
        setCapability(GL_LIGHTING, enableFlag(*this, VX_LIGHTING) && shaded);
        setCapability(GL_COLOR_MATERIAL, enableFlag(*this, VX_COLORMATERIAL) && shaded);
        switch (drawMode) {
        case VX_POINT:
            glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
            break;
        case VX_LINE:
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            break;
        case VX_FILL:
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            break;
        default:
            break;
        }
        if (shadeMode == VX_SMOOTH) {
            glShadeModel(GL_SMOOTH);
        } else if (shadeMode == VX_FLAT) {
            glShadeModel(GL_FLAT);
        }
        if (shaded) {
            applyLightsBeforeView();
        }

        // The frame's base matrix, put back at the end even if push and pop nodes reached it.
        GLfloat baseMatrix[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, baseMatrix);
        glPushMatrix();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glViewport(0, 0, width, height);
        if (picking) {
            glRenderMode(GL_SELECT);
            GLint viewport[4];
            glGetIntegerv(GL_VIEWPORT, viewport);
            // The pick region is 2 × 2 pixels round the click (window y runs downwards).
            gluPickMatrix(clickX, viewport[3] - clickY, 2.0, 2.0, viewport);
            glInitNames();
            glPushName(0);
        }
        if (projectMode == VX_PERSPECTIVE) {
            gluPerspective(angle, aspect, clipnear, clipfar);
        } else {
            glOrtho(-half * aspect, half * aspect, -half, half, clipnear, clipfar);
        }
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        const GLint drawDepth = modelviewDepth();

        applyCamera();
        applyLightsAfterView();

        const LONG start = dzhostProcessMilliseconds();
        // A pick frame walks the tree itself: the compiled list carries no selection names.
        if (useDisplayList != 0 && !picking) {
            glCallList(listId);
        } else {
            root3D->draw();
        }
        levelModelview(drawDepth);
        glPopMatrix();
        frameTime = std::max<LONG>(dzhostProcessMilliseconds() - start, 1);

        if (picking) {
            const GLint hits = glRenderMode(GL_RENDER);
            renderMode = GL_RENDER;
            eventRecord.hits = hits;
            if (hits != 0) {
                eventRecord.picked = nodeForSelectionName(nearestHitName(selectBuffer, selectBufSize, hits));
            }
        } else {
            SwapBuffers(hdc);
        }
        glPopMatrix();
        glLoadMatrixf(baseMatrix);
        // The view dialog, when it is open, shows the camera of this frame (it comes with the
        // dialog).
    }

    if (has2D != 0) {
        MoveToEx(hdc, 0, 0, nullptr);
        pos2D[0] = pos2D[1] = 0;
        SetROP2(hdc, R2_COPYPEN);
        root2D->draw();
    }

    const bool atRestNow = enableFlag(*this, VX_ANIMATION) == 0 && autoRotate == 0 && speed == 0.0f &&
                           yawRate == 0.0f && pitchRate == 0.0f && rollRate == 0.0f;
    atRest = atRestNow ? 1 : 0;
    if (atRestNow) {
        ValidateRect(window, nullptr);
    } else {
        InvalidateRect(window, nullptr, TRUE);
    }
    return 0;
}

int cScene::resize() {
    wglMakeCurrent(hdc, hglrc);
    GetClientRect(window, &clientRect);
    if (clientRect.bottom == 0) {
        clientRect.bottom = 1;
    }
    glViewport(0, 0, clientRect.right, clientRect.bottom);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(angle, static_cast<double>(clientRect.right) / clientRect.bottom, clipnear, clipfar);
    glMatrixMode(GL_MODELVIEW);
    return render();
}
