#pragma once

// How many of a word's inflected forms are as common as the word itself.

#include <vector>

#include "dictionary/DictionaryFormat.h"

namespace keyloom::wordlist {

// Sets each word's forms: how many of its -S, -ED and -ING forms (0 to 3)
// are in the list at the word's level or a more common one, so that CALL
// (calls, called, calling) counts 3 and an inflected form such as MATURER
// none.  English spelling rules: -ES, -IES, -IED, -D, -YING, a doubled last
// consonant, a dropped final E.  The words must be in alphabetical order.
void CountCommonForms(std::vector<format::LeveledWord>& words);

}  // namespace keyloom::wordlist
