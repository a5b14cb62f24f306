#pragma once

// Turning plain word lists into the words of a dictionary file.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace keyloom::wordlist {

// The word as the dictionary stores it: a..z upper-cased; empty when the
// line holds anything but letters A..Z / a..z (apostrophes, digits, accents,
// inner blanks), or is shorter than minLength.  A trailing CR is dropped.
std::string DictionaryWord(std::string_view line, std::size_t minLength = 1);

// Appends the usable words of a list, one word a line.
void CollectWords(std::istream& list, std::vector<std::string>& words, std::size_t minLength);

// Sorted alphabetically, each once.
void SortUnique(std::vector<std::string>& words);

}  // namespace keyloom::wordlist
