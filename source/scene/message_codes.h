// The messages between the program's thread and the library's window thread, WM_USER + offset.
// Each marshalled export sends its code with SendMessageA to the thread window; the window
// thread's dispatcher runs the same scene operation and returns its result. This is the one
// table of the codes: both sides use these names.
#pragma once

#include <windows.h>

enum MessageCode : UINT {
    msgAddNode2D = WM_USER + 0,        // wParam node; result 1
    msgAddNode = WM_USER + 1,          // wParam node; result 1
    msgDelNode2D = WM_USER + 2,        // wParam node; result the following node or null
    msgDelNode = WM_USER + 3,          // wParam node; result the following node or null
    msgInsertAfter2D = WM_USER + 4,    // wParam node, lParam insert mode; result 1
    msgInsertAfter = WM_USER + 5,      // wParam node, lParam insert mode; result 1
    msgCreateWindow = WM_USER + 99,    // wParam window object
    msgCreateScene = WM_USER + 100,    // wParam window object; result the new scene
    msgShowWindow = WM_USER + 101,     // wParam window object
    msgHideWindow = WM_USER + 102,     // wParam window object
    msgDeleteWindow = WM_USER + 103,   // wParam window object
    msgRefreshScene = WM_USER + 104,   // wParam the scene to render; result 0
    msgBackground = WM_USER + 105,     // wParam block of 3 floats: red, green, blue; result 1
    msgSizeWindow = WM_USER + 107,     // wParam window object, lParam block of 4 ints
    msgGetHDC = WM_USER + 108,         // wParam scene; result its device context
    msgGetHWND = WM_USER + 109,        // wParam scene; result its window
    msgGetHGLRC = WM_USER + 111,       // wParam scene; result its rendering context
    msgUseDisplayList = WM_USER + 200, // wParam the current scene's listId; result 0
    msgCreateFontBMP = WM_USER + 201,  // wParam font; result the list base
    msgCreateFontEXT = WM_USER + 202,  // wParam font, lParam the outline-font record; result 1
    msgResetPos = WM_USER + 204,
    msgStopMotion = WM_USER + 205,
    msgClearScene2D = WM_USER + 206,   // result 1
    msgClearScene = WM_USER + 207,     // result 1
    msgDrawMode = WM_USER + 208,       // wParam mode; result 1
    msgShadeMode = WM_USER + 209,      // wParam mode; result 1
    msgProjectionMode = WM_USER + 210, // wParam mode, lParam block of 3 doubles; result 1
    msgActionMode = WM_USER + 211,     // wParam mode; result 1
    msgTranslation = WM_USER + 212,    // wParam block of 3 floats; result 1
    msgRotation = WM_USER + 213,       // wParam angle in hundredths of a degree, lParam block of 3 floats
    msgLookAt = WM_USER + 214,         // wParam block of 9 floats; result 1
    msgRelToPos2D = WM_USER + 217,     // wParam flag; result the flag
    msgLightDialog = WM_USER + 218,    // wParam scene; result 1
    msgViewDialog = WM_USER + 219,     // wParam scene; result 1
    msgDIBfromScene = WM_USER + 220,   // result bitmap handle or null
    msgViewpointAdd = WM_USER + 222,   // wParam description, lParam name
    msgViewpointDel = WM_USER + 223,   // wParam name
    msgViewpointSet = WM_USER + 224,   // wParam name
    msgGetEvent = WM_USER + 225,       // wParam message filter
    msgEventExists = WM_USER + 226,    // wParam message filter
};
