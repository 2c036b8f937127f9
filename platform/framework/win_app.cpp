// CWinApp: the program's application object, its module and its message loop.
#include "win_app.h"

#include <host_test.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

CWinApp *theApplication = nullptr;

// The host shows windows to nobody: no person will close them.
bool headless() {
    return std::strcmp(dzhostDisplayName(), "headless") == 0;
}

} // namespace

CWinApp::CWinApp(const char *moduleName, const HOSTRESOURCES *resources)
    : moduleName_(moduleName), resources_(resources) {
    theApplication = this;
}

CWinApp::~CWinApp() {
    if (theApplication == this) {
        theApplication = nullptr;
    }
}

CWinApp *CWinApp::current() {
    return theApplication;
}

HINSTANCE CWinApp::instance() {
    if (!instance_) {
        instance_ = dzhostRegisterModule(moduleName_, resources_);
    }
    return instance_;
}

BOOL CWinApp::Enable3dControls() {
    return TRUE;
}

bool CWinApp::writeFirstFrame(HWND, const char *) {
    return false;
}

int CWinApp::start(int argc, char **argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // what the program reports shows at once, line by line
    if (argc > 0 && argv[0]) {
        const char *slash = std::strrchr(argv[0], '/');
        programName_ = slash ? slash + 1 : argv[0];
    }
    firstArgument_ = argc > 1 ? argv[1] : nullptr;
    instance();
    if (!initInstance()) {
        return 1;
    }
    return run();
}

int CWinApp::run() {
    MSG message = {};
    for (;;) {
        if (!headlessRunEnded_ && mainWindow && mainWindow->hasPainted() && headless()) {
            endHeadlessRun();
        }
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            return 1;
        }
        const HWND main = mainWindow ? mainWindow->handle() : nullptr;
        if (main && mainWindow->accelerators() &&
            TranslateAcceleratorA(main, mainWindow->accelerators(), &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return headlessRunFailed_ ? 1 : static_cast<int>(message.wParam);
}

// The first frame written, the main window is closed as a person would close it.
void CWinApp::endHeadlessRun() {
    headlessRunEnded_ = true;
    const std::string path = firstArgument_ ? firstArgument_ : std::string(programName_) + ".bmp";
    if (writeFirstFrame(mainWindow->handle(), path.c_str())) {
        std::printf("%s: wrote %s\n", programName_, path.c_str());
    } else {
        std::fprintf(stderr, "%s: writing the picture %s failed\n", programName_, path.c_str());
        headlessRunFailed_ = true;
    }
    DestroyWindow(mainWindow->handle());
}
