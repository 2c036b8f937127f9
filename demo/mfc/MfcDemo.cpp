// The demo's application: start-up, and the picture of the first frame for a headless run.
#include "MfcDemo.h"

#include "DemoResources.h"

namespace {

// The application object of the program (the framework's entry point runs it).
CDemoApp theApp;

} // namespace

CDemoApp::CDemoApp() : CWinApp("MfcDemo", &demoResources) {}

BOOL CDemoApp::initInstance() {
    Enable3dControls();
    // The scene draws every pixel of the window with OpenGL on its own device context: no cursor
    // or background of the class's own.
    const char *frameClass =
        CFrameWnd::registerClass(CS_VREDRAW | CS_HREDRAW | CS_OWNDC, nullptr, nullptr,
                                 LoadIconA(instance(), MAKEINTRESOURCEA(frameResources)));
    char title[64] = "";
    LoadStringA(instance(), titleString, title, sizeof title);
    if (!frameClass || !frame_.create(frameClass, title, WS_OVERLAPPEDWINDOW, RECT{4, 240, 504, 590}, nullptr,
                                      MAKEINTRESOURCEA(frameResources))) {
        return FALSE;
    }
    mainWindow = &frame_;
    ShowWindow(frame_.handle(), SW_SHOW);
    UpdateWindow(frame_.handle());
    return TRUE;
}

// The library's own picture of the scene, written as a BMP file.
bool CDemoApp::writeFirstFrame(HWND, const char *path) {
    HGLOBAL picture = smDIBfromScene();
    if (!picture) {
        return false;
    }
    const bool written = dibWrite(path, picture) == 1;
    GlobalFree(picture);
    return written;
}
