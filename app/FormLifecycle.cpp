// What the window does when it is created, shown, painted and destroyed.

#include <QLabel>

#include "ActionMenuBar.h"
#include "FormColors.h"
#include "MainForm.h"
#include "dictionary/Dictionary.h"

namespace keyloom {

void TForm1::FormCreate() {
    PlayStartSound();
    random_->Seed(ClockSeed());
    AnimState = asIdle;
    AnimSequence = 0;
    AnimStep = 0;
    AnimFrame = 4;
    LastSequence = -1;
    CurrentPanel = PanelGeneral;
    // These three paint their own colour; the side pages stay see-through
    // and show the bubble behind them.
    Panel1->setAutoFillBackground(true);
    Panel5->setAutoFillBackground(true);
    Panel7->setAutoFillBackground(true);
    ActionMainMenuBar1->SetColor(ToQColor(kFormColor));
    LabelTitle->setText(QString::fromStdString(ProductTitle));
    LabelTitle->adjustSize();
    Dictionary = std::make_unique<TDictionary>();
    Dictionary->Open(programDir_ + "dict.dat");
}

void TForm1::FormShow() {
    PaintMascot();
}

void TForm1::FormPaint() {
    PaintMascot();
}

void TForm1::FormDestroy() {
    Dictionary.reset();
}

}  // namespace keyloom
