// Drawing the mascot through its off-screen buffer, and the clock.

#include "MainForm.h"

namespace keyloom {

void TForm1::PaintMascot() {}

QString TForm1::ClockText() const {
    return {};
}

}  // namespace keyloom
