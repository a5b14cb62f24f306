#pragma once

// A group's words for the suggestion search: usable, scored, each text
// once, and for a last group only those that can be among the best.
// Internal to the engine.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/Dictionary.h"
#include "engine/PhraseCost.h"
#include "engine/Suggest.h"
#include "engine/SuggestionCost.h"

namespace keyloom {
class TTopic;
}

namespace keyloom::detail {

// A group's words, each text once at its cheapest: a word list may hold a
// word twice (as a name and as an everyday word).
struct TGroupWord {
    TFoundWord word;
    long cost;
    phrase::TSide side;
    std::uint64_t key;  // TextKey of the word
};

// Alphabetical order, mostly without reading the texts.
inline bool TextBefore(const TGroupWord& a, const TGroupWord& b) {
    return a.key != b.key ? a.key < b.key : a.word.text < b.word.text;
}

// Cheapest first, then as the search ranks lines alike in cost (a whole
// word, the commoner), then alphabetical.
inline bool Cheaper(const TGroupWord& a, const TGroupWord& b) {
    if (a.cost != b.cost) {
        return a.cost < b.cost;
    }
    if (a.word.text.size() != b.word.text.size()) {
        return a.word.text.size() < b.word.text.size();
    }
    if (const long x = TieFrequency(a.word), y = TieFrequency(b.word); x != y) {
        return x > y;
    }
    return TextBefore(a, b);
}

// Appends the usable ones of the found words, scored for a group of that
// many digits.
void AddWords(const std::vector<TFoundWord>& found, std::size_t dialled,
              const TSuggestOptions& options, TRanks ranks, const TTopic* topic,
              std::vector<TGroupWord>& words);

// Each text once, at its cheapest; alphabetical.
void Unique(std::vector<TGroupWord>& words);

// Words by TextKey, sorted, looked up mostly without reading texts.
using TWantedWords = std::vector<std::pair<std::uint64_t, std::string_view>>;

inline bool Wanted(std::string_view text, std::uint64_t key, const TWantedWords& wanted) {
    if (wanted.empty()) {
        return false;
    }
    const auto at = std::lower_bound(wanted.begin(), wanted.end(), std::pair(key, text));
    return at != wanted.end() && at->first == key && at->second == text;
}

// A word that ends the number is a whole suffix by itself, and those of
// one side all meet their neighbours alike: only the best top of each side
// can be kept, in the order the kept lists rank them, and every word a
// collocation may make cheaper (wanted).
void KeepCheapestLast(std::vector<TGroupWord>& words, std::size_t top, const TWantedWords& wanted);

}  // namespace keyloom::detail
