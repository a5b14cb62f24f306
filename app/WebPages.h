#pragma once

// The three web pages, all on the one configured host.

#include <QString>

namespace keyloom {

QString WebHost();
QString ProductPageUrl();  // http://<host>/en/keyloom
QString SupportPageUrl();  // http://<host>/en/support
QString MakerPageUrl();    // http://<host>/

}  // namespace keyloom
