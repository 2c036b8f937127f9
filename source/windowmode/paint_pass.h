// The paint pass of the window thread: a paint message to any library window renders every
// moving scene of the process and validates the resting ones. A moving scene is rendered once
// per paint cycle: a cycle ends when a window is painted a second time, so two moving scenes
// whose windows are both painted are not rendered twice each.
#pragma once

#include <windows.h>

struct cScene;

void paintPass(HWND painted);
// A scene that is going away leaves the cycle's bookkeeping.
void forgetPaintedScene(const cScene *scene);
