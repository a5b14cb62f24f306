#include "app/MascotAnimation.h"

namespace keyloom {
namespace {

// The gestures: frames to show in turn.  -1 holds the frame until a resume
// test succeeds; -2 ends a row shorter than six entries.
constexpr int kRowCount = 4;
constexpr int kRowLength = 6;
constexpr std::int32_t AnimSequences[kRowCount][kRowLength] = {
    {1, 0, -1, 0, 1, 4},     // a look to the viewer's left and back
    {3, 2, -1, 2, 3, 4},     // to the right and back
    {5, 6, -1, 6, 5, 4},     // upward and back
    {7, 4, -2, -2, -2, -2},  // a blink
};
constexpr std::int32_t kPause = -1;
constexpr std::int32_t kEnd = -2;

}  // namespace

// Each check sees what the one before changed, so a start shows its first
// frame, and a pause may end, in the tick that reached it.
void TMascotAnimation::Advance(TRandomSource& random) {
    if (AnimState == asIdle && random.Next(20) == 1) {
        do {
            AnimSequence = random.Next(kRowCount);
        } while (AnimSequence == LastSequence);
        LastSequence = AnimSequence;
        AnimStep = 0;
        AnimState = asPlaying;
    }
    if (AnimState == asPlaying) {
        if (AnimStep >= kRowLength || AnimSequences[AnimSequence][AnimStep] == kEnd) {
            AnimState = asIdle;
            AnimFrame = kRestFrame;
        } else if (AnimSequences[AnimSequence][AnimStep] == kPause) {
            AnimState = asPaused;
        } else {
            AnimFrame = AnimSequences[AnimSequence][AnimStep];
            ++AnimStep;
        }
    }
    if (AnimState == asPaused && random.Next(10) == 1) {
        AnimState = asPlaying;
        ++AnimStep;
    }
}

}  // namespace keyloom
