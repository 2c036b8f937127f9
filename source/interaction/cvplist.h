// cVPList: the named viewpoints of a scene, in the order they were added. Each viewpoint carries
// the command id of its item in the scene menu's "Viewpoints" popup. Ids rise along the list: a
// new viewpoint gets one above the last one's (20200 in an empty list), so every id stays unique
// after deletions and the items between the first and the last id are exactly the viewpoints.
// The list owns its viewpoints.
#pragma once

#include <windows.h>

struct cScene;

struct cViewpoint {
    char name[64] = {}; // at most 63 characters
    float pos[3] = {};
    float axis[3] = {}; // rotation axis of the camera orientation
    float angle = 0;    // rotation angle, degrees
    double viewAngle = 0;
    int id = 0;
    cViewpoint *next = nullptr;
};

struct cVPList {
    static constexpr int firstId = 20200;

    cVPList() = default;
    ~cVPList() { clear(); }
    cVPList(const cVPList &) = delete;
    cVPList &operator=(const cVPList &) = delete;

    int append(cViewpoint *viewpoint); // links it after tail and makes it current; its id
    // The first viewpoint with this name (exact) or id becomes current: 1, or 0 with current kept
    // (also for a null name).
    int findByName(const char *name);
    int findById(int id);
    // Unlinks and deletes current; its predecessor (or the new head) becomes current.
    void deleteCurrent();
    // Puts the scene's camera where current was stored and renders (viewpoints.cpp).
    void applyCurrent(cScene &scene);
    void clear();
    int count() const;

    cViewpoint *head = nullptr;
    cViewpoint *tail = nullptr;
    cViewpoint *current = nullptr; // the viewpoint last added, found or kept after a deletion
};
