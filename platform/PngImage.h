#pragma once

// An 8-bit PNG picture in the program's resources (its own or Qt's), read
// with libpng where the resource lies.  Qt's image reader first asks its
// format plugins' loader, which takes a lock and, for a picture whose
// format it must find, loads every plugin; the window's start does
// neither.

#include <QImage>
#include <QString>

namespace keyloom {

// As Qt's reader gives it: RGB32 for a picture without an alpha channel,
// ARGB32 for one with it (a paletted picture's colours too, where Qt's
// reader keeps the palette); null where the resource is missing or no PNG.
QImage ReadPngResource(const QString& resourcePath);

}  // namespace keyloom
