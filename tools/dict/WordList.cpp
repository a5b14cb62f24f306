#include "tools/dict/WordList.h"

#include <algorithm>

#include "tools/dict/Offensive.h"

namespace keyloom::wordlist {
namespace {

bool NeedsFolding(std::string_view line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

void TWordCollector::Add(std::string_view line, std::uint8_t level, bool names) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.empty()) {
        return;
    }
    ++counts_.read;
    // A line of more than four bytes a letter is not folded at all.
    if (line.size() > 4 * kMaxWordLength) {
        ++counts_.tooLong;
        return;
    }
    auto word = folder_.Fold(line, encoding_);
    if (word.empty()) {
        ++counts_.dropped;
        return;
    }
    if (word.size() > kMaxWordLength) {
        ++counts_.tooLong;
        return;
    }
    if (word.size() < minLength_) {
        ++counts_.tooShort;
        return;
    }
    if (!keepOffensive_ && IsOffensive(word)) {
        ++counts_.offensive;
        return;
    }
    counts_.folded += NeedsFolding(line);
    const auto [at, added] = levels_.try_emplace(std::move(word), Entry{level, names});
    if (!added) {
        ++counts_.duplicates;
        // The commonest level wins; a word that any list holds as an
        // everyday word is no name.
        auto& entry = at->second;
        entry.level = std::min(entry.level, level);
        entry.name = entry.name && names;
    }
}

void TWordCollector::AddList(std::istream& list, std::uint8_t level, bool names) {
    for (std::string line; std::getline(list, line);) {
        Add(line, level, names);
    }
}

std::vector<format::TLeveledWord> TWordCollector::Words() const {
    std::vector<format::TLeveledWord> words;
    words.reserve(levels_.size());
    for (const auto& [word, entry] : levels_) {
        words.push_back({word, entry.level, entry.name});
    }
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.word < b.word; });
    return words;
}

}  // namespace keyloom::wordlist
