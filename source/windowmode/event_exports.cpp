// The exports of the user event queue: swEventExists and swGetEvent (marshalled, on the current
// scene's queue) and swWaitForEvent (on the program's thread).
#include "scene/event_record.h"
#include "scene/window_mode.h"
#include "windowmode/event_wait.h"
#include "windowmode/thread.h"

extern "C" {

int swEventExists(UINT message) {
    if (!inWindowMode()) {
        showNotInitialized();
        return 0;
    }
    return static_cast<int>(sendToWindowThread(msgEventExists, message, 0));
}

DWORD *swGetEvent(UINT message) {
    if (!inWindowMode()) {
        showNotInitialized();
        return nullptr;
    }
    return reinterpret_cast<DWORD *>(sendToWindowThread(msgGetEvent, message, 0));
}

void swWaitForEvent(EventRecord *record, DWORD mask, DWORD key) {
    if (!inWindowMode()) {
        showNotInitialized();
    } else {
        const unsigned start = armWait(mask, key);
        waitPast(start);
        disarmWait();
    }
    // Renders that go on may rewrite the camera fields while they are copied.
    if (record != nullptr) {
        *record = eventRecord;
    }
}

} // extern "C"
