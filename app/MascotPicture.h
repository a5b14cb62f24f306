#pragma once

// The mascot's eight frames, each read when first shown, and the off-screen
// buffer each is composed in, so the window gets the mascot in one copy and
// never sees the fill alone.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSize>

#include "app/Pictures.h"

namespace keyloom {

class TMascotPicture {
  public:
    TMascotPicture();

    // The frame over the background colour, in the buffer.  The buffer is
    // made by the first call, of the size it gives, and reused after.
    const QPixmap& Compose(int frame, QSize size, const QColor& background);
    // Null until the first Compose.
    const QPixmap& Buffer() const { return ImPicture; }

  private:
    const QPixmap& Frame(int frame);

    QList<QPixmap> ImageList1;
    QPixmap ImPicture;
};

}  // namespace keyloom
