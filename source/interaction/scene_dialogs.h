// The keyboard of a scene's light and view dialogs for a message loop of the library's own.
#pragma once

#include <windows.h>

struct cScene;

// Lets the scene's light dialog, then its view dialog, take `message` as a dialog takes its keys
// (Tab, the arrows, Enter, Escape); true when one of them did, and the message is then done.
// False for a null scene.
bool passToSceneDialogs(const cScene *scene, MSG &message);
