#pragma once

// The time of day the status clock shows: the system's, or one a test sets.

#include <QTime>
#include <functional>

namespace keyloom {

using TClock = std::function<QTime()>;

inline QTime LocalTime() {
    return QTime::currentTime();
}

}  // namespace keyloom
