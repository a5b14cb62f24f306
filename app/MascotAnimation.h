#pragma once

// The mascot's gestures as a state machine of plain values: one Advance per
// tick of the window's timer.  It draws nothing and needs no window.

#include <cstdint>

#include "app/RandomSource.h"

namespace keyloom {

class TMascotAnimation {
  public:
    enum : std::int32_t { asIdle = 0, asPlaying = 1, asPaused = 2 };
    static constexpr std::int32_t kRestFrame = 4;

    // Three checks in turn: start, play, resume.
    void Advance(TRandomSource& random);

    // The start values; LastSequence -1 lets the first start take any row.
    std::int32_t AnimState = asIdle;
    std::int32_t AnimSequence = 0;
    std::int32_t AnimStep = 0;
    std::int32_t AnimFrame = kRestFrame;
    std::int32_t LastSequence = -1;
};

}  // namespace keyloom
