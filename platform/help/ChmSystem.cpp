#include "platform/help/ChmSystem.h"

#include <QtEndian>

#include "platform/help/ChmFile.h"

namespace keyloom {
namespace {

// Record codes of /#SYSTEM.
constexpr quint16 kContentsFile = 0;
constexpr quint16 kDefaultTopic = 2;
constexpr quint16 kTitle = 3;

// The string of a record: its data up to the first NUL.
QString RecordText(const char* data, qsizetype length) {
    const QByteArray bytes(data, length);
    const qsizetype end = bytes.indexOf('\0');
    return DecodeHelpText(end < 0 ? bytes : bytes.left(end));
}

}  // namespace

TChmSystem ParseChmSystem(const QByteArray& system) {
    TChmSystem result;
    // A 32-bit version, then records of a 16-bit code, a 16-bit length and
    // that many bytes of data, all little-endian.
    qsizetype at = 4;
    while (at + 4 <= system.size()) {
        const quint16 code = qFromLittleEndian<quint16>(system.constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(system.constData() + at + 2);
        at += 4;
        if (at + length > system.size()) {
            break;
        }
        const char* data = system.constData() + at;
        switch (code) {
            case kContentsFile:
                result.contentsFile = RecordText(data, length);
                break;
            case kDefaultTopic:
                result.defaultTopic = RecordText(data, length);
                break;
            case kTitle:
                result.title = RecordText(data, length);
                break;
            default:
                break;
        }
        at += length;
    }
    return result;
}

}  // namespace keyloom
