#include "interaction/cvplist.h"

int cVPList::append(cViewpoint *viewpoint) {
    int count = 0;
    for (const cViewpoint *walk = head; walk != nullptr; walk = walk->next) {
        ++count;
    }
    viewpoint->id = firstId + count;
    viewpoint->next = nullptr;
    if (tail == nullptr) {
        head = viewpoint;
    } else {
        tail->next = viewpoint;
    }
    tail = current = viewpoint;
    return viewpoint->id;
}

void cVPList::clear() {
    while (head != nullptr) {
        cViewpoint *following = head->next;
        delete head;
        head = following;
    }
    tail = current = nullptr;
}
