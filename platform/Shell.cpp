#include "platform/Shell.h"

#include <QProcess>
#include <QStringList>

namespace keyloom {

void OpenUrl(const QString& address) {
    QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{address});
}

}  // namespace keyloom
