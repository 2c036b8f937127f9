#include "windowmode/event_wait.h"

#include "interaction/input_state.h"
#include "scene/current_scene.h"
#include "scene/event_record.h"
#include "windowmode/thread.h"

#include <mutex>

namespace {

// The mask and the signal count change together, so that a signal counts only while a program
// waits, and a wait ends only on a signal raised after it began.
std::mutex waitMutex;
DWORD waitMask = 0; // 0 when nobody waits
DWORD waitKey = 0;  // 0 for any key
unsigned signals = 0;

bool keyMatches() {
    const DWORD key = programWaitKey();
    return key == 0 || key == eventRecord.key;
}

bool modifierHeld() {
    return ctrlDown != 0 || shiftDown != 0;
}

} // namespace

bool programWaitsFor(DWORD bit) {
    std::lock_guard<std::mutex> lock(waitMutex);
    return (waitMask & bit) != 0;
}

DWORD programWaitKey() {
    std::lock_guard<std::mutex> lock(waitMutex);
    return waitKey;
}

void signalProgram() {
    {
        std::lock_guard<std::mutex> lock(waitMutex);
        if (waitMask == 0) {
            return;
        }
        ++signals;
    }
    SetEvent(windowEvent);
}

void releaseProgramAtThreadEnd() {
    eventRecord.scene = nullptr;
    {
        std::lock_guard<std::mutex> lock(waitMutex);
        ++signals;
    }
    if (windowEvent != nullptr) {
        SetEvent(windowEvent);
    }
}

unsigned armWait(DWORD mask, DWORD key) {
    std::lock_guard<std::mutex> lock(waitMutex);
    waitMask = mask;
    waitKey = key;
    return signals;
}

void disarmWait() {
    std::lock_guard<std::mutex> lock(waitMutex);
    waitMask = 0;
}

void waitPast(unsigned start) {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(waitMutex);
            if (signals != start) {
                return;
            }
        }
        if (!windowThreadRunning()) {
            eventRecord.scene = nullptr;
            return;
        }
        // A signal left over from before the wait wakes it too; the count tells it apart.
        WaitForSingleObject(windowEvent, INFINITE);
    }
}

void noteKeyDown(cScene &scene, WPARAM key) {
    if (programWaitsFor(waitForKeys) && !modifierHeld()) {
        eventRecord.scene = &scene;
        eventRecord.key = static_cast<unsigned>(key);
    }
}

void noteCharacter(WPARAM character) {
    if (!programWaitsFor(waitForKeys) || !keyMatches()) {
        return;
    }
    eventRecord.character = static_cast<char>(character);
    eventRecord.hits = 0;
    eventRecord.picked = nullptr;
    ctrlDown = shiftDown = 0;
    signalProgram();
}

void noteKeyWithoutCharacter() {
    if (!programWaitsFor(waitForKeys) || modifierHeld() || !keyMatches()) {
        return;
    }
    eventRecord.scene = CURRENT_SCENE;
    eventRecord.character = 0;
    signalProgram();
}
