#pragma once

// Read access to a compiled HTML help file (CHM), through chmlib.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct chmFile;

namespace keyloom {

class TChmFile {
  public:
    // Throws keyloom::Exception when the file is missing or not a CHM.
    explicit TChmFile(const QString& path);
    ~TChmFile();
    TChmFile(const TChmFile&) = delete;
    TChmFile& operator=(const TChmFile&) = delete;

    QString Path() const { return path_; }

    // The object at an absolute path inside the file, such as "/index.html";
    // names are compared as the CHM directory does, ignoring case.
    std::optional<QByteArray> Read(const QString& objectPath) const;

    // The paths of all ordinary file objects, without the internal ones.
    QStringList Objects() const;

  private:
    QString path_;
    chmFile* handle_;
};

// Text stored in a help file: UTF-8 when it is valid UTF-8, else Latin-1.
QString DecodeHelpText(const QByteArray& bytes);

}  // namespace keyloom
