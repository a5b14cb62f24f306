#pragma once

// The suggestion-only words of phrases.dat: words advertisers write that
// dict.dat lacks, kept out of it so that Convert never lists them.  Three
// kinds: SCOWL's contractions with the apostrophe dropped (DONT, CANT, IM,
// THATS), the reviewed brands and abbreviations SCOWL lacks (GEICO, IHOP,
// UBER), and the reviewed advertising spellings (EZ, XPRESS, KIDZ).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionaryFormat.h"
#include "dictionary/WordClass.h"
#include "tools/dict/Frequencies.h"

namespace keyloom::wordlist {

// What becomes of one line of a SCOWL list read for its contractions.
enum class TContractionVerdict {
    Kept,
    NotAContraction,  // no apostrophe, or no function word before it (Y'ALL, a noun's 's)
    AlreadyAWord,     // the folded form is a word of the dictionary (WE'RE: WERE)
    Offensive,        // the folded form is on the offensive list (WHO'RE)
    LeftOut,          // on the reviewed list of contractions that read badly (IT'D)
};

struct TContraction {
    TContractionVerdict verdict = TContractionVerdict::NotAContraction;
    format::TLeveledWord word;  // when kept: folded, with its ranks
};

// The known words of the dictionary, upper case: what a folded form must
// not already be.
using TIsWord = std::function<bool(std::string_view)>;

// A line of a SCOWL list at that level (isWord may be empty: no word is
// known).  Its frequency is the smaller count of its two pieces, since
// SUBTLEX-US counts a contraction as both (DON'T as DON and T); its classes
// are auxiliary, with pronoun when the first piece is one (YOU'RE).
TContraction ReadContraction(std::string_view line, std::uint8_t level,
                             const TFrequencyTable& frequencies, const TIsWord& isWord);

// SCOWL's contraction lists and word lists (the 's forms) of english-* and
// the variety, up to the level of ordinary words, each folded form once at
// its commonest level, alphabetical.
std::vector<format::TLeveledWord> ScowlContractions(const std::filesystem::path& folder,
                                                    const std::string& variety, int maxLevel,
                                                    const TIsWord& isWord);

// The line of resources/words/known-abbreviations.txt that opens its last
// section, the entries SCOWL lacks.
inline constexpr std::string_view kNotInScowlSection = "\n# Not in SCOWL:";

// The reviewed abbreviations and brands of that section the dictionary
// lacks, alphabetical, flagged as brands; classes gives a word's classes.
std::vector<format::TLeveledWord> MissingBrands(
    const TIsWord& isWord, const std::function<wordclass::TMask(std::string_view)>& classes);

// resources/words/ad-spellings.txt, compiled in.
std::string_view AdSpellingsText();

// The highest frequency an advertising spelling takes, Zipf 4.5: a
// spelling is rarer than its word, and a common word's full count would
// rank it before the words of the dictionary.
inline constexpr std::uint8_t kAdSpellingMaxFrequency = 45;

// The dictionary's record of a word; nullopt when it lacks the word.
using TLookUpWord = std::function<std::optional<format::TLeveledWord>(std::string_view)>;

// The spellings of a list of lines WORD<TAB>STANDS-FOR<TAB>why that the
// dictionary lacks, alphabetical, each with the level and classes of
// dict.dat's record of the word it stands for and that word's frequency up
// to kAdSpellingMaxFrequency.  A spelling whose word the dictionary lacks
// is left out, having no data to take.  Throws on a malformed line.
std::vector<format::TLeveledWord> AdSpellings(std::string_view listText, const TIsWord& isWord,
                                              const TLookUpWord& standsFor);

}  // namespace keyloom::wordlist
