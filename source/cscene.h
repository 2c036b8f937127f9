// cScene: one scene bound to one window. It owns the window's rendering context, the two node
// trees (the 3D tree under root3D, the flat 2D list root2D), the settings read from the settings
// file and the state of rendering and navigation.
//
// The scene grows with the library: these are the fields of the node lists, of the settings
// file and of the render mode. Fields marked (ini) are filled by loadSettings.
#pragma once

#include <windows.h>
#include <GL/gl.h>

struct cGroup;

struct cScene {
    cScene() = default;
    cScene(const cScene &) = delete;
    cScene &operator=(const cScene &) = delete;

    char name[64] = {};     // at most 63 characters
    HWND window = nullptr;
    HDC hdc = nullptr;
    HGLRC hglrc = nullptr;
    GLuint listId = 0;      // the scene's own display list

    // Node lists: group2D always equals root2D; group3D is root3D or a group opened with snGroup.
    BOOL has2D = 0;         // set when a 2D node is the first node put into an empty list
    BOOL has3D = 0;         // set when a 3D node is the first node put into an empty list
    cGroup *root2D = nullptr;
    cGroup *root3D = nullptr;
    cGroup *group2D = nullptr;
    cGroup *group3D = nullptr;

    BOOL initDraw2D = 0;    // (ini) 2D nodes draw themselves when inserted
    BOOL relToPos2D = 0;    // (ini) 2D coordinates relative to the current position
    BOOL useDisplayList = 0;
    int drawMode = 0;       // (ini) 100010 point, 100011 line, 100012 fill
    int shadeMode = 0;      // (ini) 100000 smooth, 100001 flat, 100002 none
    int actionMode = 0;     // (ini) VX_ROTATE, VX_FLY, VX_WALK
    int projectMode = 0;    // (ini) 0 perspective, 1 orthogonal
    GLenum renderMode = GL_RENDER;

    float yawRollRatio = 0;   // (ini)
    BOOL yawAroundY = 0;      // (ini)
    float sensib_rotate = 0;  // (ini) mouse sensitivities
    float sensib_x_fly = 0;
    float sensib_y_fly = 0;
    float sensib_x_walk = 0;
    float sensib_y_walk = 0;
    int autoDelay = 0;        // (ini) milliseconds
    float stearDelay = 0;     // (ini) stored and saved only
    char iniVPName[100] = {}; // (ini) name of the initial viewpoint
    float iniPos[3] = {};     // (ini) initial eye position
    float iniRot = 0;         // (ini) initial rotation angle, degrees
    float iniAxis[3] = {};    // (ini) initial rotation axis
    float rotate_drot = 0;    // (ini) keyboard step sizes
    float rotate_dpos = 0;
    float fly_dspeed = 0;
    float walk_drot = 0;
    float walk_dpos = 0;
    double angle = 0;         // (ini) vertical field of view, degrees
    double clipnear = 0;      // (ini)
    double clipfar = 0;       // (ini)
    int selectBufSize = 0;    // (ini) 32-bit words in the selection buffer
    int colorbits = 0;        // (ini) requested colour buffer depth
    int depthbits = 0;        // (ini) requested depth buffer depth
    float backColor[3] = {};  // (ini) OpenGL clear colour
    float lightModelAmbient[4] = {0, 0, 0, 1}; // (ini, the first three) light-model ambient colour
    int pickvolume = 0;       // (ini) stored and saved only
};
