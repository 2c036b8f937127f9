// The two scene globals. CURRENT_SCENE is the scene every sm and sn call acts on; ActiveScene
// is the scene being handled or rendered right now (2D nodes draw on its device context).
#pragma once

struct cScene;

extern cScene *CURRENT_SCENE;
extern cScene *ActiveScene;

// CURRENT_SCENE for a guarded call: a call made while no scene is current throws, so that it
// ends in the guard's message like any other fault.
cScene &currentScene();

// A scene that is being destroyed stops being current or active.
void forgetScene(const cScene *scene);
