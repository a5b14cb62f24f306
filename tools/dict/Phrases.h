#pragma once

// The collocation file (phrases.dat) from WordNet: its two-word lemmas whose
// words are both letters only (hot_tub, red_cross, pet_food), as "HOT TUB",
// and the suggestion-only words the dictionary lacks (SuggestionWords.h).

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionaryFormat.h"
#include "dictionary/WordNet.h"

namespace keyloom::wordlist {

// Sorted and each once, from every part of speech; keep, when given, says
// which words (upper case) may be part of a pair, such as those of dict.dat.
std::vector<std::string> WordNetCollocations(
    wordnet::TWordNet& wordnet, const std::function<bool(std::string_view)>& keep = {});

struct TPhrasesOptions {
    std::string output = "phrases.dat";
    std::string wordnet = wordnet::kDefaultFolder;
    std::optional<std::string> dictionary;  // only pairs of its words
    // The contractions of SCOWL's lists up to the level, with a dictionary.
    std::optional<std::string> scowlFolder;
    std::string variety = "american";
    int maxLevel = 50;
};

// keyloom-dict phrases: writes the file (replacing it only when complete)
// and says how many pairs and words it holds.  The suggestion-only words
// are written only with a dictionary, which they must not be words of.
void WritePhrases(const TPhrasesOptions& options, std::ostream& out);

// The file's bytes: the header line, a line on the source, the words, then
// the pairs.
std::string EncodeCollocations(const std::vector<std::string>& pairs, std::string_view source,
                               const std::vector<format::TLeveledWord>& words = {});

}  // namespace keyloom::wordlist
