/*
 * Deletes the events from head along next, then leaves the list empty with a count of zero.
 */
#include "ceventlist.h"

void cEventList::clear() {
    while (head != nullptr) {
        cEvent *older = head->next;
        delete head;
        head = older;
    }
    count = 0;
}
