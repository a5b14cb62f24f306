#pragma once

// The sound cues: 101 start, 102 success, 103 failure.

#include <functional>

namespace keyloom {

// Plays the resource ":/sounds/<id>.wav" asynchronously; a new cue cuts off
// the one still playing. Without a sound device nothing is heard or reported.
void PlaySoundResource(int id);

// While set, the observer is told the id of every cue requested.
void SetSoundObserver(std::function<void(int)> observer);

// Cues asked for from now on wait until the first window shown (the main
// window, or a box at start) has been painted, and only then is the sound
// library loaded: loading it holds the dynamic loader's lock, which the GUI
// thread's first use of a library's thread-local storage waits for.  At most
// half a second.  Call once the application exists.
void HoldCuesUntilShown();

}  // namespace keyloom
