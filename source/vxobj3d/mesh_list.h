// The display list of a mesh node (indexed face set, elevation grid). Its name comes from a
// range of its own, far above the scenes' list numbers (1, 2, …) and font bases (1000 + 256 k).
// The list lives in the context of the scene that built it; deleting the node deletes it there,
// except while that scene is being destroyed: then the list goes with the context, and while the
// library unloads no OpenGL call is made at all.
#pragma once

#include "vxobj3d/mesh_sink.h"

#include <Dizivava.h>

struct cScene;

class MeshList {
public:
    MeshList();
    ~MeshList();
    MeshList(const MeshList &) = delete;
    MeshList &operator=(const MeshList &) = delete;

    // Deletes the list from the current context: its name is free to build it anew.
    void discard() const { glDeleteLists(name_, 1); }
    // Compiles what `emit` sends into the list, in the context of the scene being drawn.
    template <class Emit> void compile(cScene &scene, Emit emit) {
        startCompiling(scene);
        emit();
        glEndList();
    }
    void call() const; // the list, when it has been built
    bool builtFor(const cScene *scene) const { return scene_ == scene; }
    GLuint name() const { return name_; }

private:
    void startCompiling(cScene &scene);

    GLuint name_;
    cScene *scene_ = nullptr; // the scene whose context holds the list; null before the first build
};

// The scene being drawn (ActiveScene) and its shade mode and pick state.
cScene *sceneBeingDrawn();
int shadeModeOf(const cScene &scene);
// True while a pick frame is drawn: a mesh then draws its geometry directly, because replaying
// a list that changes its primitive type in selection mode is not safe on every OpenGL.
bool drawingPickFrame(const cScene &scene);
bool cullingIsOn();
bool compilingAList();

// Whether the mesh list's name is a display list of the current context (the second build's
// check before a mesh builds its list reads as glIsList of the list).
inline GLboolean glIsList(const MeshList &list) {
    return ::glIsList(list.name());
}

// The draw of a mesh node: when the scene's shade mode (or the scene) differs from the one the
// list was built for, the node prepares its geometry and the list is built anew; then the list
// is called. A node without data builds nothing and calls the list it built before, if any.
// In a pick frame, and while another display list is being compiled (a list cannot be built
// inside another), the node draws its geometry directly.
// `Mesh` provides hasData(), prepare(shadeMode), emit(sink, shadeMode, cullWasOn) and
// checkListFree() (the second build's check, after the old list is discarded).
template <class Mesh> void drawMesh(Mesh &mesh, MeshList &list, int &compiledShadeMode) {
    cScene *scene = sceneBeingDrawn();
    if (scene == nullptr) {
        return;
    }
    const int shadeMode = shadeModeOf(*scene);
    if (drawingPickFrame(*scene) || compilingAList()) {
        if (mesh.hasData()) {
            if (mesh.prepare(shadeMode)) {
                GLMeshSink sink;
                mesh.emit(sink, shadeMode, cullingIsOn());
            }
            return;
        }
        list.call();
        return;
    }
    if (compiledShadeMode != shadeMode || !list.builtFor(scene)) {
        if (mesh.hasData() && mesh.prepare(shadeMode)) {
            list.discard();
            mesh.checkListFree();
            const bool cullWasOn = cullingIsOn();
            list.compile(*scene, [&] {
                GLMeshSink sink;
                mesh.emit(sink, shadeMode, cullWasOn);
            });
        }
        compiledShadeMode = shadeMode;
    }
    list.call();
}
