// The window thread of the window mode: its start by the first swCreateWind, the two window
// classes, the hidden thread window that receives every marshalled call, and the message loop
// that runs the scene windows. The thread ends when its last scene window is destroyed; a later
// swCreateWind starts a new one.
#pragma once

#include <windows.h>

struct cWind;

extern HANDLE windowEvent;        // ready signal of a starting thread, then the user-event signal
extern HWND consoleWindow;        // the program's console window, null when not found
extern DWORD platform;            // the OS's platform id; 2 is the NT family
extern cWind *windowBeingCreated; // the object of the running swCreateWind

// Whether a window thread runs (started, ready, and not yet ending).
bool windowThreadRunning();

// Starts the window thread and waits until it is ready; false when it could not start or failed
// before it was ready. Runs in the guard "InitThread".
bool startWindowThread();

// The box of the sw calls made while the window mode is off.
void showNotInitialized();

// Bookkeeping of the scene windows of the thread (window thread only): the thread ends when
// the last one is destroyed.
void sceneWindowCreated(HWND window);
void sceneWindowDestroyed(HWND window);
