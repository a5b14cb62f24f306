#include "engine/SuggestionCost.h"

#include <algorithm>
#include <array>

#include "base/DictionaryFormat.h"

namespace keyloom {

TRanks RanksOf(const TDictionary& dictionary) {
    return dictionary.HasRanks()    ? TRanks::Full
           : dictionary.HasLevels() ? TRanks::Levels
                                    : TRanks::None;
}

long RankFrequency(const TFoundWord& word, TRanks ranks) {
    if (ranks != TRanks::Full) {
        // Levels 10 ... 60 read as Zipf 6.0 ... 1.0; no level as a rare word.
        const long level = word.level == 0 ? 50 : word.level;
        return std::max(70 - level, 5L);
    }
    const bool listed = (word.flags & format::kReviewedFlag) != 0;
    if (word.frequency != 0) {
        // Subtitles seldom spell out a brand (USA, HONDA): a listed name
        // never ranks rarer than one they do not count at all.
        return listed ? std::max<long>(word.frequency, kListedFrequency) : word.frequency;
    }
    return listed ? kListedFrequency : kUncountedFrequency;
}

long TieFrequency(const TFoundWord& word) {
    return std::min<long>(word.frequency, kTieZipf);
}

bool IsPhraseOpener(std::string_view word) {
    static constexpr std::array<std::string_view, 19> openers = {
        "A",  "AT", "BE", "DO", "GO", "I",  "IN", "IT", "ME", "MY",
        "NO", "OK", "ON", "OR", "SO", "TO", "UP", "US", "WE"};
    if (word.empty() || word.size() > 2) {
        return false;
    }
    // Letter by letter: a search asks for every short word it reads.
    return std::any_of(openers.begin(), openers.end(), [word](std::string_view opener) {
        return opener.size() == word.size() && opener[0] == word[0] &&
               (word.size() == 1 || opener[1] == word[1]);
    });
}

bool SuggestibleWord(const TFoundWord& word, TRanks ranks) {
    const bool listed = (word.flags & format::kReviewedFlag) != 0;
    if (word.text.size() <= 2) {
        return IsPhraseOpener(word.text) || listed;
    }
    if (ranks != TRanks::Full) {
        return true;  // no reviewed lists to ask: rank by level alone
    }
    if (word.name && !listed) {
        return false;
    }
    return listed || word.frequency >= kFrequencyFloor ||
           (word.frequency == 0 && word.level != 0 && word.level <= 35);
}

long WordCost(const TRankWeights& weights, const TFoundWord& word, std::size_t dialled,
              TRanks ranks, int topicCloseness) {
    const long rarity = std::max(kCommonZipf - RankFrequency(word, ranks), 0L);
    const long perLetter =
        weights.letterBase + weights.letterPerRarity * rarity / 10 + (word.name ? weights.name : 0);
    const long past = static_cast<long>(word.text.size() - std::min(word.text.size(), dialled));
    const bool unwelcome = (word.flags & format::kUnwelcomeFlag) != 0;
    return perLetter * static_cast<long>(dialled) + weights.wordPerRarity * rarity / 10 +
           weights.spill * past + (unwelcome ? weights.unwelcome : 0) -
           weights.topic * std::clamp(topicCloseness, 0, 4) / 4;
}

long DigitsCost(const TRankWeights& weights, std::size_t digits, TDigitsPlace place) {
    const long each = place == TDigitsPlace::Between   ? weights.digit
                      : place == TDigitsPlace::Opening ? weights.edgeDigit
                                                       : weights.closingDigit;
    return each * static_cast<long>(digits);
}

long DigitWordCost(const TRankWeights& weights, TDigitsPlace place) {
    return place == TDigitsPlace::Between ? weights.digitWord : DigitsCost(weights, 1, place);
}

}  // namespace keyloom
