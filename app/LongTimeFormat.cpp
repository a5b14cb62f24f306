#include "LongTimeFormat.h"

#include <QList>

namespace keyloom {
namespace {

// Whether each character of a Qt date-time format is literal text: inside
// single quotes, or a quote itself.
QList<bool> LiteralMask(const QString& format) {
    QList<bool> literal(format.size());
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('\'')) {
            quoted = !quoted;
            literal[i] = true;
        } else {
            literal[i] = quoted;
        }
    }
    return literal;
}

bool IsGap(QChar c) {
    return c.isSpace() || c == QLatin1Char(',');
}

}  // namespace

QString WithoutTimeZone(const QString& format) {
    const QList<bool> literal = LiteralMask(format);
    const auto plain = [&](qsizetype i) { return i >= 0 && i < format.size() && !literal[i]; };

    qsizetype begin = 0;
    while (begin < format.size() && !(plain(begin) && format[begin] == QLatin1Char('t'))) {
        ++begin;
    }
    if (begin == format.size()) {
        return format;
    }
    qsizetype end = begin;
    while (plain(end) && format[end] == QLatin1Char('t')) {
        ++end;
    }
    // "(t)" and "[t]" go with their brackets.
    if (plain(begin - 1) && plain(end) &&
        ((format[begin - 1] == QLatin1Char('(') && format[end] == QLatin1Char(')')) ||
         (format[begin - 1] == QLatin1Char('[') && format[end] == QLatin1Char(']')))) {
        --begin;
        ++end;
    }
    // The separator before it, or after it when the zone comes first.
    while (plain(begin - 1) && IsGap(format[begin - 1])) {
        --begin;
    }
    if (begin == 0) {
        while (plain(end) && IsGap(format[end])) {
            ++end;
        }
    }
    return format.left(begin) + format.mid(end);
}

QString LongTimeFormat(const QLocale& locale) {
    return WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

}  // namespace keyloom
