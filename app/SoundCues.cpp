// The three cues, played from the program's sound resources without waiting.

#include "MainForm.h"
#include "platform/sound/Sound.h"

namespace keyloom {

void TForm1::PlayStartSound() {
    PlaySoundResource(101);
}

void TForm1::PlaySuccessSound() {
    PlaySoundResource(102);
}

void TForm1::PlayFailureSound() {
    PlaySoundResource(103);
}

}  // namespace keyloom
