#include "engine/SuggestFiller.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/DictionaryFormat.h"
#include "engine/Keypad.h"
#include "engine/PhraseCost.h"
#include "engine/SuggestionCost.h"

namespace keyloom {
namespace {

bool IsDigits(std::string_view group) {
    return std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsArchaic(std::string_view word) {
    static constexpr std::array<std::string_view, 18> archaic = {
        "DOST",  "DOTH", "ERE", "HAST",    "HATH", "HITHER", "NAY",  "SHALT",  "THEE",
        "THINE", "THOU", "THY", "THITHER", "TIS",  "TWAS",   "UNTO", "WHENCE", "YE"};
    return std::find(archaic.begin(), archaic.end(), word) != archaic.end();
}

// Whether the dictionary holds the word and every entry of it is such.
template <typename Test>
bool EveryEntry(TDictionary& dictionary, std::string_view word, const Test& test) {
    bool found = false;
    for (const auto& entry : dictionary.LeveledWordsOf(LettersToDigits(word))) {
        if (entry.text == word) {
            if (!test(entry)) {
                return false;
            }
            found = true;
        }
    }
    return found;
}

// A word every entry of which is a name, brand or abbreviation (TED, KFC):
// one that is also an everyday word (BILL, MARK) is read as that.
bool IsOnlyName(TDictionary& dictionary, std::string_view word) {
    return EveryEntry(dictionary, word, [](const TFoundWord& entry) { return entry.name; });
}

// A word nobody wants on their number: ranked last, and not worth showing
// when it only comes up to fill a short list.
bool IsUnwelcome(TDictionary& dictionary, std::string_view word) {
    return EveryEntry(dictionary, word, [](const TFoundWord& entry) {
        return (entry.flags & format::kUnwelcomeFlag) != 0;
    });
}

// A word cut off by the end of the number is read from its first letters:
// only one people know well is (RADIATOR, not WREST or FRIZZ).
constexpr long kRunOnFrequency = 30;

bool IsKnownWell(TDictionary& dictionary, std::string_view word, TRanks ranks) {
    return !EveryEntry(dictionary, word, [&](const TFoundWord& entry) {
        return RankFrequency(entry, ranks) < kRunOnFrequency;
    });
}

}  // namespace

bool ReadsAsFiller(TDictionary& dictionary, std::string_view text, std::size_t past) {
    std::vector<std::string_view> groups;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t dash = std::min(text.find('-', at), text.size());
        groups.push_back(text.substr(at, dash - at));
        at = dash + 1;
    }
    const auto digitsAt = [&](std::size_t i) { return i < groups.size() && IsDigits(groups[i]); };
    const auto wordAt = [&](std::size_t i) {
        return i < groups.size() && !groups[i].empty() && !IsDigits(groups[i]);
    };
    const TRanks ranks = RanksOf(dictionary);
    // Digits inside a phrase break it (BAG-071-EVEN), and digits before one
    // leave it to be read out of the middle of the number (55-HEY-SHOW);
    // only a lone 2 or 4 reads as a word there (KEY-2-YOU, 4-FCC-ASL).
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        const bool before = i == 0 ? wordAt(i + 2) : wordAt(i - 1);
        if (digitsAt(i) && before && wordAt(i + 1) && phrase::DigitWord(groups[i], ranks).empty()) {
            return true;
        }
    }
    // A word that runs past the number is read as dialled only when most of
    // it is (not FLY-OPEN, ALL-GLAD), after digits only one letter past it
    // (597-JENNY, not 205-FLYOVER), and only a well-known one.
    if (past > 0 && wordAt(groups.size() - 1)) {
        const std::size_t last = groups.back().size();
        const bool afterDigits = groups.size() > 1 && digitsAt(groups.size() - 2);
        if (2 * past >= last || (afterDigits && past > 1) ||
            (ranks == TRanks::Full && !IsKnownWell(dictionary, groups.back(), ranks))) {
            return true;
        }
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string_view group = groups[i];
        if (group.empty() || IsDigits(group)) {
            continue;
        }
        const bool digitsBefore = i > 0 && digitsAt(i - 1);
        const bool digitsAfter = digitsAt(i + 1);
        if (IsArchaic(group) || IsUnwelcome(dictionary, group)) {
            return true;
        }
        if (group.size() <= 2) {
            if (digitsBefore || digitsAfter || (i > 0 && !IsPhraseOpener(group))) {
                return true;
            }
            // Beside a short abbreviation it spells letters, not words
            // (I-VFW-PIG, SBA-I-YEW).
            const auto shortName = [&](std::size_t k) {
                return wordAt(k) && groups[k].size() <= 3 && IsOnlyName(dictionary, groups[k]);
            };
            if ((i > 0 && shortName(i - 1)) || shortName(i + 1)) {
                return true;
            }
            // A short first word opens a phrase only of words: not XL-WRIT-9,
            // not I-LIP-082, not JO-OR-HIT.
            const bool shortNext = i + 1 < groups.size() && groups[i + 1].size() <= 2;
            if (i == 0 && (digitsAt(i + 2) || shortNext)) {
                return true;
            }
            continue;
        }
        if ((digitsBefore || digitsAfter) && IsOnlyName(dictionary, group) &&
            (group.size() <= 3 || (digitsBefore && digitsAfter))) {
            return true;
        }
    }
    return false;
}

}  // namespace keyloom
