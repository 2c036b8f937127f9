// The library's one way to report a failure to the user: a message box with no owner window,
// the caption "Dizivava Error Message" and MB_SETFOREGROUND.
#pragma once

void showErrorBox(const char *text);
