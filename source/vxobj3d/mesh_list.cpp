/*
 * Names mesh display lists, ties each to the scene it was built in, and wraps the scene and OpenGL
 * queries that drawMesh uses. A name comes from a counter when the list is constructed. scene_ is
 * set when compiling starts and is what call(), builtFor and the destructor check.
 */
#include "vxobj3d/mesh_list.h"

#include "scene/cscene.h"
#include "scene/current_scene.h"

namespace {

GLuint nextMeshListName = 0x40000000u;

} // namespace

// Each list takes the next name from the counter. Names are not handed out again after deletion.
MeshList::MeshList() : name_(nextMeshListName++) {}

MeshList::~MeshList() {
    // Only a scene that is still current or active is known to be alive.
    cScene *scene = scene_;
    // A list that was never built, a scene that is neither current nor active, a scene being
    // destroyed and a scene without a GL context all skip the delete.
    if (scene == nullptr || (scene != CURRENT_SCENE && scene != ActiveScene) || scene->destroying ||
        scene->hglrc == nullptr) {
        return;
    }
    // Lists belong to a context, so the scene's context is made current first. If that fails,
    // nothing is deleted.
    if (wglMakeCurrent(scene->hdc, scene->hglrc)) {
        glDeleteLists(name_, 1);
    }
}

void MeshList::startCompiling(cScene &scene) {
    glNewList(name_, GL_COMPILE);
    // scene_ is set when compiling starts, so builtFor matches this scene from the first build on.
    scene_ = &scene;
}

void MeshList::call() const {
    // Before the first build there is no list to call, and nothing happens.
    if (scene_ != nullptr) {
        glCallList(name_);
    }
}

cScene *sceneBeingDrawn() {
    return ActiveScene;
}

int shadeModeOf(const cScene &scene) {
    return scene.shadeMode;
}

bool drawingPickFrame(const cScene &scene) {
    return scene.renderMode == GL_SELECT;
}

bool cullingIsOn() {
    return glIsEnabled(GL_CULL_FACE) != 0;
}

bool compilingAList() {
    GLint index = 0;
    glGetIntegerv(GL_LIST_INDEX, &index);
    // GL_LIST_INDEX reads 0 when no list is being compiled.
    return index != 0;
}
