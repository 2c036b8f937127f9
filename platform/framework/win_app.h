// win_app.h — CWinApp, the application: one object per program, its start-up and its message
// loop.
//
// A program defines one static object of a class derived from CWinApp and no main function: the
// framework's entry point (program_entry.cpp, library dzframework_main) hands the command line to
// that object, which runs initInstance and then the message loop:
//
//   class CMyApp : public CWinApp {
//   public:
//       CMyApp() : CWinApp("MyApp", &myResources) {}
//       BOOL initInstance() override; // create mainWindow, show it, TRUE
//   };
//   static CMyApp theApp;
//
// The loop translates the main window's accelerators into WM_COMMAND and ends when the main
// window is destroyed (or anything posts WM_QUIT). Headless there is no person to close the
// window: once the main window has painted, the loop hands it to writeFirstFrame (the program's
// picture of its first frame) and destroys it, so a headless run ends by itself.
#pragma once

#include "frame_window.h"

class CWinApp {
public:
    // `moduleName` and `resources`: the program's module name and its resource tables, registered
    // with the host when the application first needs them (resources may be null).
    CWinApp(const char *moduleName, const HOSTRESOURCES *resources);
    virtual ~CWinApp();
    CWinApp(const CWinApp &) = delete;
    CWinApp &operator=(const CWinApp &) = delete;

    // The program's application: the object constructed last and not yet destroyed, else null.
    static CWinApp *current();

    // The program's module, registered with its resource tables: the instance that frames,
    // dialogs and resource loads use.
    HINSTANCE instance();

    // The program's start-up (its frame created, shown and made mainWindow); FALSE ends the
    // program with exit code 1 before the loop.
    virtual BOOL initInstance() = 0;

    // The message loop (see the top of this file); returns the program's exit code.
    virtual int run();

    // The three-dimensional look of dialog controls: this system's controls always have it, so
    // there is nothing to do. Returns TRUE.
    BOOL Enable3dControls();

    // Headless, after the main window's first paint: writes that frame's picture to `path` (the
    // program's first argument, else "<program>.bmp"). TRUE when written; the default writes
    // nothing and returns FALSE, which makes the run end with exit code 1.
    virtual bool writeFirstFrame(HWND window, const char *path);

    // What the entry point calls: keeps the command line, runs initInstance, then run.
    int start(int argc, char **argv);

    // The program's name, from its path on the command line ("" before start).
    const char *programName() const { return programName_; }

    // The window whose destruction ends the loop; set by initInstance.
    CFrameWnd *mainWindow = nullptr;

private:
    void endHeadlessRun();

    const char *moduleName_;
    const HOSTRESOURCES *resources_;
    HINSTANCE instance_ = nullptr;
    const char *programName_ = "";
    const char *firstArgument_ = nullptr;
    bool headlessRunEnded_ = false;
    bool headlessRunFailed_ = false;
};
