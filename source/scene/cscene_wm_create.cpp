// Scene creation on a window (seOnCreate and cScene::create) and its end (seOnDestroy). The
// order of creation matters: the settings file is read before the pixel format is chosen,
// because it names the colour and depth buffer depths.
#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/cspwhlist.h"
#include "scene/current_scene.h"
#include "scene/error_box.h"
#include "scene/guard.h"
#include "scene/module.h"
#include "scene/settings.h"
#include "scene/text_copy.h"
#include "vxobj3d/visible/cgroup.h"
#include "scene/window_mode.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The display-list number of the next scene: the first scene of the process gets 1.
GLuint listIdCounter = 0;

constexpr WORD rotateCursorId = 112, rotateCtrlCursorId = 114, rotateShiftCursorId = 115, flyCursorId = 109,
               walkCursorId = 110;

// A pixel format the scene cannot do without: the process ends after the box.
[[noreturn]] void failPixelFormat(const char *text) {
    MessageBoxA(nullptr, text, "Error", 0);
    std::exit(1);
}

void setPixelFormat(HDC hdc, int colorbits, int depthbits) {
    PIXELFORMATDESCRIPTOR descriptor = {};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = static_cast<BYTE>(colorbits);
    descriptor.cDepthBits = static_cast<BYTE>(depthbits);
    descriptor.iLayerType = PFD_MAIN_PLANE;
    const int format = ChoosePixelFormat(hdc, &descriptor);
    if (format == 0) {
        failPixelFormat("ChoosePixelFormat failed");
    }
    if (!SetPixelFormat(hdc, format, &descriptor)) {
        failPixelFormat("SetPixelFormat failed");
    }
}

// The first viewpoint, from the initial camera of the settings file: id 20200 and the first
// item of the menu's "Viewpoints" popup.
bool addInitialViewpoint(cScene &scene) {
    ViewpointDescription initial = {};
    copyText(initial.name, sizeof initial.name, scene.iniVPName);
    std::memcpy(initial.position, scene.iniPos, sizeof initial.position);
    std::memcpy(initial.axis, scene.iniAxis, sizeof initial.axis);
    initial.angle = scene.iniRot;
    initial.viewAngle = scene.angle;
    return scene.addViewpoint(&initial, nullptr) == 1;
}

void setVector(float *target, float x, float y, float z) {
    target[0] = x;
    target[1] = y;
    target[2] = z;
}

} // namespace

bool cScene::create(HWND hWnd, const char *scenename) {
    copyText(name, sizeof name, scenename);
    window = hWnd;
    lightDialog = viewDialog = nullptr;
    sceneMenu = LoadMenuA(libraryModule, MAKEINTRESOURCE(sceneMenuId));
    if (!sceneRegistry.insert(this, hWnd)) {
        return false;
    }
    listId = ++listIdCounter;

    hdc = GetDC(hWnd);
    GetClientRect(hWnd, &clientRect);
    GetWindowRect(hWnd, &windowRect);
    if (clientRect.bottom == 0) {
        clientRect.bottom = 1;
    }

    loadSettings(*this);
    // The menu shows the modes the settings file chose from the start.
    updateMenuChecks();
    setPixelFormat(hdc, colorbits, depthbits);
    hglrc = wglCreateContext(hdc);
    if (hglrc == nullptr || !wglMakeCurrent(hdc, hglrc)) {
        return false;
    }

    root2D = group2D = new (std::nothrow) cGroup;
    root3D = group3D = new (std::nothrow) cGroup;
    if (root2D == nullptr || root3D == nullptr) {
        return false;
    }
    has2D = has3D = 0;

    if (!addInitialViewpoint(*this)) {
        return false;
    }
    rotAngle = iniRot;
    std::memcpy(rotAxis, iniAxis, sizeof rotAxis);
    std::memcpy(eyePos, iniPos, sizeof eyePos);
    setVector(pivotOffset, 0, 0, 0);
    setVector(homeDir, 0, 0, -1);
    setVector(homeUp, 0, 1, 0);
    setVector(homeSide, 1, 0, 0);
    // A scene the settings start in fly or walk mode has its camera frame from the start, so that
    // a switch to rotate mode or smLookAt before the first render converts a real frame.
    if (actionMode == VX_FLY || actionMode == VX_WALK) {
        std::memcpy(viewDir, homeDir, sizeof viewDir);
        std::memcpy(viewUp, homeUp, sizeof viewUp);
        std::memcpy(viewSide, homeSide, sizeof viewSide);
    }
    deltaYaw = deltaPitch = deltaDepth = 0;
    speed = 0;
    pitchRate = rollRate = yawRate = 0;
    fontListBase = 1000;

    const BOOL flags[9] = {1, 1, 1, 1, 0, 0, 1, 1, 1};
    std::memcpy(enableFlags, flags, sizeof enableFlags);
    useDisplayList = 0;
    autoRotate = 0;
    renderMode = GL_RENDER;

    selectBuffer = new (std::nothrow) GLuint[selectBufSize];
    if (selectBuffer == nullptr) {
        return false;
    }
    glSelectBuffer(selectBufSize, selectBuffer);

    glEnable(GL_NORMALIZE);
    glMateriali(GL_FRONT, GL_SHININESS, 100);
    const GLfloat specular[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    lights[0].on = 1;

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glGetFloatv(GL_MODELVIEW_MATRIX, rotMatrix);
    glPopMatrix();

    curBrush = backBrush = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    curPen = static_cast<HPEN>(GetStockObject(WHITE_PEN));
    curFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    std::memcpy(bkColor2D, backColor, sizeof bkColor2D);
    bkMode2D = OPAQUE;
    SetBkColor(hdc, RGB(0, 0, 0));
    SetBkMode(hdc, OPAQUE);
    MoveToEx(hdc, 0, 0, nullptr);
    SetROP2(hdc, R2_COPYPEN);
    pos2D[0] = pos2D[1] = 0;

    const WORD cursorIds[5] = {rotateCursorId, rotateCtrlCursorId, rotateShiftCursorId, flyCursorId,
                               walkCursorId};
    for (int i = 0; i < 5; ++i) {
        cursors[i] = LoadCursorA(libraryModule, MAKEINTRESOURCE(cursorIds[i]));
    }
    cursors[5] = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(cursors[5]);
    return true;
}

extern "C" {

cScene *seOnCreate(HWND hWnd, const char *scenename) {
    DZ_ASSERT(hWnd != NULL);
    DZ_ASSERT(scenename != NULL);
    return guarded("seOnCreate", [&]() -> cScene * {
        if (inWindowMode()) {
            showErrorBox("Don't use Dizivava event handlers with Dizivava windows!");
            return nullptr;
        }
        takeLibraryModule();
        cScene *scene = new (std::nothrow) cScene;
        ActiveScene = CURRENT_SCENE = scene;
        if (scene == nullptr || !scene->create(hWnd, scenename)) {
            // A scene without a usable rendering context is not kept: nothing stays registered.
            if (scene != nullptr && !sceneRegistry.removeScene(scene)) {
                forgetScene(scene);
                delete scene;
            }
            showErrorBox("Scene creation failed in seOnCreate.");
            return nullptr;
        }
        return CURRENT_SCENE;
    });
}

int seOnDestroy(HWND hWnd) {
    DZ_ASSERT(hWnd != NULL);
    return guarded("seOnDestroy", [&] {
        if (ActiveScene == nullptr) {
            showErrorBox("No active scene found in seOnDestroy!");
            return 1;
        }
        // Removing the entry destroys its scene once, and a destroyed scene stops being
        // current or active.
        if (sceneRegistry.find(hWnd)) {
            sceneRegistry.removeCurrent();
        }
        PostQuitMessage(0);
        return 0;
    });
}

} // extern "C"
