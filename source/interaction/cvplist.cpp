/*
 * Keeps a singly linked list with head, tail and a current cursor. append links at the tail, and
 * the finders move the cursor to a match. deleteCurrent unlinks the cursor after walking from head
 * to its predecessor, and clear frees every node.
 */
#include "interaction/cvplist.h"

#include <cstring>

int cVPList::append(cViewpoint *viewpoint) {
    // Ids follow the tail, not a counter, so the last id can come back. For example, with ids
    // 20200 and 20201, deleting 20201 and then appending gives 20201 again.
    viewpoint->id = tail == nullptr ? firstId : tail->id + 1;
    viewpoint->next = nullptr;
    if (tail == nullptr) {
        head = viewpoint;
    } else {
        tail->next = viewpoint;
    }
    tail = current = viewpoint;
    return viewpoint->id;
}

int cVPList::findByName(const char *name) {
    if (name == nullptr) {
        return 0;
    }
    for (cViewpoint *walk = head; walk != nullptr; walk = walk->next) {
        if (std::strcmp(walk->name, name) == 0) {
            current = walk;
            return 1;
        }
    }
    return 0;
}

int cVPList::findById(int id) {
    for (cViewpoint *walk = head; walk != nullptr; walk = walk->next) {
        if (walk->id == id) {
            current = walk;
            return 1;
        }
    }
    return 0;
}

void cVPList::deleteCurrent() {
    if (head == nullptr || current == nullptr) {
        return;
    }
    cViewpoint *deleted = current;
    if (deleted == head) {
        head = current = deleted->next;
        if (head == nullptr) {
            tail = nullptr;
        }
    } else {
        cViewpoint *before = head;
        // A linear walk for the predecessor, since the list has no back links.
        while (before->next != deleted) {
            before = before->next;
        }
        before->next = deleted->next;
        current = before;
        if (tail == deleted) {
            tail = before;
        }
    }
    // The list frees nodes with delete, so appended viewpoints must come from new.
    delete deleted;
}

void cVPList::clear() {
    while (head != nullptr) {
        cViewpoint *following = head->next;
        delete head;
        head = following;
    }
    // Once emptied, the next append starts again at firstId.
    tail = current = nullptr;
}

int cVPList::count() const {
    int count = 0;
    for (const cViewpoint *walk = head; walk != nullptr; walk = walk->next) {
        ++count;
    }
    return count;
}
