#include "windowmode/paint_pass.h"

#include "scene/cscene.h"
#include "scene/cspwhlist.h"

#include <algorithm>
#include <vector>

namespace {

// The current paint cycle (window thread only).
std::vector<HWND> paintedWindows;
std::vector<const cScene *> renderedScenes;

template <class Item> bool contains(const std::vector<Item> &items, Item item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

void paintPass(HWND painted) {
    if (contains(paintedWindows, painted)) {
        paintedWindows.clear();
        renderedScenes.clear();
    }
    paintedWindows.push_back(painted);
    bool paintedHasScene = false;
    for (cSPWH *entry = sceneRegistry.first; entry != nullptr; entry = entry->next) {
        cScene *scene = entry->sp;
        paintedHasScene = paintedHasScene || entry->wh == painted;
        if (scene->atRest != 0) {
            ValidateRect(scene->window, nullptr);
        } else if (!contains<const cScene *>(renderedScenes, scene)) {
            renderedScenes.push_back(scene);
            scene->render();
        } else {
            // Rendered in this cycle already: its window stays due for the next one.
            InvalidateRect(scene->window, nullptr, TRUE);
        }
    }
    // A library window without a scene has nothing to draw; its paint does not come back.
    if (!paintedHasScene) {
        ValidateRect(painted, nullptr);
    }
}

void forgetPaintedScene(const cScene *scene) {
    renderedScenes.erase(std::remove(renderedScenes.begin(), renderedScenes.end(), scene),
                         renderedScenes.end());
}
