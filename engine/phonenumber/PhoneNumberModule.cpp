#include "engine/phonenumber/PhoneNumberModule.h"

#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <set>

namespace keyloom {
namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

TPhoneNumberFacts Read(const std::string& text, const std::string& region) {
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    TPhoneNumberFacts facts;
    facts.parsed =
        util.ParseAndKeepRawInput(text, region, &number) == PhoneNumberUtil::NO_PARSING_ERROR;
    if (!facts.parsed) {
        return facts;
    }
    facts.possibleLocalOnly =
        util.IsPossibleNumberWithReason(number) == PhoneNumberUtil::IS_POSSIBLE_LOCAL_ONLY;
    facts.valid = util.IsValidNumber(number);
    if (!facts.valid) {
        return facts;
    }
    facts.countryCodeWritten = number.country_code_source() != PhoneNumber::FROM_DEFAULT_COUNTRY;
    facts.countryCode = number.country_code();
    util.GetNationalSignificantNumber(number, &facts.national);
    facts.areaCodeLength =
        static_cast<std::size_t>(std::max(util.GetLengthOfNationalDestinationCode(number), 0));
    return facts;
}

bool IsSupported(const std::string& region) {
    std::set<std::string> regions;
    PhoneNumberUtil::GetInstance()->GetSupportedRegions(&regions);
    return regions.contains(region);
}

void Prepare() {
    PhoneNumberUtil::GetInstance();
}

constexpr TPhoneNumberModule kModule{Read, IsSupported, Prepare};

}  // namespace
}  // namespace keyloom

extern "C" __attribute__((visibility("default"))) const keyloom::TPhoneNumberModule*
keyloom_phone_number_module_2() {
    return &keyloom::kModule;
}
