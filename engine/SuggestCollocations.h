#pragma once

// The collocations the suggestions favour: those of the options, or the
// phrase file beside the dictionary when it has one.  Each file is read
// once per process.

#include "dictionary/Collocations.h"
#include "engine/Suggest.h"

namespace keyloom {

// None when the options name none and no phrase file lies beside the
// dictionary.  Safe to call from several threads.
TCollocations* SuggestionCollocations(const TDictionary& dictionary,
                                      const TSuggestOptions& options);

}  // namespace keyloom
