/*
 * Keeps a singly linked list with the newest record at head and count kept in step with it. append
 * pushes a record in front and trims the tail to maxCount. exists scans the list for a message.
 * take unlinks the newest match and copies it into the member array current, which the returned
 * pointer addresses until the next take.
 */
#include "windowmode/ceventlist.h"

#include <new>

void cEventList::clear() {
    while (head != nullptr) {
        cEvent *older = head->next;
        delete head;
        head = older;
    }
    count = 0;
}

void cEventList::append(UINT message, DWORD wParam, DWORD lParam) {
    cEvent *record = new (std::nothrow) cEvent{message, wParam, lParam, head};
    if (record == nullptr) {
        return;
    }
    head = record;
    ++count;
    if (count <= maxCount) {
        return;
    }
    // The oldest records beyond the limit go.
    cEvent *last = head;
    // With maxCount 20 and 21 records, the loop stops on the 20th record, whose next (the 21st) is
    // the one dropped.
    for (int kept = 1; kept < maxCount && last->next != nullptr; ++kept) {
        last = last->next;
    }
    // A maxCount of 0 or less drops the whole list, including the record just added.
    cEvent *dropped = maxCount > 0 ? last->next : head;
    if (maxCount > 0) {
        last->next = nullptr;
    } else {
        head = nullptr;
    }
    while (dropped != nullptr) {
        cEvent *older = dropped->next;
        delete dropped;
        dropped = older;
    }
    count = maxCount > 0 ? maxCount : 0;
}

bool cEventList::exists(UINT message) const {
    for (const cEvent *record = head; record != nullptr; record = record->next) {
        if (message == 0 || record->message == message) {
            return true;
        }
    }
    return false;
}

DWORD *cEventList::take(UINT message) {
    if (message == WM_CLEAR) {
        clear();
        return nullptr;
    }
    cEvent **link = &head;
    // link points at the pointer that must be rewritten, so removing the head needs no separate
    // case.
    while (*link != nullptr && message != 0 && (*link)->message != message) {
        link = &(*link)->next;
    }
    cEvent *record = *link;
    if (record == nullptr) {
        return nullptr;
    }
    current[0] = record->message;
    current[1] = record->wParam;
    current[2] = record->lParam;
    *link = record->next;
    delete record;
    --count;
    return current;
}
