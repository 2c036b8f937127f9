// The demo's frame window: its message map, which hands the window's messages to the library,
// and the scene it builds when it is created.
#include "MfcDemo.h"

#include "DemoResources.h"

#include <cstdlib>

namespace {

// Made when the scene is built and kept, never deleted, for the life of the program.
HFONT font2D;
FontEXTInfo *outlineFont;

// One of the three texts: where it starts and how wide it is.
struct PlacedText {
    const char *text;
    Vec3 position;
    float width;
};

const PlacedText texts[] = {
    {"Dizivava", {-2.0f, 0.8f, 0.5f}, 4.0f},
    {"with", {-0.8f, -0.2f, 0.5f}, 1.6f},
    {"MFC in VC++", {-2.5f, -1.3f, 0.5f}, 5.0f},
};

// A mouse point in the form of the message's own parameter: x in the low word, y in the high
// word, each as a signed 16-bit value, so a point left of or above the window stays negative.
LPARAM pointParameter(POINT point) {
    return MAKELPARAM(point.x, point.y);
}

} // namespace

const MessageMap &CDemoFrame::messageMap() const {
    static const MessageMap map = {
        mapCreate<&CDemoFrame::onCreate>(),
        mapPaint<&CDemoFrame::onPaint>(),
        mapEraseBackground<&CDemoFrame::onEraseBkgnd>(),
        mapSize<&CDemoFrame::onSize>(),
        mapMove<&CDemoFrame::onMove>(),
        mapDestroy<&CDemoFrame::onDestroy>(),
        mapKeyDown<&CDemoFrame::onKeyDown>(),
        mapKeyUp<&CDemoFrame::onKeyUp>(),
        mapMouse<WM_LBUTTONDOWN, &CDemoFrame::onLButtonDown>(),
        mapMouse<WM_LBUTTONUP, &CDemoFrame::onLButtonUp>(),
        mapMouse<WM_RBUTTONDOWN, &CDemoFrame::onRButtonDown>(),
        mapMouse<WM_MOUSEMOVE, &CDemoFrame::onMouseMove>(),
        mapCommand<aboutCommand, &CDemoFrame::onAbout>(),
        mapCommandRange<firstSceneCommand, lastSceneCommand, &CDemoFrame::onSceneCommand>(),
    };
    return map;
}

// The scene: three extruded texts lit in orange by light 0. The results are not examined: the
// library reports its own failures.
int CDemoFrame::onCreate(CREATESTRUCTA *) {
    char sceneName[64] = "";
    LoadStringA(CWinApp::current()->instance(), sceneNameString, sceneName, sizeof sceneName);
    seOnCreate(handle(), sceneName);
    font2D = smCreateFont2D("Arial", 0, 700, FALSE, FALSE);
    outlineFont = smCreateFontEXT(font2D, 1.0f, VX_FONT_POLYGONS);

    static const float direction[3] = {0.0f, 1.0f, 0.6f};
    static const float ambient[3] = {0.0f, 0.0f, 0.0f}, diffuse[3] = {1.0f, 0.5f, 0.0f},
                       specular[3] = {1.0f, 1.0f, 1.0f};
    smLightDirection(0, TRUE, TRUE, direction);
    smLightColor(0, ambient, diffuse, specular);

    for (const PlacedText &placed : texts) {
        snPushMatrix();
        snTranslate(nullptr, placed.position);
        snTextEXT(nullptr, placed.text, outlineFont, placed.width, 0.0f);
        snPopMatrix();
    }
    return 0;
}

void CDemoFrame::onPaint() {
    seOnPaint(handle());
}

BOOL CDemoFrame::onEraseBkgnd(HDC) {
    return seOnEraseBkgnd(handle());
}

void CDemoFrame::onSize(UINT, int, int) {
    seOnSize(handle());
}

void CDemoFrame::onMove(int, int) {
    seOnMove(handle());
}

void CDemoFrame::onDestroy() {
    seOnDestroy(handle());
}

// Escape ends the program at once, after the library has seen the key: no scene is destroyed,
// nothing else is cleaned up.
void CDemoFrame::onKeyDown(UINT key, UINT, UINT keyFlags) {
    seOnKeyDown(handle(), key, keyFlags);
    if (key == VK_ESCAPE) {
        std::_Exit(0);
    }
}

void CDemoFrame::onKeyUp(UINT key, UINT, UINT keyFlags) {
    seOnKeyUp(handle(), key, keyFlags);
}

void CDemoFrame::onLButtonDown(UINT keys, POINT point) {
    seOnLButtonDown(handle(), keys, pointParameter(point));
}

void CDemoFrame::onLButtonUp(UINT keys, POINT point) {
    seOnLButtonUp(handle(), keys, pointParameter(point));
}

void CDemoFrame::onRButtonDown(UINT keys, POINT point) {
    seOnRButtonDown(handle(), keys, pointParameter(point));
}

void CDemoFrame::onMouseMove(UINT keys, POINT point) {
    seOnMouseMove(handle(), keys, pointParameter(point));
}

void CDemoFrame::onAbout() {
    CResourceDialog(aboutDialog, handle()).showModal();
}

void CDemoFrame::onSceneCommand(UINT id) {
    seOnCommand(handle(), id, 0);
}
