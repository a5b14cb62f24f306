#pragma once

#include <QString>

namespace keyloom {

// Opens an address with the desktop's default handler. The address is handed
// over as one argument, never through a shell; the outcome is not examined.
void OpenUrl(const QString& address);

}  // namespace keyloom
