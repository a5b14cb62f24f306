#pragma once

// The word classes of a dictionary word, as one byte of bits: the open
// classes from WordNet, the closed ones from a short reviewed list
// (resources/words/closed-classes.txt).  dict.dat, keyloom-dict and the
// ranking share these values, so they never change meaning; a word may
// carry several (CALL: noun and verb; THAT: determiner, pronoun, conjunction).

#include <cstdint>
#include <optional>
#include <string_view>

namespace keyloom::wordclass {

using TMask = std::uint8_t;

inline constexpr TMask kNone = 0;
inline constexpr TMask kNoun = 1 << 0;
inline constexpr TMask kVerb = 1 << 1;
inline constexpr TMask kAdjective = 1 << 2;
inline constexpr TMask kAdverb = 1 << 3;
inline constexpr TMask kPronoun = 1 << 4;  // I, ME, YOU, WE, US, IT, THEY ...
// Words that stand before a noun and pick it out: articles, possessives,
// demonstratives, quantifiers and number words (A, THE, MY, THIS, EVERY, TWO).
// One bit for all of them because they make the same phrase with a noun.
inline constexpr TMask kDeterminer = 1 << 5;
// Words that join: prepositions and conjunctions (IN, TO, FOR, AND, OR).
inline constexpr TMask kConnective = 1 << 6;
inline constexpr TMask kAuxiliary = 1 << 7;  // BE, DO, HAVE, CAN, WILL ...

inline constexpr TMask kOpen = kNoun | kVerb | kAdjective | kAdverb;
inline constexpr TMask kClosed = kPronoun | kDeterminer | kConnective | kAuxiliary;
// Words a phrase needs something after: a determiner, connective or
// auxiliary last, or two of them together, make no phrase.
inline constexpr TMask kFunction = kDeterminer | kConnective | kAuxiliary;

// The bit of a class name of the closed-class list ("pronoun", "article",
// "determiner", "possessive", "number", "preposition", "conjunction",
// "auxiliary"); nothing for any other name.
constexpr std::optional<TMask> ClosedClassByName(std::string_view name) {
    if (name == "pronoun") {
        return kPronoun;
    }
    if (name == "article" || name == "determiner" || name == "possessive" || name == "number") {
        return kDeterminer;
    }
    if (name == "preposition" || name == "conjunction") {
        return kConnective;
    }
    if (name == "auxiliary") {
        return kAuxiliary;
    }
    return std::nullopt;
}

}  // namespace keyloom::wordclass
