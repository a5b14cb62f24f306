// What a user sees in the first five suggestions for numbers nobody chose
// for their words: 100 local and 100 toll-free numbers drawn with a fixed
// seed, typed in the usual layout (NXX-XXXX, 1-8XX-NXX-XXXX).
// Usage: suggest_report DICT [--list]; --list shows each number's top five,
// filler (not shown to users) in parentheses.
// Counts, over every top five: cuts between two digit groups after the
// toll-free prefix, the same phoneword again with its dashes moved, one- or
// two-letter words beside digits, letters past the end of a local number,
// toll-free prefixes spelled or cut; and numbers with nothing to show (no
// word, or nothing memorable).

#include <cstdio>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/DictionaryFormat.h"
#include "engine/Keypad.h"
#include "engine/SuggestCollocations.h"
#include "engine/SuggestText.h"
#include "engine/SuggestionCost.h"

namespace {

struct Counts {
    int numbers = 0;
    int digitCuts = 0;
    int repeats = 0;
    int strayShort = 0;
    int pastLocal = 0;
    int prefixChanged = 0;
    int unlisted = 0;   // abbreviations and names outside the reviewed lists
    int unwelcome = 0;  // words nobody wants on a number
    int rare = 0;       // words rarer than the frequency floor
    int nothing = 0;
};

std::vector<std::string> Groups(const std::string& text) {
    std::vector<std::string> groups(1);
    for (const char c : text) {
        if (c == '-') {
            groups.emplace_back();
        } else {
            groups.back() += c;
        }
    }
    return groups;
}

bool AllDigits(const std::string& group) {
    return group.find_first_not_of("0123456789") == std::string::npos;
}

std::string Unspaced(std::string text) {
    std::erase(text, '-');
    return text;
}

// Counts one number's top five; prefix is the toll-free prefix as it must
// lead ("1-800-"), empty for a local number.
// What the dictionary says of a word of a suggestion: its record.
keyloom::TFoundWord Record(keyloom::TDictionary& dictionary, const std::string& word) {
    keyloom::TCollocations* const phrases =
        keyloom::SuggestionCollocations(dictionary, keyloom::TSuggestOptions{});
    for (const auto& found :
         keyloom::SuggestionWordsOf(dictionary, phrases, keyloom::LettersToDigits(word))) {
        if (found.text == word) {
            return found;
        }
    }
    return {};
}

void CountWord(keyloom::TDictionary& dictionary, const std::string& word, Counts& c) {
    namespace format = keyloom::format;
    const auto found = Record(dictionary, word);
    const bool listed = (found.flags & format::kReviewedFlag) != 0;
    c.unlisted += found.name && !listed && !keyloom::IsPhraseOpener(word);
    c.unwelcome += (found.flags & format::kUnwelcomeFlag) != 0;
    c.rare += !listed && keyloom::RankFrequency(found, keyloom::RanksOf(dictionary)) <
                             keyloom::kFrequencyFloor;
}

void Count(keyloom::TDictionary& dictionary, const std::vector<keyloom::TSuggestion>& top,
           const std::string& prefix, Counts& c) {
    ++c.numbers;
    if (top.empty()) {
        ++c.nothing;
        return;
    }
    std::set<std::string> seen;
    for (const auto& s : top) {
        std::string text = s.text;
        if (!prefix.empty()) {
            if (!text.starts_with(prefix)) {
                ++c.prefixChanged;
                continue;
            }
            text = text.substr(prefix.size());
        }
        c.repeats += !seen.insert(Unspaced(text)).second;
        const auto groups = Groups(text);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const bool digits = AllDigits(groups[i]);
            const bool digitsBefore = i > 0 && AllDigits(groups[i - 1]);
            const bool digitsAfter = i + 1 < groups.size() && AllDigits(groups[i + 1]);
            c.digitCuts += digits && digitsAfter;
            c.strayShort += !digits && groups[i].size() <= 2 && (digitsBefore || digitsAfter);
            if (!digits) {
                CountWord(dictionary, groups[i], c);
            }
        }
        c.pastLocal += prefix.empty() && s.letters > s.dialled;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: suggest_report DICT [--list]\n";
        return 2;
    }
    const bool list = argc == 3 && std::string(argv[2]) == "--list";
    keyloom::TSuggestOptions options;
    options.region = "US";
    options.top = 5;
    try {
        keyloom::TDictionary dictionary;
        dictionary.Open(argv[1]);
        std::mt19937 random(20261217);
        const auto digit = [&](int from) {
            return static_cast<char>('0' + std::uniform_int_distribution<int>(from, 9)(random));
        };
        // A North American subscriber number: the exchange starts with 2-9.
        const auto subscriber = [&] {
            std::string s{digit(2), digit(0), digit(0), '-'};
            for (int i = 0; i < 4; ++i) {
                s += digit(0);
            }
            return s;
        };
        const char* tollFree[] = {"800", "888", "877", "866", "855", "844", "833"};
        Counts local;
        Counts toll;
        for (int n = 0; n < 200; ++n) {
            const bool isLocal = n < 100;
            const std::string prefix =
                isLocal ? ""
                        : std::string("1-") +
                              tollFree[std::uniform_int_distribution<int>(0, 6)(random)] + "-";
            const std::string typed = prefix + subscriber();
            const auto found = keyloom::SuggestForText(dictionary, typed, options);
            std::vector<keyloom::TSuggestion> top;  // what is shown
            for (const auto& s : found) {
                if (s.memorable) {
                    top.push_back(s);
                }
            }
            Count(dictionary, top, prefix, isLocal ? local : toll);
            if (list) {
                std::cout << typed << ":";
                for (const auto& s : found) {
                    std::cout << ' ' << (s.memorable ? "" : "(") << s.text
                              << (s.memorable ? "" : ")");
                }
                std::cout << '\n';
            }
        }
        std::printf("%-10s %8s %10s %8s %12s %12s %14s %8s\n", "numbers", "count", "digit cuts",
                    "repeats", "stray short", "past local", "prefix changed", "nothing");
        for (const auto& [name, c] : {std::pair{"local", local}, std::pair{"toll-free", toll}}) {
            std::printf("%-10s %8d %10d %8d %12d %12d %14d %8d\n", name, c.numbers, c.digitCuts,
                        c.repeats, c.strayShort, c.pastLocal, c.prefixChanged, c.nothing);
        }
        // The words of those top fives.
        std::printf("\n%-10s %10s %10s %10s\n", "words", "unlisted", "unwelcome", "rare");
        for (const auto& [name, c] : {std::pair{"local", local}, std::pair{"toll-free", toll}}) {
            std::printf("%-10s %10d %10d %10d\n", name, c.unlisted, c.unwelcome, c.rare);
        }
        return 0;
    } catch (const keyloom::Exception& e) {
        std::cerr << "suggest_report: " << e.what() << '\n';
        return 2;
    }
}
