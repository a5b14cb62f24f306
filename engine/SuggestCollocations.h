#pragma once

// The collocations the suggestions favour, and the words only they use:
// those of the options, or the phrase file beside the dictionary when it
// has one.  Each file is read once per process.

#include "dictionary/Collocations.h"
#include "engine/Suggest.h"

namespace keyloom {

// None when the options name none and no phrase file lies beside the
// dictionary.  Safe to call from several threads.
TCollocations* SuggestionCollocations(const TDictionary& dictionary,
                                      const TSuggestOptions& options);

// The words the suggestions may use for the group: the dictionary's and
// the phrase file's suggestion-only ones.  Those are ranked as the records
// of an English dictionary with frequencies, classes and flags are, so a
// dictionary without them (a plain list, another language's) gets none.
std::vector<TFoundWord> SuggestionWordsOf(TDictionary& dictionary, TCollocations* collocations,
                                          std::string_view group);
// The same for TDictionary::WordsRunningPast.
std::vector<TFoundWord> SuggestionWordsRunningPast(TDictionary& dictionary,
                                                   TCollocations* collocations,
                                                   std::string_view group, std::size_t maxExtra);

}  // namespace keyloom
