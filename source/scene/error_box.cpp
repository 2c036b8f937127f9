/*
 * Shows a modal, ownerless box and returns once the user dismisses it.
 */
#include "scene/error_box.h"

#include <windows.h>

void showErrorBox(const char *text) {
    MessageBoxA(nullptr, text, "Dizivava Error Message", MB_SETFOREGROUND);
}
