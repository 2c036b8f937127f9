// framework.h — the application framework: the least a windowed C++ program of this system needs
// around the window system, for the demo program.
//
// Index
//   win_app.h          CWinApp: the application object, start-up, the message loop, the
//                      headless end after the first paint
//   frame_window.h     CFrameWnd: frame window classes and creation with menu bar and accelerators
//   message_map.h      MessageMap: messages, command ids and id ranges to member functions
//   resource_dialog.h  CResourceDialog: a modal dialog over a template of the resources
//
// A program defines its application class (from CWinApp) with one static object, and its frame
// class (from CFrameWnd) with a message map; it links dzframework and dzframework_main, which
// holds main. Everything runs on the program's one thread.
#pragma once

#include "frame_window.h"
#include "message_map.h"
#include "resource_dialog.h"
#include "win_app.h"
