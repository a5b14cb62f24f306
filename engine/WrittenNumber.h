#pragma once

// Telephone numbers as people write them (+1 (800) 356-9377, 1.800.356.9377,
// (800) FLOWERS), read with libphonenumber for suggestions.

#include <string>
#include <string_view>

#include "dictionary/Exception.h"

namespace keyloom {

// A text that is no telephone number: "Wrong phone number.".
class WrongNumberError : public Exception {
  public:
    WrongNumberError();
};

struct TWrittenNumber {
    // Groups that stay in digits, joined by '-': the country code when it
    // was written, and the area code or toll-free prefix.  May be empty.
    std::string fixed;
    // The digits to spell; typed dashes in it are cuts.
    std::string rest;
};

// Text is tidied (trimmed, upper case).  A text of digits, dashes and
// letters with typed dashes keeps them as cuts when keepDashes; any other
// number that libphonenumber knows as valid keeps its own structure.
// Throws "Wrong phone number." for a text that is no number.
TWrittenNumber ReadWrittenNumber(std::string_view text, const std::string& region, bool keepDashes);

// The region for numbers written without a country code: the country of
// the telephone locale (LC_ALL, LC_TELEPHONE, LANG), else US.
std::string DefaultRegion();

// Whether libphonenumber knows the two-letter region code.
bool IsKnownRegion(const std::string& region);

}  // namespace keyloom
