#pragma once

// The word classes of dictionary words for dict.dat: noun, verb, adjective
// and adverb from WordNet, inflected forms included (CALLS: verb and noun,
// through morphy), and the closed classes of the reviewed list
// resources/words/closed-classes.txt, compiled in.
//
// WordNet also files rare senses of function words (A and I as nouns, IN
// as an adjective), so a word with a closed class is best read by that class
// first.
//
// A word is of an open class by its use, not by any sense WordNet files:
// where the tagged corpus (cntlist.rev) has seen the word often enough, a
// class whose senses hold only a sliver of its tagged uses is left out
// (GOOD is an adjective, not a noun; CALL a verb).

#include <array>
#include <cstdint>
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

  private:
    // The lemma of pos the word is a form of, itself first; empty for none.
    std::string LemmaOf(std::string_view word, wordnet::TPartOfSpeech pos) const;

    std::array<std::unordered_set<std::string>, 4> lemmas_;
    // Tagged uses of each lemma's senses, by part of speech.
    std::unordered_map<std::string, std::array<std::uint32_t, 4>> tagged_;
    std::array<std::unordered_map<std::string, std::vector<std::string>>, 4> exceptions_;
    std::map<std::string, wordclass::TMask> closed_;
};

}  // namespace keyloom::wordlist
