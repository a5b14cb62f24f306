#pragma once

// The pictures of the window, from the program's resources.  A picture the
// resources lack comes back null, and its control stays empty.

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

namespace keyloom {

QPixmap Picture(const QString& resourcePath);
// The picture with the colour of its bottom-left pixel keyed out.
QPixmap TransparentPicture(const QString& resourcePath);
QIcon MenuIcon(const QString& name);
QIcon ProgramIcon();
// The eight 98 x 127 frames of the mascot, in frame order.
QList<QPixmap> MascotFrames();

}  // namespace keyloom
