#pragma once

// The words that run past the number from a short last group, tabled once
// per group, dictionary and scoring, since thousands run past a group of
// one or two digits and they are the same for every number that ends in
// it; beside them the scored words of each short group itself, which every
// number reads, and those made ahead for a number about to be searched.
// Internal to the engine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Suggest.h"
#include "engine/SuggestGroupWords.h"
#include "engine/SuggestionCost.h"

namespace keyloom::detail {

// Last groups of at most this many digits have their words that run past
// the number tabled (TLastWords).
inline constexpr std::size_t kTabledDigits = 3;

// The words that run past the number from one last group, usable, scored
// and each text once, by side and cheapest first within a side.  A number
// takes only the best of each side and the wanted.
struct TLastWords {
    std::vector<TGroupWord> words;
    std::vector<std::uint32_t> placeInSide;  // of each word
    std::vector<std::uint32_t> sideStarts;   // where each side's words start
    std::vector<std::uint32_t> byText;       // indices of words, alphabetical
};

// Appends the usable words that run past the number from its last group,
// the phrase file's suggestion-only words among them.
void AddSpillWords(TDictionary& dictionary, TCollocations* collocations, std::string_view group,
                   const TSuggestOptions& options, TRanks ranks, const TTopic* topic,
                   std::vector<TGroupWord>& words);

// What scoring a word depends on besides the word and its group.
struct TScoring {
    std::uint64_t dictionary = 0;  // TDictionary::Serial
    // Its suggestion-only words; SuggestionCollocations keeps each file for
    // the process.
    TCollocations* words = nullptr;
    TRankWeights weights;
    const TTopic* topic = nullptr;  // SuggestionTopic keeps each for the process
    std::size_t minWordLength = 0;
    bool operator==(const TScoring&) const = default;
};

// The TLastWords of every tabled group, for one scoring, each made when a
// number first ends in its group, and the group's own words, made when a
// number first holds it.  Threads may share it.
class TLastWordTable {
  public:
    explicit TLastWordTable(const TScoring& scoring) : scoring_(scoring) {}

    [[nodiscard]] const TScoring& Of() const { return scoring_; }

    const TLastWords& For(TDictionary& dictionary, std::string_view group,
                          const TSuggestOptions& options, TRanks ranks, const TTopic* topic);

    // The words that spell the group itself, usable, scored and each text
    // once, alphabetical: what AddWords and Unique make of them.
    const std::vector<TGroupWord>& WordsOf(TDictionary& dictionary, std::string_view group,
                                           const TSuggestOptions& options, TRanks ranks,
                                           const TTopic* topic);

    // The words that run past the number from a longer last group, made
    // ahead for a number about to be searched (PrepareSuggestions): what
    // AddSpillWords appends.  Prepared returns none for a group not made.
    void Prepare(TDictionary& dictionary, std::string_view group, const TSuggestOptions& options,
                 TRanks ranks, const TTopic* topic);
    const std::vector<TGroupWord>* Prepared(std::string_view group) const;

  private:
    static constexpr std::size_t kGroups = 8 + 64 + 512;
    static std::size_t Slot(std::string_view group);
    TScoring scoring_;
    std::array<std::once_flag, kGroups> made_;
    std::array<std::unique_ptr<TLastWords>, kGroups> groups_;
    std::array<std::once_flag, kGroups> ownMade_;
    std::array<std::vector<TGroupWord>, kGroups> own_;
    // Made once each, never changed or removed: a search reads them unlocked.
    mutable std::mutex preparedMutex_;
    std::map<std::string, std::vector<TGroupWord>, std::less<>> prepared_;
};

// The table of the scoring a search of the dictionary with these options,
// collocations and topic makes, shared by the searches of the process.
// Safe to call from several threads.
std::shared_ptr<TLastWordTable> LastWordTableFor(const TDictionary& dictionary,
                                                 TCollocations* collocations,
                                                 const TSuggestOptions& options,
                                                 const TTopic* topic);

// Whether the last group's words that run past the number are tabled.
bool Tabled(std::string_view group);

// The words of a last group's table that KeepCheapestLast may keep: the
// best top of each side and those wanted.
void AddLastWords(const TLastWords& last, std::size_t top, const TWantedWords& wanted,
                  std::vector<TGroupWord>& words);

}  // namespace keyloom::detail
