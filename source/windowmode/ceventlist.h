// cEventList: a scene's queue of the most recent input messages, newest first, at most
// `maxCount` records (older ones are dropped). The window mode's program reads it.
#pragma once

#include <windows.h>

struct cEvent {
    UINT message = 0;
    DWORD wParam = 0;
    DWORD lParam = 0;
    cEvent *next = nullptr; // the next older record
};

struct cEventList {
    cEventList() = default;
    ~cEventList() { clear(); }
    cEventList(const cEventList &) = delete;
    cEventList &operator=(const cEventList &) = delete;

    void clear();
    // Puts a record in front, dropping the oldest beyond maxCount; nothing when it cannot be
    // allocated.
    void append(UINT message, DWORD wParam, DWORD lParam);
    // Whether a record with that message number is queued (0: any record).
    bool exists(UINT message) const;
    // Takes out the newest record with that message number (0: the newest record) into
    // `current` and returns its address; null when there is none. WM_CLEAR empties the queue.
    DWORD *take(UINT message);

    cEvent *head = nullptr; // the newest record
    int count = 0;
    int maxCount = 20;
    DWORD current[3] = {}; // message, wParam, lParam of the record most recently taken out
};
