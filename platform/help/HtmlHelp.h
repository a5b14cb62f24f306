#pragma once

#include <QString>

class QWidget;

namespace keyloom {

// Opens the help file at its table of contents in the help window, a
// top-level window of its own. There is one: asking again brings it to the
// front, showing the new file if the path differs. A file that cannot be
// read shows nothing and reports nothing.
void DisplayHelpContents(const QString& chmPath);

// The help window now open, or none.
QWidget* CurrentHelpViewer();

}  // namespace keyloom
