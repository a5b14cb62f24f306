#pragma once

// The pictures of the window, from the program's resources.  A picture the
// resources lack comes back null, and its control stays empty.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace keyloom {

QPixmap Picture(const QString& resourcePath);
// The picture with the colour of its bottom-left pixel keyed out.
QPixmap TransparentPicture(const QString& resourcePath);
QIcon MenuIcon(const QString& name);
QIcon ProgramIcon();
// The mascot has eight 98 x 127 frames, numbered from 0; any other number
// gives a null picture.
constexpr int kMascotFrameCount = 8;
QPixmap MascotFrame(int frame);

}  // namespace keyloom
