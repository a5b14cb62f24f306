#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace keyloom::wordlist {

// How many records of a dictionary file carry each commonness level; empty
// when the file carries no levels.  Records the file lacks are not counted.
std::map<int, std::size_t> LevelHistogram(const std::string& path);

}  // namespace keyloom::wordlist
