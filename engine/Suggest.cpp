#include "Suggest.h"

#include <algorithm>
#include <tuple>

#include "Keypad.h"

namespace keyloom {
namespace {

// One way of writing the digits from some position to the end.
struct Suffix {
    std::size_t letters = 0;
    std::size_t groups = 0;
    std::string text;
};

bool Better(const Suffix& a, const Suffix& b) {
    return std::tie(b.letters, a.groups, a.text) < std::tie(a.letters, b.groups, b.text);
}

Suffix Prepend(std::string_view group, std::size_t letters, const Suffix& rest) {
    Suffix s{letters + rest.letters, rest.groups + 1, std::string(group)};
    if (!rest.text.empty()) {
        s.text += '-';
        s.text += rest.text;
    }
    return s;
}

void KeepBest(std::vector<Suffix>& list, std::size_t top) {
    std::sort(list.begin(), list.end(), Better);
    list.erase(std::unique(list.begin(), list.end(),
                           [](const Suffix& a, const Suffix& b) { return a.text == b.text; }),
               list.end());
    if (list.size() > top) {
        list.resize(top);
    }
}

}  // namespace

// Best suffixes by position, from the end: a path's order is decided by its
// first group and then by its rest's order, so the best paths from a
// position start with a group followed by one of the best paths after it.
// Paths that hold a word and all-digit paths are kept apart, since a word
// group may be followed by digits only.
std::vector<std::string> SuggestPhonewords(TDictionary& dictionary, std::string_view number,
                                           const SuggestOptions& options) {
    std::string digits;
    std::vector<bool> cutBefore;  // a typed dash stands before this digit
    bool dash = false;
    for (const char c : number) {
        if (c == '-') {
            dash = !digits.empty();
            continue;
        }
        digits += c;
        cutBefore.push_back(dash && options.keepDashes);
        dash = false;
    }
    if (digits.size() > kMaxSuggestDigits) {
        throw Exception("Suggestions take numbers of up to " + std::to_string(kMaxSuggestDigits) +
                        " digits.");
    }
    const std::size_t n = digits.size();
    const std::size_t top = std::max<std::size_t>(options.top, 1);
    std::vector<std::vector<Suffix>> withWord(n + 1);
    std::vector<std::vector<Suffix>> digitsOnly(n + 1);
    digitsOnly[n].push_back({});
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = i + 1; j <= n; ++j) {
            if (j > i + 1 && cutBefore[j - 1]) {
                break;  // a group never spans a typed dash
            }
            const std::string_view group = std::string_view(digits).substr(i, j - i);
            for (const auto& rest : digitsOnly[j]) {
                digitsOnly[i].push_back(Prepend(group, 0, rest));
            }
            for (const auto& rest : withWord[j]) {
                withWord[i].push_back(Prepend(group, 0, rest));
            }
            if (group.size() < options.minWordLength) {
                continue;
            }
            for (const auto word : dictionary.WordsOf(group)) {
                for (const auto* list : {&withWord[j], &digitsOnly[j]}) {
                    for (const auto& rest : *list) {
                        withWord[i].push_back(Prepend(word, word.size(), rest));
                    }
                }
            }
        }
        KeepBest(withWord[i], top);
        KeepBest(digitsOnly[i], top);
    }
    std::vector<std::string> texts;
    for (auto& s : withWord[0]) {
        texts.push_back(std::move(s.text));
    }
    return texts;
}

}  // namespace keyloom
