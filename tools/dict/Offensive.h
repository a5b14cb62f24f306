#pragma once

// The reviewed list of offensive words, compiled in from
// resources/words/offensive.txt.

#include <span>
#include <string_view>

namespace keyloom::wordlist {

// Sorted, each once, in A..Z.
std::span<const std::string_view> OffensiveWords();

// Whether the folded word is one of them as a whole.
bool IsOffensive(std::string_view word);

}  // namespace keyloom::wordlist
