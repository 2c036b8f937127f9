// The nine capability codes of snEnable/snDisable (VX_LIGHTING 1 … VX_POPUPMENU 9) and where
// each one is kept in cScene::enableFlags, which stores them in the order depth test, culling,
// lighting, colour material, selection, animation, mouse navigation, keyboard navigation, scene
// menu. Every reader and writer of a flag goes through here.
#pragma once

#include "scene/cscene.h"

// The entry of enableFlags that `code` selects, or -1 for a code outside 1 … 9.
constexpr int enableFlagIndex(int code) {
    constexpr int indexByCode[9] = {2, 1, 0, 3, 4, 5, 6, 7, 8};
    return code >= 1 && code <= 9 ? indexByCode[code - 1] : -1;
}

// The scene's flag for a valid code (1 … 9).
inline BOOL &enableFlag(cScene &scene, int code) {
    return scene.enableFlags[enableFlagIndex(code)];
}

inline BOOL enableFlag(const cScene &scene, int code) {
    return scene.enableFlags[enableFlagIndex(code)];
}
