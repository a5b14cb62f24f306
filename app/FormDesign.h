#pragma once

// Helpers for laying out the design: controls placed at the design's
// coordinates, by name.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace keyloom {

// The menu bar takes the first 24 pixels of the client area; the central
// widget starts below it.  Design coordinates are client coordinates.
inline constexpr int kMenuBarHeight = 24;
inline QRect ClientRect(int left, int top, int width, int height) {
    return {left, top - kMenuBarHeight, width, height};
}

// A panel without bevel in the given colour.  It paints its colour only once
// its autoFillBackground is on; until then it shows what lies behind it.
QWidget* NewPanel(QWidget* parent, const char* name, const QRect& place, const QColor& color);
// A label sized to its text.
QLabel* NewLabel(QWidget* parent, const char* name, QPoint at, const QString& text,
                 bool bold = false);
// A picture sized to itself; a missing picture leaves the given size.
QLabel* NewPicture(QWidget* parent, const char* name, const QRect& place, const QString& resource,
                   bool transparent = false);
// A 265 x 2 panel with a lowered bevel: an etched line.
QFrame* NewSeparator(QWidget* parent, const char* name, QPoint at);

}  // namespace keyloom
