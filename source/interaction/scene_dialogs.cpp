// smLightDialog and smViewDialog, and the keys of the two dialogs in the window mode.
#include "interaction/scene_dialogs.h"

#include "interaction/light_dialog.h"
#include "interaction/view_dialog.h"
#include "scene/scene_call.h"

bool passToSceneDialogs(const cScene *scene, MSG &message) {
    if (scene == nullptr) {
        return false;
    }
    for (HWND dialog : {scene->lightDialog, scene->viewDialog}) {
        if (IsWindow(dialog) && IsDialogMessageA(dialog, &message)) {
            return true;
        }
    }
    return false;
}

extern "C" {

// The window thread opens the dialog for the scene passed; the direct path for the current one.
int smLightDialog(cScene *SceneWindow) {
    return sceneCall("smLightDialog", msgLightDialog, reinterpret_cast<WPARAM>(SceneWindow), 0,
                     [](cScene &scene) { return openLightDialog(scene); });
}

int smViewDialog(cScene *SceneWindow) {
    return sceneCall("smViewDialog", msgViewDialog, reinterpret_cast<WPARAM>(SceneWindow), 0,
                     [](cScene &scene) { return openViewDialog(scene); });
}

} // extern "C"
