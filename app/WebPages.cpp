#include "app/WebPages.h"

#include "KeyloomConfig.h"

namespace keyloom {

QString WebHost() {
    return QStringLiteral(KEYLOOM_WEB_HOST);
}

QString ProductPageUrl() {
    return QStringLiteral("http://") + WebHost() + QStringLiteral("/en/keyloom");
}

QString SupportPageUrl() {
    return QStringLiteral("http://") + WebHost() + QStringLiteral("/en/support");
}

QString MakerPageUrl() {
    return QStringLiteral("http://") + WebHost() + QStringLiteral("/");
}

}  // namespace keyloom
