#pragma once

// What a person reads as filler in a suggestion's groups, beside the
// letter count IsMemorable checks: a short word or a short abbreviation
// stuck to digits, a name between digits, a word nobody says any more.

#include <string_view>

#include "dictionary/Dictionary.h"

namespace keyloom {

// Whether the groups of text (joined by '-', the spelled part only), the
// last past letters of which run past the number, read as filler:
// - a word of one or two letters beside a digit group, or past the first
//   group when it is not a phrase opener (A, MY, GO, ...);
// - a short first word followed by another short word, or by a word with
//   digits after it (I-LIP-082, XL-WRIT-9);
// - a short word beside a name or abbreviation of up to three letters
//   (I-VFW-PIG, SBA-I-YEW);
// - a name or abbreviation of up to three letters beside digits (9-TED-SEA,
//   FM-05-KFC), or any name between two digit groups;
// - an archaic word (THY, THEE, THOU, ...) or one nobody wants;
// - digits between two words or first before two, but for a lone 2 or 4
//   read as TO or FOR (BAG-071-EVEN, 55-HEY-SHOW, not KEY-2-YOU);
// - a last word with at least half its letters past the number
//   (FLY-OPEN), more than one past after digits (205-FLYOVER), or one
//   rarer than Zipf 3.0 (347-WREST).
bool ReadsAsFiller(TDictionary& dictionary, std::string_view text, std::size_t past);

}  // namespace keyloom
