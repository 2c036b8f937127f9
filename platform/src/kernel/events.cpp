// Events: CreateEventA, SetEvent, ResetEvent.
#include "kernel/waitable.h"

namespace {

struct Event : dzhost::Waitable {
    Event(bool manualReset, bool state) : manualReset(manualReset), state(state) {}
    bool signalled() const override { return state; }
    void consume() override {
        if (!manualReset)
            state = false;
    }

    const bool manualReset;
    bool state; // guarded by waitMutex()
};

// Sets the event's state; FALSE for a handle that is not an event.
BOOL setState(HANDLE handle, bool state) {
    auto event = dzhost::findHandle<Event>(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> lock(dzhost::waitMutex());
        event->state = state;
    }
    if (state)
        dzhost::wakeWaiters();
    return TRUE;
}

} // namespace

// Names are not shared: every event is private to the process and its creator.
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name) {
    return dzhost::addHandle<HANDLE>(std::make_shared<Event>(manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE event) {
    return setState(event, true);
}

BOOL ResetEvent(HANDLE event) {
    return setState(event, false);
}
