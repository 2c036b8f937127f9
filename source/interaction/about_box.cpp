/*
 * Keeps at most one modeless About dialog for each scene. openAboutBox raises the box stored in
 * cScene::aboutDialog, or creates one from the library module's template with the scene as the
 * creation parameter. The procedure keeps that scene in DWLP_USER and clears the scene's field
 * when the box is destroyed.
 */
#include "interaction/about_box.h"

#include "scene/cscene.h"
#include "scene/module.h"

namespace {

constexpr int aboutDialogId = 4;

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // The scene pointer passed to CreateDialogParamA, kept so WM_DESTROY can clear the scene's
        // slot.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // A modeless box is destroyed rather than ended; WM_DESTROY then resets the scene's
            // slot.
            DestroyWindow(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        // The scene forgets its box; a box destroyed with the scene's window goes before the scene.
        if (auto *scene = reinterpret_cast<cScene *>(GetWindowLongPtrA(dialog, DWLP_USER))) {
            scene->aboutDialog = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

void openAboutBox(cScene &scene) {
    if (scene.aboutDialog != nullptr) {
        SetForegroundWindow(scene.aboutDialog);
        return;
    }
    // A failed creation stores null, so the next call tries again instead of raising a dead
    // handle.
    scene.aboutDialog = CreateDialogParamA(libraryModule, MAKEINTRESOURCE(aboutDialogId), scene.window,
                                           aboutDialogProc, reinterpret_cast<LPARAM>(&scene));
    if (scene.aboutDialog != nullptr) {
        ShowWindow(scene.aboutDialog, SW_SHOW);
    }
}
