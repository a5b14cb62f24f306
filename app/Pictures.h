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
// The program icon in 16, 32, 48 and 256 pixels, or without the largest,
// which only a large view of the taskbar or a switcher shows.
enum class TIconSizes { All, Small };
QIcon ProgramIcon(TIconSizes sizes = TIconSizes::All);
// The mascot has eight 98 x 127 frames, numbered from 0; any other number
// gives a null picture.
constexpr int kMascotFrameCount = 8;
QPixmap MascotFrame(int frame);

}  // namespace keyloom
