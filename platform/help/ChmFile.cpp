#include "platform/help/ChmFile.h"

#include <chm_lib.h>

#include <QFile>
#include <QStringDecoder>

#include "base/Exception.h"

namespace keyloom {
namespace {

// Far beyond any page or picture of a help file; a larger length is damage.
constexpr LONGUINT64 kMaxObjectSize = 64u << 20;

int CollectPath(chmFile*, chmUnitInfo* unit, void* context) {
    static_cast<QStringList*>(context)->append(QString::fromUtf8(unit->path));
    return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

TChmFile::TChmFile(const QString& path)
    : path_(path), handle_(chm_open(QFile::encodeName(path).constData())) {
    if (!handle_) {
        throw Exception("Cannot open the help file " + path.toStdString() + ".");
    }
}

TChmFile::~TChmFile() {
    chm_close(handle_);
}

std::optional<QByteArray> TChmFile::Read(const QString& objectPath) const {
    chmUnitInfo unit{};
    if (chm_resolve_object(handle_, objectPath.toUtf8().constData(), &unit) !=
            CHM_RESOLVE_SUCCESS ||
        unit.length > kMaxObjectSize) {
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    const LONGINT64 read = chm_retrieve_object(
        handle_, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0, bytes.size());
    if (read != static_cast<LONGINT64>(unit.length)) {
        return std::nullopt;
    }
    return bytes;
}

QStringList TChmFile::Objects() const {
    QStringList paths;
    chm_enumerate(handle_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, CollectPath, &paths);
    return paths;
}

QString DecodeHelpText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        return QString::fromLatin1(bytes);
    }
    return text;
}

}  // namespace keyloom
