#pragma once

#include <cstddef>
#include <map>

#include "dictionary/Dictionary.h"

namespace keyloom::wordlist {

struct TRankHistograms {
    std::map<int, std::size_t> levels;       // words by commonness level
    std::map<int, std::size_t> frequencies;  // words by whole Zipf value; 0 not in the corpus
};

// How many records of a loaded dictionary carry each commonness level and,
// when the file has them, each frequency; empty when the file carries no
// levels.  Records the file lacks are not counted.
TRankHistograms LevelHistogram(const TDictionary& dictionary);

}  // namespace keyloom::wordlist
