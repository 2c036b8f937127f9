// cWind: one window of the library's window thread, handed to the program as its opaque window
// handle. The program's thread fills the fields; the window thread creates, shows, hides, sizes
// and destroys the window. The library never frees a cWind.
#pragma once

#include <windows.h>

struct cWind {
    // Takes the fields and has the window thread create the window (hwnd stays null when that
    // fails). A title longer than 63 characters is cut to 63.
    cWind(const char *title, int width, int height, int left, int top, DWORD style);
    cWind(const cWind &) = delete;
    cWind &operator=(const cWind &) = delete;

    // The operations of the window thread; each returns 1.
    int create();
    int show();
    int hide();
    int size(const int rectangle[4]); // left, top, width, height; only while shown
    int remove();                     // hides and destroys the window

    char title[64] = {}; // at most 63 characters
    BOOL visible = 0;
    DWORD style = 0;
    HWND hwnd = nullptr;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
