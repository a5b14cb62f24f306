#include "engine/WrittenNumber.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/ConvertCommand.h"
#include "engine/Keypad.h"
#include "engine/PhoneNumberReader.h"

namespace keyloom {
namespace {

// Texts longer than this are refused before anything reads them: room for
// every digit with a separator of three bytes on each side.
constexpr std::size_t kMaxWrittenBytes = 7 * kMaxSuggestDigits;

// Texts with fewer digits are no whole number of any region: libphonenumber,
// and its metadata, are left out for them.
constexpr std::size_t kShortestNumber = 4;

// The ASCII character a code point stands for in a written number, or 0.
char AsciiOf(char32_t cp) {
    if (cp >= 0xFF01 && cp <= 0xFF5E) {
        return static_cast<char>(cp - 0xFF01 + 0x21);  // full-width forms
    }
    switch (cp) {
        case 0x2010:  // hyphen
        case 0x2011:  // non-breaking hyphen
        case 0x2012:  // figure dash
        case 0x2013:  // en dash
        case 0x2014:  // em dash
        case 0x2015:  // horizontal bar
        case 0x2212:  // minus sign
        case 0xFE63:  // small hyphen-minus
            return '-';
        case 0x00A0:  // no-break space
        case 0x202F:  // narrow no-break space
        case 0x205F:  // medium mathematical space
        case 0x3000:  // ideographic space
            return ' ';
        default:
            return cp >= 0x2000 && cp <= 0x200A ? ' ' : 0;  // en quad ... hair space
    }
}

// The code point of the two- or three-byte UTF-8 sequence at text[i] and
// its length, or 0 and 0.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    };
    const unsigned lead = byte(i);
    const auto follows = [&](std::size_t k) { return (byte(k) & 0xC0) == 0x80; };
    if (lead >= 0xC2 && lead <= 0xDF && follows(i + 1)) {
        return {((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF && follows(i + 1) && follows(i + 2)) {
        return {((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F), 3};
    }
    return {0, 0};
}

// What people write numbers with; anything else (#, !, a comma) is no number,
// even where libphonenumber would find one inside the text.
bool WrittenWithNumberCharacters(std::string_view text) {
    return text.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-./") ==
           std::string_view::npos;
}

// The keys of a text: its digits, and its letters as the digits of their
// keys, each marked with whether a letter gave it and whether a dash was
// typed before it.
struct Keys {
    std::string digits;
    std::vector<bool> fromLetter;
    std::vector<bool> dashBefore;
};

Keys KeysOf(std::string_view text) {
    Keys keys;
    bool dash = false;
    for (const char c : text) {
        if (c == '-') {
            dash = !keys.digits.empty();
        } else if ((c >= '0' && c <= '9') || IsLetter(c)) {
            keys.digits += IsLetter(c) ? LetterToDigit(c) : c;
            keys.fromLetter.push_back(IsLetter(c));
            keys.dashBefore.push_back(dash);
            dash = false;
        }
    }
    return keys;
}

// Whether libphonenumber reads the number: it has digits enough for a
// whole number, or separators only a number as written has.
bool AsksLibphonenumber(const Keys& keys, bool plain) {
    return keys.digits.size() >= kShortestNumber || !plain;
}

// Digits [from, end) of the keys, with a '-' at each typed dash when cuts.
std::string Spelled(const Keys& keys, std::size_t from, bool cuts) {
    std::string rest;
    for (std::size_t i = from; i < keys.digits.size(); ++i) {
        if (cuts && i > from && keys.dashBefore[i]) {
            rest += '-';
        }
        rest += keys.digits[i];
    }
    return rest;
}

// The written number split by what libphonenumber knows of it, or nothing
// when the keys do not end with its subscriber digits as they should.
bool SplitValid(const TPhoneNumberFacts& number, const Keys& keys, TTypedDashes dashes,
                bool spellAreaCode, TWrittenNumber& written) {
    const std::string& national = number.national;
    const std::size_t ndc = number.areaCodeLength;
    const std::string_view typed = keys.digits;
    if (ndc >= national.size() || !typed.ends_with(national.substr(ndc))) {
        return false;
    }
    const std::size_t subscriberAt = typed.size() - (national.size() - ndc);
    const std::size_t ndcAt = subscriberAt - ndc;
    if (typed.substr(ndcAt, ndc) != std::string_view(national).substr(0, ndc)) {
        return false;
    }
    // Before the area code: the country code as written (perhaps after an
    // international prefix) and a national prefix such as the 0 of 020.
    std::size_t countryEnd = 0;
    if (number.countryCodeWritten) {
        const std::string code = std::to_string(number.countryCode);
        const auto at = typed.substr(0, ndcAt).rfind(code);
        countryEnd = at == std::string_view::npos ? 0 : at + code.size();
    }
    bool letterInAreaCode = false;
    for (std::size_t i = ndcAt; i < subscriberAt; ++i) {
        letterInAreaCode = letterInAreaCode || keys.fromLetter[i];
    }
    const bool spellArea = ndc > 0 && national.size() == 10 && (spellAreaCode || letterInAreaCode);
    const std::size_t fixedEnd = spellArea ? ndcAt : subscriberAt;
    const auto group = [&](std::size_t from, std::size_t to) {
        if (to > from) {
            written.fixed +=
                (written.fixed.empty() ? "" : "-") + keys.digits.substr(from, to - from);
        }
    };
    group(0, std::min(countryEnd, fixedEnd));
    group(std::min(countryEnd, fixedEnd), fixedEnd);
    written.fixedDigits = fixedEnd;
    const bool cuts = dashes == TTypedDashes::Cuts;
    written.rest = spellArea ? Spelled(keys, ndcAt, false).substr(0, ndc) + "-" +
                                   Spelled(keys, subscriberAt, cuts)
                             : Spelled(keys, subscriberAt, cuts);
    return true;
}

}  // namespace

WrongNumberError::WrongNumberError() : Exception(kWrongNumberText) {}

std::string FoldWrittenNumber(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [cp, length] = CodePointAt(text, i);
        const char ascii = length > 0 ? AsciiOf(cp) : 0;
        if (ascii != 0) {
            folded += ascii >= 'a' && ascii <= 'z' ? static_cast<char>(ascii - 'a' + 'A') : ascii;
            i += length;
        } else {
            folded += text[i++];
        }
    }
    return NormalizeInput(folded);
}

bool IsKnownRegion(const std::string& region) {
    return IsSupportedRegion(region);
}

std::string DefaultRegion() {
    for (const char* name : {"LC_ALL", "LC_TELEPHONE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        // ll_CC.encoding@modifier
        const std::string locale = value;
        const auto underscore = locale.find('_');
        if (underscore == std::string::npos || locale.size() < underscore + 3) {
            break;
        }
        const std::string region = locale.substr(underscore + 1, 2);
        return IsKnownRegion(region) ? region : "US";
    }
    return "US";
}

bool ReadsWithLibphonenumber(std::string_view typed) {
    if (typed.size() > kMaxWrittenBytes) {
        return false;
    }
    const std::string text = FoldWrittenNumber(typed);
    if (!WrittenWithNumberCharacters(text)) {
        return false;
    }
    const Keys keys = KeysOf(text);
    return keys.digits.size() <= kMaxSuggestDigits &&
           AsksLibphonenumber(keys, ClassifyNumber(text) != ncInvalid);
}

TWrittenNumber ReadWrittenNumber(std::string_view typed, const std::string& region,
                                 TTypedDashes dashes, bool spellAreaCode) {
    if (typed.size() > kMaxWrittenBytes) {
        throw NumberTooLongError();
    }
    const std::string text = FoldWrittenNumber(typed);
    if (!WrittenWithNumberCharacters(text)) {
        throw WrongNumberError();
    }
    const Keys keys = KeysOf(text);
    if (keys.digits.size() > kMaxSuggestDigits) {
        throw NumberTooLongError();
    }
    // Digits, letters and dashes only: the way Convert takes a number.
    const bool plain = ClassifyNumber(text) != ncInvalid;
    bool parsed = false;
    bool local = false;  // a subscriber number without its area code: 356-9377
    if (AsksLibphonenumber(keys, plain)) {
        const TPhoneNumberFacts number =
            ReadPhoneNumber(LettersToDigits(text), region.empty() ? DefaultRegion() : region);
        parsed = number.parsed;
        TWrittenNumber written;
        if (number.valid && SplitValid(number, keys, dashes, spellAreaCode, written)) {
            return written;
        }
        local = number.possibleLocalOnly;
    }
    // Words with spaces between them (ABC DEF) are no number as written.
    const bool anyDigit = text.find_first_of("0123456789") != std::string::npos;
    if (!plain && (!parsed || !anyDigit)) {
        throw WrongNumberError();
    }
    // Not a whole number: typed dashes are the user's cuts, other
    // separators formatting, and so are the dashes of a local number.
    const bool cuts =
        dashes == TTypedDashes::Cuts || (plain && !local && dashes != TTypedDashes::Ignored);
    TWrittenNumber written;
    written.rest = Spelled(keys, 0, cuts);
    return written;
}

}  // namespace keyloom
