/*
 * currentScene throws std::logic_error instead of dereferencing a null CURRENT_SCENE; forgetScene
 * nulls each global that still names the scene.
 */
#include "scene/current_scene.h"

#include <stdexcept>

cScene *CURRENT_SCENE = nullptr;
cScene *ActiveScene = nullptr;

cScene &currentScene() {
    if (CURRENT_SCENE == nullptr) {
        throw std::logic_error("no current scene");
    }
    return *CURRENT_SCENE;
}

void forgetScene(const cScene *scene) {
    if (CURRENT_SCENE == scene) {
        CURRENT_SCENE = nullptr;
    }
    if (ActiveScene == scene) {
        ActiveScene = nullptr;
    }
}
