#include "Inflections.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace keyloom::wordlist {
namespace {

bool IsVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// The spellings one kind of form may take.
using Spellings = std::vector<std::string>;

std::array<Spellings, 3> FormsOf(const std::string& word) {
    const auto n = word.size();
    const char last = word.back();
    const std::string stem = word.substr(0, n - 1);  // without its last letter
    const bool consonantY = n >= 2 && last == 'Y' && !IsVowel(word[n - 2]);
    const bool finalE = last == 'E';
    // STOP -> STOPPED, STOPPING; not for W, X, Y or after two vowels.
    const bool doubles = n >= 2 && !IsVowel(last) && last != 'W' && last != 'X' && last != 'Y' &&
                         IsVowel(word[n - 2]) && (n < 3 || !IsVowel(word[n - 3]));
    Spellings plural{word + "S", word + "ES"};
    Spellings past{word + "ED"};
    Spellings gerund{word + "ING"};
    if (consonantY) {
        plural.push_back(stem + "IES");
        past.push_back(stem + "IED");
    }
    if (finalE) {
        past.push_back(word + "D");
        gerund.push_back(stem + "ING");
        if (n >= 2 && word[n - 2] == 'I') {
            gerund.push_back(word.substr(0, n - 2) + "YING");  // DIE -> DYING
        }
    }
    if (doubles) {
        past.push_back(word + last + "ED");
        gerund.push_back(word + last + "ING");
    }
    return {plural, past, gerund};
}

}  // namespace

void CountCommonForms(std::vector<format::LeveledWord>& words) {
    const auto levelOf = [&words](const std::string& form) -> int {
        const auto found = std::lower_bound(
            words.begin(), words.end(), form,
            [](const format::LeveledWord& w, const std::string& f) { return w.word < f; });
        return found != words.end() && found->word == form ? found->level : -1;
    };
    for (auto& word : words) {
        if (word.word.empty() || word.level == format::kUnknownLevel) {
            continue;
        }
        std::uint8_t forms = 0;
        for (const auto& spellings : FormsOf(word.word)) {
            forms += std::any_of(spellings.begin(), spellings.end(), [&](const std::string& f) {
                const int level = levelOf(f);
                return level != -1 && level <= word.level;
            });
        }
        word.forms = forms;
    }
}

}  // namespace keyloom::wordlist
