// cSPWHList: the process-wide registry that maps a window handle to its scene, so that the
// event handlers find the scene of the window they are called for. The registry owns the
// scenes: removing an entry destroys its scene. It is a static object of the library; when the
// library is unloaded every scene still registered is destroyed.
#pragma once

#include <windows.h>

struct cScene;

struct cSPWH {
    cScene *sp = nullptr;
    HWND wh = nullptr;
    cSPWH *next = nullptr;
};

struct cSPWHList {
    cSPWHList() = default;
    ~cSPWHList();
    cSPWHList(const cSPWHList &) = delete;
    cSPWHList &operator=(const cSPWHList &) = delete;

    // Appends an entry for the scene on the window; false when the entry cannot be allocated.
    bool insert(cScene *SPToInsert, HWND wh);
    // The first entry for the window becomes `current` (1); no entry leaves `current` (0).
    int find(HWND HWNDtoFind);
    // Unlinks and frees `current` and destroys its scene; `current` becomes the predecessor.
    void removeCurrent();
    void clear();
    // Removes the entry of `scene` as removeCurrent does; false when it has none.
    bool removeScene(const cScene *scene);

    cSPWH *first = nullptr;
    cSPWH *last = nullptr;
    cSPWH *current = nullptr;

private:
    void removeCurrent(bool atUnload);
};

extern cSPWHList sceneRegistry;
