#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace keyloom {

// The time as the locale's long time format writes it (hours, minutes and
// seconds with its own separators, digits and day periods), without the
// time zone that the long format adds.  The patterns are ICU's, whose
// locale data know every field they use.
QString LongTimeText(const QLocale& locale, QTime time);

// Reads ICU's data for the locale's long time format into ICU's own caches,
// so the first LongTimeText is quick; safe from any thread.
void PrepareLongTimeText(const QLocale& locale);

// An ICU date pattern without its time-zone field, and without the blanks,
// comma or brackets that set it off.
QString WithoutTimeZone(const QString& pattern);

}  // namespace keyloom
