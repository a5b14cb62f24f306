#include "Suggest.h"

#include <algorithm>
#include <tuple>

#include "SuggestionCost.h"

namespace keyloom {
namespace {

// One way of writing the digits from some position to the end.
struct Suffix {
    long cost = 0;
    std::size_t letters = 0;
    std::size_t dialled = 0;
    std::size_t groups = 0;
    std::string text;
};

bool Better(const Suffix& a, const Suffix& b) {
    return std::tie(a.cost, b.dialled, a.groups, a.text) <
           std::tie(b.cost, a.dialled, b.groups, b.text);
}

Suffix Prepend(std::string_view group, long cost, std::size_t dialled, const Suffix& rest) {
    const std::size_t letters = dialled > 0 ? group.size() : 0;
    Suffix s{cost + rest.cost, letters + rest.letters, dialled + rest.dialled, rest.groups + 1,
             std::string(group)};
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

bool Usable(const TFoundWord& word, std::size_t dialled, const SuggestOptions& options) {
    return dialled >= options.minWordLength &&
           (word.text.size() > 2 || (word.level != 0 && word.level <= kShortWordLevel));
}

}  // namespace

// Best suffixes by position, from the end: the cost adds up over groups, so
// the best paths from a position start with a group followed by one of the
// best paths after it.  Paths that hold a word and all-digit paths are kept
// apart, since a word group may be followed by digits only.
std::vector<TSuggestion> SuggestPhonewords(TDictionary& dictionary, std::string_view number,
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
    const auto addWord = [&](std::size_t i, std::size_t j, const TFoundWord& word) {
        const std::size_t dialled = j - i;
        if (!Usable(word, dialled, options)) {
            return;
        }
        const long cost = WordCost(options.weights, word, dialled) + options.weights.group;
        for (const auto* list : {&withWord[j], &digitsOnly[j]}) {
            for (const auto& rest : *list) {
                withWord[i].push_back(Prepend(word.text, cost, dialled, rest));
            }
        }
    };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = i + 1; j <= n; ++j) {
            if (j > i + 1 && cutBefore[j - 1]) {
                break;  // a group never spans a typed dash
            }
            const std::string_view group = std::string_view(digits).substr(i, j - i);
            const long digitsCost =
                DigitsCost(options.weights, group.size()) + options.weights.group;
            for (const auto& rest : digitsOnly[j]) {
                digitsOnly[i].push_back(Prepend(group, digitsCost, 0, rest));
            }
            for (const auto& rest : withWord[j]) {
                withWord[i].push_back(Prepend(group, digitsCost, 0, rest));
            }
            for (const auto& word : dictionary.LeveledWordsOf(group)) {
                addWord(i, j, word);
            }
            // A word that runs on keeps most of its letters dialled.
            const std::size_t spillable = std::min(kMaxSpill, (group.size() - 1) / 2);
            if (j == n && options.spill && spillable > 0) {
                for (const auto& word : dictionary.WordsRunningPast(group, spillable)) {
                    addWord(i, j, word);
                }
            }
        }
        KeepBest(withWord[i], top);
        KeepBest(digitsOnly[i], top);
    }
    std::vector<TSuggestion> suggestions;
    for (auto& s : withWord[0]) {
        suggestions.push_back({std::move(s.text), s.letters, s.dialled});
    }
    return suggestions;
}

}  // namespace keyloom
