#pragma once

// A recording xdg-open first on PATH: every run leaves its arguments, NUL
// separated, in a file of its own, so tests see what reached the program.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

namespace keyloom::testing {

class TXdgOpenStub {
  public:
    TXdgOpenStub() : oldPath_(qgetenv("PATH")) {
        QDir(dir_.path()).mkdir(QStringLiteral("calls"));
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        script.open(QIODevice::WriteOnly);
        // Written under a temporary name and renamed, so a reader never
        // sees half a record.
        script.write(
            "#!/bin/sh\n"
            "calls=\"$(dirname \"$0\")/calls\"\n"
            "printf '%s\\000' \"$@\" > \"$calls/.$$\"\n"
            "mv \"$calls/.$$\" \"$calls/$$.call\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir_.path()) + ":" + oldPath_);
    }
    ~TXdgOpenStub() { qputenv("PATH", oldPath_); }
    TXdgOpenStub(const TXdgOpenStub&) = delete;
    TXdgOpenStub& operator=(const TXdgOpenStub&) = delete;

    // The argument lists of the runs so far, in no particular order.
    QList<QStringList> TCalls() const {
        QList<QStringList> calls;
        const QDir dir(dir_.filePath(QStringLiteral("calls")));
        for (const QString& name : dir.entryList({QStringLiteral("*.call")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            QByteArray bytes = file.readAll();
            QStringList arguments;
            while (!bytes.isEmpty()) {
                const qsizetype end = bytes.indexOf('\0');
                arguments << QString::fromUtf8(bytes.left(end));
                bytes.remove(0, end + 1);
            }
            calls << arguments;
        }
        return calls;
    }

    QString Folder() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

}  // namespace keyloom::testing
