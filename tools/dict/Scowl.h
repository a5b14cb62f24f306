#pragma once

// The lists of SCOWL (Spell-Checker Oriented Word Lists) that make up one
// English dictionary.  SCOWL's final folder (Debian: /usr/share/dict/scowl)
// holds files named SPELLING-CATEGORY.LEVEL, for example english-words.10,
// american-upper.50, english-abbreviations.20; level 10 holds the most
// common words, 95 the rarest.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace keyloom::wordlist {

// The highest level taken from each kind of list; 0 takes none.
struct TScowlLevels {
    int words = 50;          // *-words
    int names = 50;          // *-upper and *-proper-names
    int abbreviations = 60;  // *-abbreviations
};

struct TScowlList {
    std::filesystem::path path;
    std::uint8_t level = 0;
    bool names = false;  // proper names or abbreviations
};

// "american", "british", "british_z", "canadian", "australian".
const std::vector<std::string>& ScowlVarieties();

// One file of a SCOWL folder: its category (words, upper, contractions, ...)
// and its level.
struct TScowlFile {
    std::filesystem::path path;
    std::string category;
    int level = 0;
};

// The english-* files and those of the variety whose category is one of
// categories, sorted by path.  Throws when the variety is unknown or the
// folder cannot be read.
std::vector<TScowlFile> ScowlFiles(const std::filesystem::path& folder, const std::string& variety,
                                   const std::vector<std::string>& categories);

// The english-* lists and those of the variety up to the levels, in file
// name order.  Throws when the folder cannot be read, the variety is unknown
// or no list qualifies.
std::vector<TScowlList> FindScowlLists(const std::filesystem::path& folder,
                                       const std::string& variety, const TScowlLevels& levels);

}  // namespace keyloom::wordlist
