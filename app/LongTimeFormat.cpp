#include "app/LongTimeFormat.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QList>
#include <memory>
#include <string>

#include "base/Exception.h"

namespace keyloom {
namespace {

// Whether each character of an ICU pattern is quoted text: inside single
// quotes, or a quote itself.
QList<bool> QuotedMask(const QString& pattern) {
    QList<bool> quoted(pattern.size());
    bool inside = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('\'')) {
            inside = !inside;
            quoted[i] = true;
        } else {
            quoted[i] = inside;
        }
    }
    return quoted;
}

// Only ASCII letters are pattern fields; every other character is text.
bool IsPatternLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsZoneLetter(QChar c) {
    return QStringView(u"zZOvVXx").contains(c);
}

bool IsGap(QChar c) {
    return c.isSpace() || c == QLatin1Char(',');
}

icu::Locale IcuLocale(const QLocale& locale) {
    // The C locale has no conventions of its own: ICU's root has the
    // neutral 24-hour ones.
    if (locale.language() == QLocale::C) {
        return icu::Locale::getRoot();
    }
    // A tag ICU cannot read gets the neutral conventions too, rather than a
    // clock that fails on every tick.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icu = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    return U_SUCCESS(status) ? icu : icu::Locale::getRoot();
}

QString ToQString(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString ToUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<std::int32_t>(text.size()));
}

// The formatter of one locale, kept while the locale stays: the clock asks
// about seven times a second.
class TTimeFormatter {
  public:
    QString Format(const QLocale& locale, QTime time) {
        const icu::Locale icu = IcuLocale(locale);
        if (!format_ || icu != locale_) {
            format_ = Make(icu);
            locale_ = icu;
        }
        // A time of day on the first day of the epoch, in the zone that
        // leaves it as it is.
        icu::UnicodeString text;
        format_->format(static_cast<UDate>(time.msecsSinceStartOfDay()), text);
        return ToQString(text);
    }

  private:
    static std::unique_ptr<icu::SimpleDateFormat> Make(const icu::Locale& locale) {
        const std::unique_ptr<icu::DateFormat> longFormat(
            icu::DateFormat::createTimeInstance(icu::DateFormat::kLong, locale));
        const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(longFormat.get());
        if (!simple) {
            throw Exception("The locale has no long time format.");
        }
        icu::UnicodeString pattern;
        simple->toPattern(pattern);
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(
            ToUnicode(WithoutTimeZone(ToQString(pattern))), locale, status);
        if (U_FAILURE(status)) {
            throw Exception(std::string("The long time format cannot be used: ") +
                            u_errorName(status));
        }
        format->setTimeZone(*icu::TimeZone::getGMT());
        return format;
    }

    icu::Locale locale_;
    std::unique_ptr<icu::SimpleDateFormat> format_;
};

}  // namespace

QString WithoutTimeZone(const QString& pattern) {
    const QList<bool> quoted = QuotedMask(pattern);
    // Unquoted text (blanks, punctuation), and the zone's own letters.
    const auto plain = [&](qsizetype i) {
        return i >= 0 && i < pattern.size() && !quoted[i] && !IsPatternLetter(pattern[i]);
    };
    const auto field = [&](qsizetype i) {
        return i >= 0 && i < pattern.size() && !quoted[i] && IsZoneLetter(pattern[i]);
    };

    qsizetype begin = 0;
    while (begin < pattern.size() && !field(begin)) {
        ++begin;
    }
    if (begin == pattern.size()) {
        return pattern;
    }
    qsizetype end = begin;
    while (field(end) && pattern[end] == pattern[begin]) {
        ++end;
    }
    // "(z)" and "[z]" go with their brackets.
    if (plain(begin - 1) && plain(end) &&
        ((pattern[begin - 1] == QLatin1Char('(') && pattern[end] == QLatin1Char(')')) ||
         (pattern[begin - 1] == QLatin1Char('[') && pattern[end] == QLatin1Char(']')))) {
        --begin;
        ++end;
    }
    // The separator before it, or after it when the zone comes first.
    while (plain(begin - 1) && IsGap(pattern[begin - 1])) {
        --begin;
    }
    if (begin == 0) {
        while (plain(end) && IsGap(pattern[end])) {
            ++end;
        }
    }
    return pattern.left(begin) + pattern.mid(end);
}

void PrepareLongTimeText(const QLocale& locale) {
    // A format of its own, thrown away: the static one belongs to the GUI
    // thread.  A locale without one is reported by the first LongTimeText.
    const std::unique_ptr<icu::DateFormat> longFormat(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kLong, IcuLocale(locale)));
}

QString LongTimeText(const QLocale& locale, QTime time) {
    static TTimeFormatter formatter;
    // ICU's data puts narrow or no-break spaces where the locales' own
    // examples, and the status bar's font, have a plain one.
    QString text = formatter.Format(locale, time);
    for (const QChar space : {QChar(0x202F), QChar(0x00A0)}) {
        text.replace(space, QLatin1Char(' '));
    }
    return text;
}

}  // namespace keyloom
