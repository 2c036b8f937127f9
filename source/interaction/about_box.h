// The About box of the scene menu: a modeless dialog owned by the scene's window, at most one a
// scene (kept in cScene::aboutDialog). OK and Escape close it.
#pragma once

struct cScene;

// Opens the scene's About box, or brings the one already open to the front.
void openAboutBox(cScene &scene);
