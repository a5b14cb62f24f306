#include "Suggest.h"

#include <algorithm>
#include <tuple>

#include "SuggestionCost.h"

namespace keyloom {
namespace {

// One way of writing the digits from some position to the end: its first
// group, then one of the kept ways from the end of that group on.  Texts
// are written out only for the final suggestions.
struct Suffix {
    long cost = 0;
    std::size_t letters = 0;
    std::size_t dialled = 0;
    std::size_t groups = 0;
    std::string_view group;
    const Suffix* rest = nullptr;  // none after the last group
};

// The suffix's text, groups joined by '-', one character at a time.
class TextCursor {
  public:
    explicit TextCursor(const Suffix* s) : suffix_(s->groups > 0 ? s : nullptr) {}
    int Next() {
        if (suffix_ == nullptr) {
            return -1;
        }
        if (at_ < suffix_->group.size()) {
            return static_cast<unsigned char>(suffix_->group[at_++]);
        }
        suffix_ = suffix_->rest;
        at_ = 0;
        return suffix_ == nullptr ? -1 : '-';
    }

  private:
    const Suffix* suffix_;
    std::size_t at_ = 0;
};

// Compares the texts group by group.  Suffixes share their rests, so two
// texts that reach the same rest are equal from there on.  A group that is
// a prefix of the other sorts first: a dash or the end follows it, and both
// sort before any digit or letter.
int CompareText(const Suffix& first, const Suffix& second) {
    const Suffix* a = &first;
    const Suffix* b = &second;
    for (;;) {
        if (a == b) {
            return 0;
        }
        if (a == nullptr || b == nullptr) {
            return a == nullptr ? -1 : 1;
        }
        const std::size_t common = std::min(a->group.size(), b->group.size());
        if (const int c = a->group.substr(0, common).compare(b->group.substr(0, common)); c != 0) {
            return c < 0 ? -1 : 1;
        }
        if (a->group.size() != b->group.size()) {
            return a->group.size() < b->group.size() ? -1 : 1;
        }
        a = a->rest;
        b = b->rest;
    }
}

std::string Text(const Suffix& s) {
    std::string text;
    TextCursor cursor(&s);
    for (int c = cursor.Next(); c >= 0; c = cursor.Next()) {
        text += static_cast<char>(c);
    }
    return text;
}

// Ranks by every key but the text.
bool BetterRanked(const Suffix& a, const Suffix& b) {
    return std::tie(a.cost, b.dialled, a.groups) < std::tie(b.cost, a.dialled, b.groups);
}

bool Better(const Suffix& a, const Suffix& b) {
    if (BetterRanked(a, b)) {
        return true;
    }
    return !BetterRanked(b, a) && CompareText(a, b) < 0;
}

Suffix Prepend(std::string_view group, long cost, std::size_t dialled, const Suffix& rest) {
    const std::size_t letters = dialled > 0 ? group.size() : 0;
    return {cost + rest.cost,
            letters + rest.letters,
            dialled + rest.dialled,
            rest.groups + 1,
            group,
            rest.groups > 0 ? &rest : nullptr};
}

using Iterator = std::vector<Suffix>::iterator;

// Sorts the range and moves duplicates out of it; returns its new end.
Iterator SortUnique(Iterator first, Iterator last) {
    std::sort(first, last, Better);
    return std::unique(first, last, [](const Suffix& a, const Suffix& b) {
        return a.cost == b.cost && CompareText(a, b) == 0;
    });
}

// Only what ranks with the top-th by the numbers can be among the best, so
// the texts are compared for those alone; duplicates found among them may
// make room for the rest, which is then sorted too.
void KeepBest(std::vector<Suffix>& list, std::size_t top) {
    if (list.size() > top) {
        std::nth_element(list.begin(), list.begin() + static_cast<long>(top - 1), list.end(),
                         BetterRanked);
        const Suffix boundary = list[top - 1];
        const auto kept = std::partition(
            list.begin(), list.end(), [&](const Suffix& s) { return !BetterRanked(boundary, s); });
        const auto unique = SortUnique(list.begin(), kept);
        if (unique - list.begin() >= static_cast<long>(top) || kept == list.end()) {
            list.erase(unique, list.end());
        } else {
            list.erase(unique, kept);
            list.erase(SortUnique(list.begin(), list.end()), list.end());
        }
    } else {
        list.erase(SortUnique(list.begin(), list.end()), list.end());
    }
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
    for (const auto& s : withWord[0]) {
        suggestions.push_back({Text(s), s.letters, s.dialled});
    }
    return suggestions;
}

}  // namespace keyloom
