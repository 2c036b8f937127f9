// The scene menu's commands, as the menu sends them to the scene's window and the application
// forwards them with seOnCommand (or the library's own window procedure does).
#include "interaction/about_box.h"
#include "interaction/light_dialog.h"
#include "interaction/save_file_name.h"
#include "interaction/view_dialog.h"
#include "scene/event_frame.h"

namespace {

enum SceneCommand : int {
    cmdAbout = 20000,
    cmdAddViewpoint = 20001,
    cmdDeleteViewpoint = 20002,
    cmdFilled = 20003,
    cmdFlat = 20004,
    cmdFly = 20005,
    cmdHelp3D = 20006,
    cmdHelpKeyboard = 20007,
    cmdHomePage = 20008,
    cmdLightSetting = 20009,
    cmdLines = 20010,
    cmdNoShading = 20011,
    cmdOrthogonal = 20013,
    cmdPerspective = 20014,
    cmdPoints = 20015,
    cmdRotate = 20016,
    cmdSaveBitmap = 20017,
    cmdSmooth = 20018,
    cmdStopMotion = 20019,
    cmdViewSetting = 20020,
    cmdWalk = 20021,
    cmdWelcome = 20022,
};

// The pages live where the library's documentation was installed; there is no web site, so
// the home page is the installed welcome page.
constexpr const char *homePage = "file://" DZ_PAGES_DIR "/fsWelcome_e.html";

// The scene's picture written to a BMP file the user names; the picture is freed either way.
void saveBitmap(cScene &scene) {
    HGLOBAL picture = scene.snapshot();
    char name[MAX_PATH];
    askSaveFileName("Bitmap (*.bmp)\0*.bmp\0", name);
    if (picture == nullptr) {
        return;
    }
    if (name[0] != '\0') {
        dibWrite(name, picture);
    }
    GlobalFree(picture);
}

void runCommand(cScene &scene, int id) {
    switch (id) {
    case cmdAbout:
        scene.stopMotion();
        openAboutBox(scene);
        break;
    case cmdAddViewpoint:
        scene.addViewpoint(nullptr, nullptr);
        break;
    case cmdDeleteViewpoint:
        scene.deleteViewpoint(nullptr);
        break;
    case cmdFilled:
        scene.setDrawMode(VX_FILL);
        break;
    case cmdLines:
        scene.setDrawMode(VX_LINE);
        break;
    case cmdPoints:
        scene.setDrawMode(VX_POINT);
        break;
    case cmdSmooth:
        scene.setShadeMode(VX_SMOOTH);
        break;
    case cmdFlat:
        scene.setShadeMode(VX_FLAT);
        break;
    case cmdNoShading:
        scene.setShadeMode(VX_NONE);
        break;
    case cmdPerspective:
        scene.setProjectionMode(VX_PERSPECTIVE, scene.angle, scene.clipnear, scene.clipfar);
        break;
    case cmdOrthogonal:
        scene.setProjectionMode(VX_ORTHOGONAL, scene.angle, scene.clipnear, scene.clipfar);
        break;
    case cmdRotate:
        scene.setActionMode(VX_ROTATE);
        break;
    case cmdFly:
        scene.setActionMode(VX_FLY);
        break;
    case cmdWalk:
        scene.setActionMode(VX_WALK);
        break;
    case cmdStopMotion:
        scene.stopMotion();
        break;
    case cmdLightSetting:
        openLightDialog(scene);
        break;
    case cmdViewSetting:
        openViewDialog(scene);
        break;
    case cmdSaveBitmap:
        saveBitmap(scene);
        break;
    case cmdHelp3D:
        smOpenDocu("fsSetting3D.html");
        break;
    case cmdHelpKeyboard:
        smOpenDocu("fsKeyboard.html");
        break;
    case cmdWelcome:
        smOpenDocu("fsWelcome_e.html");
        break;
    case cmdHomePage:
        smOpenDocu(homePage);
        break;
    default:
        break;
    }
}

} // namespace

int cScene::onCommand(WPARAM wParam, LPARAM lParam) {
    events.append(WM_COMMAND, DWORD(wParam), DWORD(lParam));
    const int id = LOWORD(wParam);
    if (viewpoints.head != nullptr && id >= viewpoints.head->id && id <= viewpoints.tail->id) {
        setViewpointById(id);
    }
    runCommand(*this, id);
    // A spinning scene draws its next frame by itself.
    if (!autoRotate) {
        render();
    }
    return 0;
}

extern "C" int seOnCommand(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    return eventFrame("seOnCommand", hWnd, WithoutScene::report,
                      [&](cScene &scene) { return scene.onCommand(wParam, lParam); });
}
