// MfcDemo.h — the demo program: the library's embedded mode in a frame window of the application
// framework. The frame forwards its window's messages to the library's se… handlers and builds a
// scene of three lit, extruded texts when it is created; everything the user does in the picture
// (turning, flying, walking, the scene menu on the right button) is the library's. The menu bar
// and F1 open the About dialog; Escape ends the program at once.
#pragma once

#include <Dizivava.h>
#include <framework.h>

// The frame window; its window handle is the one every handler call passes.
class CDemoFrame : public CFrameWnd {
protected:
    const MessageMap &messageMap() const override;

private:
    int onCreate(CREATESTRUCTA *create);
    void onPaint();
    BOOL onEraseBkgnd(HDC dc);
    void onSize(UINT sizeType, int width, int height);
    void onMove(int x, int y);
    void onDestroy();
    void onKeyDown(UINT key, UINT repeatCount, UINT keyFlags);
    void onKeyUp(UINT key, UINT repeatCount, UINT keyFlags);
    void onLButtonDown(UINT keys, POINT point);
    void onLButtonUp(UINT keys, POINT point);
    void onRButtonDown(UINT keys, POINT point);
    void onMouseMove(UINT keys, POINT point);
    void onAbout();
    void onSceneCommand(UINT id);
};

// The application: its start-up creates and shows the frame; headless, its first frame is
// written with the library's snapshot.
class CDemoApp : public CWinApp {
public:
    CDemoApp();
    BOOL initInstance() override;
    bool writeFirstFrame(HWND window, const char *path) override;

private:
    CDemoFrame frame_;
};
