#pragma once

// The sound cues: 101 start, 102 success, 103 failure.

#include <functional>

namespace keyloom {

// Plays the resource ":/sounds/<id>.wav" asynchronously; a new cue cuts off
// the one still playing. Without a sound device nothing is heard or reported.
void PlaySoundResource(int id);

// While set, the observer is told the id of every cue requested.
void SetSoundObserver(std::function<void(int)> observer);

}  // namespace keyloom
