// The light dialog: a modeless dialog owned by a scene's window in which the person edits the
// scene's eight lights while watching the picture. Each dialog is bound to the scene it was
// opened for and keeps its own copies of that scene's lights for Cancel, so two scenes may each
// have one open.
#pragma once

struct cScene;

// Opens the scene's light dialog unless it is open already or the current 3D group is empty;
// returns 1.
int openLightDialog(cScene &scene);
