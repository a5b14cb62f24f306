#include "tools/dict/Offensive.h"

#include <algorithm>

namespace keyloom::wordlist {

bool IsOffensive(std::string_view word) {
    const auto words = OffensiveWords();
    return std::binary_search(words.begin(), words.end(), word);
}

}  // namespace keyloom::wordlist
