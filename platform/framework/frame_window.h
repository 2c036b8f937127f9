// frame_window.h — CFrameWnd, a top-level window whose messages run member functions.
//
// A frame class derives from CFrameWnd and lists its handlers in its message map
// (message_map.h); the frame's window procedure, shared by all frames, finds the frame object of
// the window and runs the first entry that matches. Messages without an entry get the default
// window procedure.
//
//   const char *name = CFrameWnd::registerClass(CS_HREDRAW | CS_VREDRAW, nullptr, nullptr, icon);
//   frame->create(name, "Title", WS_OVERLAPPEDWINDOW, {4, 240, 504, 590}, nullptr, MAKEINTRESOURCE(128));
//
// Ownership: the application owns its frame objects; a frame object must outlive its window.
// Destroying the application's main window ends the message loop.
#pragma once

#include "message_map.h"

class CFrameWnd {
public:
    CFrameWnd() = default;
    virtual ~CFrameWnd();
    CFrameWnd(const CFrameWnd &) = delete;
    CFrameWnd &operator=(const CFrameWnd &) = delete;

    // Registers, once for each combination of values, a window class of frame windows with the
    // class styles (CS_*), cursor, background brush and icon given (each may be null) in the
    // application's module; returns the class name to create frames of, or null when the class
    // cannot be registered.
    static const char *registerClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon);

    // Creates the window: class from registerClass, title, window style (WS_*), the window
    // rectangle (screen pixels, or the parent's client pixels), parent (null for a top-level
    // window), and `resourceName`, the number or name of the application's menu shown as the
    // window's menu bar and of its accelerator table for the message loop (null: neither; each is
    // taken when the module has it). TRUE when the window exists; its WM_CREATE has run then.
    BOOL create(const char *className, const char *title, DWORD style, const RECT &rect, HWND parent,
                LPCSTR resourceName);

    HWND handle() const { return window_; }               // null before create and after destruction
    HACCEL accelerators() const { return accelerators_; } // null without a table
    bool hasPainted() const { return painted_; }          // a WM_PAINT has run since create

protected:
    // The frame class's entries; the default has none (every message goes to the default).
    virtual const MessageMap &messageMap() const;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void windowGone();

    HWND window_ = nullptr;
    HACCEL accelerators_ = nullptr;
    bool painted_ = false;
};
