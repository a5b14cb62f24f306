// Drawing the mascot through its off-screen buffer, and the clock.

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTime>

#include "LongTimeFormat.h"
#include "MainForm.h"
#include "StatusBar.h"

namespace keyloom {

// Composed off-screen and copied in one piece, so the window never shows
// the cleared background between the fill and the frame.
void TForm1::PaintMascot() {
    if (ImPicture.isNull()) {
        ImPicture = QPixmap(Im->size());
    }
    ImPicture.fill(palette().color(QPalette::Window));
    {
        QPainter buffer(&ImPicture);
        buffer.drawPixmap(0, 0, ImageList1.value(AnimFrame));
    }
    // Widgets draw only while they paint: inside FormPaint the copy is made
    // at once, otherwise the window is asked to repaint the mascot's place,
    // which brings it back here.  A hidden window ignores the request.
    const QRect place(Im->mapTo(this, QPoint(0, 0)), ImPicture.size());
    if (canvas_) {
        canvas_->drawPixmap(place.topLeft(), ImPicture);
    } else {
        update(place);
    }
    StatusBar1->SetPanelText(0, ClockText());
}

QString TForm1::ClockText() const {
    return LongTimeText(QLocale(), QTime::currentTime());
}

}  // namespace keyloom
