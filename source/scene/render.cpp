// The render pass: the whole picture of a scene, from the OpenGL state of its modes through the
// lights, projection, camera and 3D tree to the swap (or the pick of a selection frame), then the
// 2D list over it and the decision whether the window is drawn again at once. Also the resize.
#include "scene/render.h"

#include "interaction/view_dialog.h"

#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/enable_flags.h"
#include "scene/event_record.h"
#include "scene/selection_names.h"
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

namespace {

constexpr double pi = 3.14159265358979323846;

// Clear, light-model ambient, capabilities, polygon mode and shade model (steps 5 to 8).
void applyModes(const cScene &scene, bool picking) {
    const bool shaded = scene.shadeMode != VX_NONE;
    glClearColor(scene.backColor[0], scene.backColor[1], scene.backColor[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, scene.lightModelAmbient);
    // A pick frame never uses the depth test.
    setCapability(GL_DEPTH_TEST, enableFlag(scene, VX_DEPTHTEST) && shaded && !picking);
    setCapability(GL_CULL_FACE, enableFlag(scene, VX_CULLFACE) && shaded);
    setCapability(GL_LIGHTING, enableFlag(scene, VX_LIGHTING) && shaded);
    setCapability(GL_COLOR_MATERIAL, enableFlag(scene, VX_COLORMATERIAL) && shaded);
    switch (scene.drawMode) {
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
    if (scene.shadeMode == VX_SMOOTH) {
        glShadeModel(GL_SMOOTH);
    } else if (scene.shadeMode == VX_FLAT) {
        glShadeModel(GL_FLAT);
    }
}

// Half the visible height of the orthogonal projection at the eye's distance, so that switching
// projection keeps the apparent size. An eye at or behind the origin sees as it would in front.
double orthogonalHalfHeight(const cScene &scene) {
    const double slope = std::tan(scene.angle * pi / 360.0);
    for (const double distance : {std::fabs(double(scene.eyePos[2])), scene.clipnear}) {
        if (slope * distance > 0.0) {
            return slope * distance;
        }
    }
    return 1.0;
}

// The projection of the frame (steps 10 to 12), restricted to the pick region in a pick frame.
void setUpProjection(const cScene &scene, bool picking) {
    const int width = scene.clientRect.right, height = scene.clientRect.bottom;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    if (picking) {
        glRenderMode(GL_SELECT);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        // The pick region is 2 × 2 pixels round the click (window y runs downwards).
        gluPickMatrix(scene.clickX, viewport[3] - scene.clickY, 2.0, 2.0, viewport);
        glInitNames();
        glPushName(0);
    }
    const double aspect = static_cast<double>(width) / height;
    if (scene.projectMode == VX_PERSPECTIVE) {
        gluPerspective(scene.angle, aspect, scene.clipnear, scene.clipfar);
    } else {
        const double half = orthogonalHalfHeight(scene);
        glOrtho(-half * aspect, half * aspect, -half, half, scene.clipnear, scene.clipfar);
    }
    glMatrixMode(GL_MODELVIEW);
}

// The hit of a pick frame into the event record (step 17); the frame is a normal one again.
void finishPick(cScene &scene) {
    const GLint hits = glRenderMode(GL_RENDER);
    scene.renderMode = GL_RENDER;
    eventRecord.hits = hits;
    if (hits != 0) {
        eventRecord.picked =
            nodeForSelectionName(nearestHitName(scene.selectBuffer, scene.selectBufSize, hits));
    }
}

bool isMoving(const cScene &scene) {
    return enableFlag(scene, VX_ANIMATION) != 0 || scene.autoRotate != 0 || scene.speed != 0.0f ||
           scene.yawRate != 0.0f || scene.pitchRate != 0.0f || scene.rollRate != 0.0f;
}

} // namespace

int cScene::render() {
    ActiveScene = this;
    if (has3D == 0) {
        FillRect(hdc, &clientRect, backBrush);
    } else {
        const bool picking = renderMode == GL_SELECT;
        wglMakeCurrent(hdc, hglrc);
        applyModes(*this, picking);
        if (shadeMode != VX_NONE) {
            applyLightsBeforeView();
        }
        // The frame's base matrix, put back at the end even if push and pop nodes reached it.
        GLfloat baseMatrix[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, baseMatrix);
        glPushMatrix();
        setUpProjection(*this, picking);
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
            finishPick(*this);
        } else {
            SwapBuffers(hdc);
        }
        glPopMatrix();
        glLoadMatrixf(baseMatrix);
        // The view dialog, when it is open, shows the camera of this frame.
        if (IsWindow(viewDialog)) {
            refreshViewDialog(viewDialog);
        }
    }

    if (has2D != 0) {
        MoveToEx(hdc, 0, 0, nullptr);
        pos2D[0] = pos2D[1] = 0;
        SetROP2(hdc, R2_COPYPEN);
        root2D->draw();
    }

    // Something moving draws the window again at once; a scene at rest costs nothing more.
    atRest = isMoving(*this) ? 0 : 1;
    if (atRest != 0) {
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
