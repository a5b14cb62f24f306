#include "WordList.h"

#include <algorithm>

namespace keyloom::wordlist {

std::string DictionaryWord(std::string_view line, std::size_t minLength) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::string word(line);
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c < 'A' || c > 'Z') {
            return {};
        }
    }
    return word.size() >= std::max<std::size_t>(minLength, 1) ? word : std::string{};
}

void CollectWords(std::istream& list, std::vector<std::string>& words, std::size_t minLength) {
    for (std::string line; std::getline(list, line);) {
        if (auto word = DictionaryWord(line, minLength); !word.empty()) {
            words.push_back(std::move(word));
        }
    }
}

void SortUnique(std::vector<std::string>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

}  // namespace keyloom::wordlist
