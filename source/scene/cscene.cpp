// Destruction of a scene: its nodes, its rendering context and held device context, its GDI
// objects and menu, its viewpoints, events and selection buffer.
#include "scene/cscene.h"

#include "vxobj3d/visible/cgroup.h"

#include <initializer_list>

void cScene::destroy(Release release) {
    destroying = true;
    delete root3D;
    delete root2D;
    root2D = root3D = group2D = group3D = nullptr;
    if (release == Release::withHost) {
        if (hglrc != nullptr && wglMakeCurrent(hdc, hglrc)) {
            glDeleteLists(listId, 1);
        }
        if (hglrc != nullptr) {
            wglDeleteContext(hglrc);
        }
        if (hdc != nullptr) {
            ReleaseDC(window, hdc);
        }
        // Stock objects are left alone by DeleteObject; a pen, brush or font the application
        // selected through a 2D state node is deleted here.
        for (HGDIOBJ object : {static_cast<HGDIOBJ>(curBrush), static_cast<HGDIOBJ>(backBrush),
                               static_cast<HGDIOBJ>(curPen), static_cast<HGDIOBJ>(curFont)}) {
            if (object != nullptr) {
                DeleteObject(object);
            }
        }
        if (sceneMenu != nullptr) {
            DestroyMenu(sceneMenu);
        }
        // Dialogs still open beside a scene that goes without its window go with the scene.
        for (HWND dialog : {aboutDialog, lightDialog, viewDialog}) {
            if (dialog != nullptr) {
                DestroyWindow(dialog);
            }
        }
    }
    hglrc = nullptr;
    hdc = nullptr;
    curBrush = backBrush = nullptr;
    curPen = nullptr;
    curFont = nullptr;
    sceneMenu = nullptr;
    events.clear();
    viewpoints.clear();
    delete[] selectBuffer;
    selectBuffer = nullptr;
}
