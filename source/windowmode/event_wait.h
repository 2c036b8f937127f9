// The wait of a console program for its user (swWaitForEvent) and the window thread's side of
// it: what the program waits for (`waitMask`, `waitKey`) and the signal that releases it. A wait
// ends only on a signal raised after it began, or when the window thread ends (the record then
// names no scene).
#pragma once

#include <windows.h>

struct cScene;

// Bits of the wait mask.
constexpr DWORD waitForKeys = 1;
constexpr DWORD waitForButtons = 2;
constexpr DWORD waitForDrags = 4;

// Whether the program waits for the kind of event of `bit` (window thread).
bool programWaitsFor(DWORD bit);
// The key the program waits for; 0 for any key.
DWORD programWaitKey();
// Releases a waiting program once (nothing when no program waits).
void signalProgram();
// Releases a waiting program because the window thread ends: the record names no scene.
void releaseProgramAtThreadEnd();

// The two halves of a wait, on the program's thread: arming returns the signal count to wait
// past; disarming clears the mask (the key stays).
unsigned armWait(DWORD mask, DWORD key);
void disarmWait();
// Blocks until a signal after `start`, or until the window thread has ended.
void waitPast(unsigned start);

// The notifications of the input handlers (window thread): what each writes into the event
// record, and whether it releases the program.
void noteKeyDown(cScene &scene, WPARAM key);
void noteCharacter(WPARAM character);
// The loop's rule for a key press that produced no character.
void noteKeyWithoutCharacter();
