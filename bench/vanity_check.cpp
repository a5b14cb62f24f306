// How often the suggestions put the advertised vanity form first, and in
// the first three, for real numbers: the measure the ranking is tuned on.
// Usage: vanity_check DICT [NUMBERS [WEIGHTS]]; NUMBERS defaults to
// vanity-numbers.txt here, WEIGHTS (base,perLevel,name,digit,group,spill,
// rareForms)
// to the engine's own, for trying others.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

#include "engine/Keypad.h"
#include "engine/SuggestText.h"

namespace {

std::string Spelled(std::string text) {
    std::erase(text, '-');
    return text;
}

// The number a person dials: letters past the eleventh digit (the end of
// 1-800-MATTRES) are not dialled.
std::string Dialled(const std::string& advertised) {
    return Spelled(keyloom::LettersToDigits(advertised)).substr(0, 11);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: vanity_check DICT [NUMBERS [WEIGHTS]]\n";
        return 2;
    }
    keyloom::SuggestOptions options;
    options.region = "US";
    if (argc == 4) {
        auto& w = options.weights;
        if (std::sscanf(argv[3], "%ld,%ld,%ld,%ld,%ld,%ld,%ld", &w.letterBase, &w.letterPerLevel,
                        &w.name, &w.digit, &w.group, &w.spill, &w.rareForms) != 7) {
            std::cerr << "vanity_check: WEIGHTS are seven numbers joined by commas\n";
            return 2;
        }
    }
    try {
        keyloom::TDictionary dictionary;
        dictionary.Open(argv[1]);
        std::ifstream list(argc >= 3 ? argv[2] : KEYLOOM_VANITY_NUMBERS);
        if (!list) {
            throw keyloom::Exception("Cannot read the list of numbers.");
        }
        int total = 0;
        int first = 0;
        int topThree = 0;
        for (std::string line; std::getline(list, line);) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            const auto suggestions = keyloom::SuggestForText(dictionary, Dialled(line), options);
            const auto hit =
                std::find_if(suggestions.begin(), suggestions.end(),
                             [&](const auto& s) { return Spelled(s.text) == Spelled(line); });
            const auto rank = hit - suggestions.begin();
            ++total;
            first += rank == 0;
            topThree += rank < 3;
            std::cout << std::left << std::setw(20) << line
                      << (hit == suggestions.end() ? std::string("-") : std::to_string(rank + 1))
                      << "  " << (suggestions.empty() ? "" : suggestions[0].text) << '\n';
        }
        std::cout << "first: " << first << "/" << total << "  first three: " << topThree << "/"
                  << total << '\n';
        return 0;
    } catch (const keyloom::Exception& e) {
        std::cerr << "vanity_check: " << e.what() << '\n';
        return 2;
    }
}
