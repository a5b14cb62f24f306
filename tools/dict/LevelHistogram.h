#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace keyloom::wordlist {

struct LevelCount {
    std::size_t words = 0;  // everyday words
    std::size_t names = 0;  // proper names and abbreviations
};

// How many records of a dictionary file carry each commonness level; empty
// when the file carries no levels.  Records the file lacks are not counted.
std::map<int, LevelCount> LevelHistogram(const std::string& path);

}  // namespace keyloom::wordlist
