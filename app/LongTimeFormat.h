#pragma once

#include <QLocale>
#include <QString>

namespace keyloom {

// The locale's long time format (hours, minutes and seconds with its own
// separators and AM/PM) without the time-zone name that Qt's long format
// adds, and without the blanks, comma or brackets that set it off.
QString LongTimeFormat(const QLocale& locale);
QString WithoutTimeZone(const QString& timeFormat);

}  // namespace keyloom
