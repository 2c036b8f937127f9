// The scene side of the list exports that do more than one group operation.
#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "vxobj3d/visible/cgroup.h"

int cScene::clearScene() {
    group3D->clear();
    // Cleared even when a group is open and the root still holds nodes: the next render then
    // draws no 3D part until a node goes into an empty list again.
    has3D = 0;
    render();
    return 1;
}

int cScene::clearScene2D() {
    group2D->clear();
    MoveToEx(hdc, 0, 0, nullptr);
    has2D = 0;
    render();
    return 1;
}

int cScene::compileDisplayList() {
    ActiveScene = this;
    wglMakeCurrent(hdc, hglrc);
    glDeleteLists(listId, 1);
    glNewList(listId, GL_COMPILE);
    group3D->draw();
    glEndList();
    useDisplayList = 1;
    return render();
}
