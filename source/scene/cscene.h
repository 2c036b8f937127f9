// cScene: one scene bound to one window. It owns the window's rendering context and held device
// context, the two node trees (the 3D tree under root3D, the flat 2D list root2D), the settings
// read from the settings file, the camera and navigation state, eight lights, the viewpoints,
// the event queue and the selection buffer.
//
// Every field has its value before the settings file is read: fields marked (ini) start at the
// settings file's defaults, so a key missing from a file, or a value that does not convert,
// leaves the default. `create` (cscene_wm_create.cpp) binds the scene to its window; the
// destructor releases what the scene holds (cscene.cpp).
#pragma once

#include "windowmode/ceventlist.h"
#include "vxobj3d/clight.h"
#include "interaction/cvplist.h"

#include <Dizivava.h>

struct cGroup;

struct cScene {
    // How a scene lets go of what it holds: with the host's calls, or (while the library
    // unloads at process exit, when the host may already have shut OpenGL and the display
    // down) by freeing its own memory only.
    enum class Release { withHost, memoryOnly };

    cScene() = default;
    ~cScene() { destroy(Release::withHost); }
    cScene(const cScene &) = delete;
    cScene &operator=(const cScene &) = delete;

    // Binds the scene to `hWnd`; false when the rendering context cannot be created or made
    // current (the scene is then registered but holds no context). Ends the process when no
    // pixel format fits.
    bool create(HWND hWnd, const char *scenename);
    // Deletes the nodes, the context and the GDI objects; safe on a scene that was only partly
    // created, and a second call does nothing.
    void destroy(Release release);

    // The list operations the exports and the window thread share (scene_lists.cpp).
    int clearScene();         // empties the current 3D group; has3D := 0
    int clearScene2D();       // empties the 2D list, moves the DC's position to (0, 0); has2D := 0
    int compileDisplayList(); // compiles group3D into display list listId; useDisplayList := 1

    // Drawing (render.cpp): the whole picture, and the new viewport and projection after the
    // window's size changed, followed by a render. Both return 0.
    int render();
    int resize();
    // The camera of the action mode, advanced by one step of continuous motion (camera.cpp).
    void applyCamera();
    // The lights, before and after the view transform (scene_lights.cpp).
    void applyLightsBeforeView();
    void applyLightsAfterView();
    // The render settings behind smDrawMode, smShadeMode and smProjectionMode and the scene menu;
    // values they do not accept change nothing. Each returns 1 (scene_modes.cpp).
    int setDrawMode(int mode);
    int setShadeMode(int mode);
    int setProjectionMode(int mode, double newAngle, double newClipnear, double newClipfar);
    void updateMenuChecks(); // the menu's mode items checked as the modes are
    // Navigation by mouse and keyboard behind the se… input handlers; each returns 0
    // (navigation.cpp). x and y are client pixels, y downwards.
    int onKeyDown(WPARAM key, LPARAM lParam);
    int onChar(WPARAM character, LPARAM lParam);
    int onKeyUp(WPARAM key, LPARAM lParam);
    int onLButtonDown(WPARAM wParam, int x, int y);
    int onMButtonDown(WPARAM wParam, int x, int y);
    int onRButtonDown(WPARAM wParam, int x, int y);
    int onLButtonUp(WPARAM wParam, LPARAM lParam);
    int onMouseMove(WPARAM wParam, int x, int y);
    void updateCursor(); // the cursor of the action mode and the held modifiers
    void navigateByKey(WPARAM key); // the key's step of the action mode, rendered unless a modifier is held
    // The point of the unit hemisphere round the projected model origin under pixel (x, y).
    void trackballVector(int x, int y, float vector[3]) const;
    // The camera exports smActionMode, smTranslation, smRotation and smLookAt; each returns 1.
    int setActionMode(int mode);
    int setTranslation(float x, float y, float z);
    int setRotation(float newAngle, float x, float y, float z);
    int setLookAt(const float eye[3], const float direction[3], const float up[3]);
    // Viewpoints (viewpoints.cpp). Adding without a description or name asks the user for the
    // name; each returns 1 when it added, deleted or applied a viewpoint, else 0.
    int addViewpoint(const ViewpointDescription *description, const char *newName);
    int deleteViewpoint(const char *oldName); // the current one after confirmation when null
    int setViewpoint(const char *wantedName);
    int setViewpointById(int id);
    // The scene menu's commands (scene_commands.cpp); returns 0.
    int onCommand(WPARAM wParam, LPARAM lParam);
    // Ending and undoing motion (motion.cpp); each returns 1 and none renders.
    int stopMotion();
    int resetPosition();
    int resetRotation();
    // The scene side of smBackground, smCreateFontBMP, smCreateFontEXT and smDIBfromScene
    // (scene_background.cpp, scene_fonts.cpp, scene_snapshot.cpp), which the window thread's
    // dispatch calls too. None of them renders.
    int setBackground(float red, float green, float blue); // 1
    GLuint createFontBMP(HFONT font);                      // the font's first list
    int createFontEXT(HFONT font, FontEXTInfo *record);    // fills the record; 1
    HGLOBAL snapshot();                                    // a 24-bit bitmap, or null

    char name[64] = {}; // at most 63 characters
    HWND window = nullptr;
    HWND aboutDialog = nullptr;
    HWND lightDialog = nullptr;
    HWND viewDialog = nullptr;
    HDC hdc = nullptr; // from GetDC(window), held until destruction
    HGLRC hglrc = nullptr;
    GLuint listId = 0;       // the scene's own display list
    bool destroying = false; // while `destroy` deletes the nodes (their display lists go with the context)
    RECT windowRect = {};
    RECT clientRect = {}; // right is the viewport width, bottom its height (never 0)
    HMENU sceneMenu = nullptr;
    // Rotate (plain, with Ctrl, with Shift), fly, walk, arrow.
    HCURSOR cursors[6] = {};

    // Node lists: group2D always equals root2D; group3D is root3D or a group opened with snGroup.
    BOOL has2D = 0; // set when a 2D node is the first node put into an empty list
    BOOL has3D = 0; // set when a 3D node is the first node put into an empty list
    cGroup *root2D = nullptr;
    cGroup *root3D = nullptr;
    cGroup *group2D = nullptr;
    cGroup *group3D = nullptr;

    BOOL atRest = 0;
    BOOL initDraw2D = 1; // (ini) 2D nodes draw themselves when inserted
    HPEN curPen = nullptr;
    HBRUSH curBrush = nullptr;
    HBRUSH backBrush = nullptr; // fills the window when the scene has no 3D content
    HFONT curFont = nullptr;
    float backColor[3] = {0.0f, 0.0f, 0.0f}; // (ini) OpenGL clear colour
    float bkColor2D[3] = {};
    int bkMode2D = 0;
    int foreMix2D = R2_COPYPEN;
    int pos2D[2] = {};
    BOOL relToPos2D = 1; // (ini) 2D coordinates relative to pos2D
    BOOL useDisplayList = 0;
    BOOL autoRotate = 0;
    int drawMode = 100012;  // (ini) 100010 point, 100011 line, 100012 fill
    int shadeMode = 100000; // (ini) 100000 smooth, 100001 flat, 100002 none
    int actionMode = 0;     // (ini) VX_ROTATE, VX_FLY, VX_WALK
    int projectMode = 0;    // (ini) 0 perspective, 1 orthogonal
    GLenum renderMode = GL_RENDER;

    // Camera and navigation.
    float eyePos[3] = {};
    float pivotOffset[3] = {};
    float rotAngle = 0;
    float rotAxis[3] = {};
    float rotMatrix[16] = {}; // OpenGL column order
    float trackVec[3] = {};
    float viewDir[3] = {};
    float viewUp[3] = {};
    float viewSide[3] = {};
    float pitchRate = 0;
    float rollRate = 0;
    float yawRate = 0;
    float yawRollRatio = 0.0f; // (ini)
    BOOL yawAroundY = 1;       // (ini)
    float speed = 0;
    float sensib_rotate = 1.0f; // (ini) mouse sensitivities
    float sensib_x_fly = 1.0f;
    float sensib_y_fly = 1.0f;
    float sensib_x_walk = 1.0f;
    float sensib_y_walk = 1.0f;
    int autoDelay = 50;      // (ini) milliseconds
    float stearDelay = 1.2f; // (ini) stored and saved only
    int firstMove = 0;
    int lastMoveTime = 0;
    int frameTime = 0;
    int clickX = 0;
    int clickY = 0;
    float deltaYaw = 0;
    float deltaPitch = 0;
    float deltaDepth = 0;
    char iniVPName[100] = "Default";       // (ini) name of the initial viewpoint
    float iniPos[3] = {0.0f, 0.0f, 5.0f};  // (ini) initial eye position
    float iniRot = 0.0f;                   // (ini) initial rotation angle, degrees
    float iniAxis[3] = {0.0f, 0.0f, 0.0f}; // (ini) initial rotation axis
    float homeDir[3] = {};
    float homeUp[3] = {};
    float homeSide[3] = {};
    float rotate_drot = 15.0f; // (ini) keyboard step sizes
    float rotate_dpos = 0.1f;
    float fly_dspeed = 0.005f;
    float walk_drot = 5.0f;
    float walk_dpos = 0.1f;
    double angle = 45.0f;     // (ini) vertical field of view, degrees
    double clipnear = 0.01f;  // (ini) read as single precision, so these hold float values
    double clipfar = 1000.0f; // (ini)
    GLuint fontListBase = 0;  // first display list of the next font
    int selectBufSize = 64;   // (ini) 32-bit words in the selection buffer
    GLuint *selectBuffer = nullptr;
    int colorbits = 24; // (ini) requested colour buffer depth
    int depthbits = 16; // (ini) requested depth buffer depth
    // Depth test, culling, lighting, colour material, selection on click, continuous redraw,
    // mouse navigation, keyboard navigation, scene menu.
    BOOL enableFlags[9] = {};
    // (ini, the first three) light-model ambient colour; the alpha is opaque.
    float lightModelAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    cLight lights[8];
    int pickvolume = 2; // (ini) stored and saved only
    cVPList viewpoints;
    cEventList events;
};
