#pragma once

// The entries of a CHM's /#SYSTEM object that the help viewer needs.

#include <QByteArray>
#include <QString>

namespace keyloom {

struct TChmSystem {
    QString contentsFile;  // the .hhc, as named by the compiler
    QString defaultTopic;
    QString title;
};

// Reads the records of /#SYSTEM; damaged or missing records leave their
// fields empty.
TChmSystem ParseChmSystem(const QByteArray& system);

}  // namespace keyloom
