#pragma once

// The word classes of dictionary words for dict.dat: noun, verb, adjective
// and adverb from WordNet, inflected forms included (CALLS: verb and noun,
// through morphy), and the closed classes of the reviewed list
// resources/words/closed-classes.txt, compiled in.
//
// WordNet also files rare senses of function words (A and I as nouns, IN
// as an adjective), so a word with a closed class is best read by that class
// first.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dictionary/WordClass.h"
#include "dictionary/WordNet.h"

namespace keyloom::wordlist {

// The text of resources/words/closed-classes.txt.
std::string_view ClosedClassList();

// The words of a closed-class list (upper case) with their class bits;
// raises Exception naming the line for an unknown class or a word that is
// not of the letters A-Z.
std::map<std::string, wordclass::TMask> ParseClosedClasses(std::string_view text);

class TWordClasses {
  public:
    // Reads every lemma and exception of WordNet once (a few megabytes),
    // so that each word after costs a few hash lookups.
    explicit TWordClasses(wordnet::TWordNet& wordnet,
                          std::string_view closedClasses = ClosedClassList());

    // The classes of a word of letters, in any case; kNone when it has none.
    wordclass::TMask Of(std::string_view word) const;

    // Whether verb.exc lists the word (any case) as an inflected form of
    // another verb and index.verb lacks it as a verb of its own: KNEW and
    // MET are, FOUND is not (to found a firm).
    bool IsIrregularVerbForm(std::string_view word) const;

  private:
    bool IsLemmaOf(std::string_view word, wordnet::TPartOfSpeech pos) const;

    std::array<std::unordered_set<std::string>, 4> lemmas_;
    std::array<std::unordered_map<std::string, std::vector<std::string>>, 4> exceptions_;
    std::map<std::string, wordclass::TMask> closed_;
};

}  // namespace keyloom::wordlist
