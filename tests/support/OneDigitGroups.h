#pragma once

#include <string>
#include <vector>

namespace keyloom::testing {

// The words of the convert tool's tests: 2, 2-2 and 2-3 spell several.
inline const std::vector<std::string> kToolWords = {"A",   "AB", "D",  "BA", "E",
                                                    "CAB", "BE", "AD", "ACE"};

// n one-digit groups, "2-2-...-2": 2^n - 1 results with kToolWords.
inline std::string OneDigitGroups(int n) {
    std::string number = "2";
    for (int i = 1; i < n; ++i) {
        number += "-2";
    }
    return number;
}

}  // namespace keyloom::testing
