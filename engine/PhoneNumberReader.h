#pragma once

// What libphonenumber knows of a number.  libphonenumber, with protobuf and
// abseil, lives in a module of its own (plugins/keyloom-phonenumber.so
// beside the program), loaded on the first question: a program that never reads a
// written number, such as the window until its first Suggest, never loads it.

#include <cstddef>
#include <string>

namespace keyloom {

struct TPhoneNumberFacts {
    bool parsed = false;  // libphonenumber found a number in the text
    bool valid = false;   // a whole, valid number of its region
    // A subscriber number without its area code, such as 356-9377.
    bool possibleLocalOnly = false;
    // The country code was typed rather than taken from the region.
    bool countryCodeWritten = false;
    int countryCode = 0;
    std::string national;            // the national significant number
    std::size_t areaCodeLength = 0;  // of national: the area code or toll-free prefix
};

// Reads a text of digits and number characters as a number of the region.
// Throws when the module cannot be loaded.
TPhoneNumberFacts ReadPhoneNumber(const std::string& text, const std::string& region);

// Begins loading the module and libphonenumber's metadata on a thread of
// its own, for a program that will soon ask: the first question waits for
// it and throws its failure.  False when the system gives no thread; the
// first question then loads it.
bool StartLoadingPhoneNumbers();

// Whether libphonenumber knows the two-letter region code.
bool IsSupportedRegion(const std::string& region);

}  // namespace keyloom
