/*
 * Keeps window-to-scene entries in a singly linked list. insert appends at `last`, while find and
 * removeScene point `current` at an entry. Every removal goes through the private removeCurrent,
 * which unlinks the entry, frees it and then deletes its scene. The destructor and clear empty the
 * list by pointing `current` at `first` until nothing is left.
 */
#include "scene/cspwhlist.h"

#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/current_scene.h"

#include <new>

cSPWHList sceneRegistry;

cSPWHList::~cSPWHList() {
    // At unload the host may already have shut OpenGL and the display down (its exit handlers
    // run before the library's static objects go): free the scenes' memory only.
    while (first != nullptr) {
        current = first;
        removeCurrent(true);
    }
}

bool cSPWHList::insert(cScene *SPToInsert, HWND wh) {
    DZ_ASSERT(SPToInsert != NULL);
    cSPWH *entry = new (std::nothrow) cSPWH;
    if (entry == nullptr) {
        return false;
    }
    entry->sp = SPToInsert;
    entry->wh = wh;
    // An empty list takes the entry as both first and last; otherwise the entry is chained after
    // the old last.
    if (first == nullptr) {
        first = entry;
    } else {
        last->next = entry;
    }
    last = entry;
    return true;
}

int cSPWHList::find(HWND HWNDtoFind) {
    DZ_ASSERT(HWNDtoFind != NULL);
    for (cSPWH *entry = first; entry != nullptr; entry = entry->next) {
        if (entry->wh == HWNDtoFind) {
            current = entry;
            return 1;
        }
    }
    return 0;
}

void cSPWHList::removeCurrent() {
    removeCurrent(false);
}

void cSPWHList::removeCurrent(bool atUnload) {
    cSPWH *removed = current;
    if (removed == nullptr) {
        return;
    }
    cSPWH *predecessor = nullptr;
    // A singly linked list needs the predecessor to unlink an entry, so the walk starts at first;
    // a `current` not found leaves the list and the scene untouched.
    for (cSPWH *entry = first; entry != removed; entry = entry->next) {
        if (entry == nullptr) {
            return; // `current` is not in the list
        }
        predecessor = entry;
    }
    if (predecessor == nullptr) {
        first = removed->next;
    } else {
        predecessor->next = removed->next;
    }
    if (last == removed) {
        last = predecessor;
    }
    current = predecessor;
    cScene *scene = removed->sp;
    delete removed;
    // forgetScene runs before delete, so neither scene global is left pointing at freed memory.
    if (scene != nullptr) {
        if (atUnload) {
            scene->destroy(cScene::Release::memoryOnly);
        }
        forgetScene(scene);
        delete scene;
    }
}

bool cSPWHList::removeScene(const cScene *scene) {
    for (cSPWH *entry = first; entry != nullptr; entry = entry->next) {
        if (entry->sp == scene) {
            current = entry;
            removeCurrent(false);
            return true;
        }
    }
    return false;
}

void cSPWHList::clear() {
    while (first != nullptr) {
        current = first;
        removeCurrent(false);
    }
}
