// The private interface between the window system and a display. A display presents the
// pictures of top-level windows and brings the user's input and answers; everything else
// (windows, queues, surfaces, painting) is the window system's own and the same on every
// display. Two displays exist: headless (windows are pictures in memory) and X11.
#pragma once

#include "host_types.h"

#include <string>

struct tagOFNA; // OPENFILENAMEA

namespace dzhost {

struct Surface;
struct CursorObject;

class Display {
public:
    virtual ~Display() = default;
    virtual const char *name() const = 0;

    // Top-level windows only; the rectangle is in screen coordinates, the text Windows-1252.
    virtual void createWindow(HWND window, const RECT &rect, const std::string &title) = 0;
    virtual void destroyWindow(HWND window) = 0;
    virtual void showWindow(HWND window, bool visible) = 0;
    virtual void moveWindow(HWND window, const RECT &rect) = 0;
    virtual void setTitle(HWND window, const std::string &title) = 0;
    virtual void raiseWindow(HWND window) = 0;
    // Shows the window's picture; the display copies what it needs before returning.
    virtual void present(HWND window, const Surface &surface) = 0;
    // The pointer's shape over the process's windows; null for none.
    virtual void setCursor(const CursorObject *cursor) = 0;

    // Modal questions, asked on the calling thread; sent messages keep running meanwhile.
    virtual int messageBox(HWND owner, const std::string &text, const std::string &caption, UINT style) = 0;
    virtual UINT popupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) = 0;
    // A modal dialog has been shown: the display's person may act on it before its loop runs.
    virtual void modalDialog(HWND dialog) = 0;
    // The size of the screen windows are placed on.
    virtual SIZE screenSize() = 0;
    // A person's choice in an open (save false) or save dialog: the name as typed into
    // dialog.lpstrFile (at most nMaxFile bytes with the zero); false when cancelled.
    virtual bool fileDialog(tagOFNA &dialog, bool save) = 0;
};

// The process's display, chosen at first use.
Display &display();

} // namespace dzhost
