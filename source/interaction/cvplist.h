// cVPList: the named viewpoints of a scene, in the order they were added. Each viewpoint carries
// the command id of its item in the scene menu's "Viewpoints" popup: 20200 plus its place at
// the time it was appended. The list owns its viewpoints.
#pragma once

#include <windows.h>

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

    int append(cViewpoint *viewpoint); // links it after tail; its id
    void clear();

    cViewpoint *head = nullptr;
    cViewpoint *tail = nullptr;
    cViewpoint *current = nullptr; // the viewpoint last added, found or kept after a deletion
};
