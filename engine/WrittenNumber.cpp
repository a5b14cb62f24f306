#include "WrittenNumber.h"

#include <phonenumbers/phonenumberutil.h>

#include <cstdlib>
#include <set>

#include "ConvertCommand.h"
#include "Keypad.h"

namespace keyloom {
namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

// What people write numbers with; anything else (#, !, a comma) is no number,
// even where libphonenumber would find one inside the text.
bool WrittenWithNumberCharacters(std::string_view text) {
    return text.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-./") ==
           std::string_view::npos;
}

}  // namespace

WrongNumberError::WrongNumberError() : Exception(kWrongNumberText) {}

bool IsKnownRegion(const std::string& region) {
    std::set<std::string> regions;
    PhoneNumberUtil::GetInstance()->GetSupportedRegions(&regions);
    return regions.contains(region);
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

TWrittenNumber ReadWrittenNumber(std::string_view text, const std::string& region,
                                 bool keepDashes) {
    const NumberClass kind = ClassifyNumber(text);
    const std::string digits = LettersToDigits(text);
    if (kind != ncInvalid && keepDashes && text.find('-') != std::string_view::npos) {
        return {"", digits};
    }
    if (!WrittenWithNumberCharacters(text)) {
        throw WrongNumberError();
    }
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    const bool parsed = util.ParseAndKeepRawInput(std::string(text), region, &number) ==
                        PhoneNumberUtil::NO_PARSING_ERROR;
    if (!parsed) {
        if (kind == ncInvalid) {
            throw WrongNumberError();
        }
        return {"", digits};
    }
    if (!util.IsValidNumber(number)) {
        // Written separators are no cuts: spell the digits as they stand.
        return {"", kind == ncInvalid ? DigitsOf(digits) : digits};
    }
    std::string national;
    util.GetNationalSignificantNumber(number, &national);
    const auto prefix =
        static_cast<std::size_t>(std::max(util.GetLengthOfNationalDestinationCode(number), 0));
    TWrittenNumber written;
    if (number.country_code_source() != PhoneNumber::FROM_DEFAULT_COUNTRY) {
        written.fixed = std::to_string(number.country_code());
    }
    if (prefix > 0 && prefix < national.size()) {
        written.fixed += (written.fixed.empty() ? "" : "-") + national.substr(0, prefix);
    }
    written.rest = national.substr(prefix < national.size() ? prefix : 0);
    return written;
}

}  // namespace keyloom
