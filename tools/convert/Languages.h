#pragma once

// Word lists of other languages, installed beside the program as
// dict-CODE.dat (dict-de.dat, dict-en-GB.dat, ...).

#include <string>
#include <vector>

namespace keyloom {

// The codes of the language word lists in the folder, sorted.
std::vector<std::string> InstalledLanguages(const std::string& folder);

// The path of the word list for the code; a UsageError naming the
// installed ones when there is none.  The code holds letters and a dash
// only, so it cannot lead out of the folder.
std::string LanguageDictionary(const std::string& folder, const std::string& code);

}  // namespace keyloom
