#pragma once

// The collocation file (phrases.dat) from WordNet: its two-word lemmas whose
// words are both letters only (hot_tub, red_cross, pet_food), as "HOT TUB".

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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
};

// keyloom-dict phrases: writes the file (replacing it only when complete)
// and says how many pairs it holds.
void WritePhrases(const TPhrasesOptions& options, std::ostream& out);

// The file's bytes: the header line, a line on the source, then the pairs.
std::string EncodeCollocations(const std::vector<std::string>& pairs, std::string_view source);

}  // namespace keyloom::wordlist
