#pragma once

// Telephone numbers as people write them (+1 (800) 356-9377, 1.800.356.9377,
// 1–800–356–9377, (800) FLOWERS), read with libphonenumber for suggestions.

#include <string>
#include <string_view>

#include "base/Exception.h"
#include "engine/Suggest.h"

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
    std::size_t fixedDigits = 0;
    // The digits to spell; a '-' in it is a cut.
    std::string rest;
};

// The text with the dashes, spaces and digits that web pages and other
// scripts use (en dash, minus sign, no-break and thin spaces, full-width
// digits and letters) written as their ASCII counterparts; other bytes as
// they are.  Text is UTF-8.
std::string FoldWrittenNumber(std::string_view text);

// Text is tidied (trimmed, upper case).  A valid number of the region
// keeps its country code (when written) and its area code or toll-free
// prefix as fixed groups, whatever separates its digits; its separators
// are no cuts unless dashes is Cuts.  Any other text of digits, letters
// and dashes keeps its dashes as cuts unless dashes is Ignored; one with
// other separators is spelled as its digits stand.  Letters count as the
// digits of their keys.  An area code is spelled too when spellAreaCode is
// set or a letter was typed in it.  An empty region means the locale's.
// Throws "Wrong phone number." for a text that is no number, and refuses a
// text with too many digits before reading it.
TWrittenNumber ReadWrittenNumber(std::string_view text, const std::string& region,
                                 TTypedDashes dashes, bool spellAreaCode = false);

// Whether ReadWrittenNumber asks libphonenumber about the tidied text.
bool ReadsWithLibphonenumber(std::string_view text);

// The region for numbers written without a country code: the country of
// the telephone locale (LC_ALL, LC_TELEPHONE, LANG), else US.
std::string DefaultRegion();

// Whether libphonenumber knows the two-letter region code.
bool IsKnownRegion(const std::string& region);

}  // namespace keyloom
