// The mascot's state machine, one step per tick of Timer1.

#include "MainForm.h"

namespace keyloom {

void TForm1::Timer1Timer() {
    AdvanceAnimation();
    PaintMascot();
}

void TForm1::AdvanceAnimation() {}

}  // namespace keyloom
