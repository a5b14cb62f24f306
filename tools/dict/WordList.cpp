#include "WordList.h"

#include <algorithm>
#include <tuple>

#include "Offensive.h"

namespace keyloom::wordlist {
namespace {

bool NeedsFolding(std::string_view line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

void WordCollector::Add(std::string_view line, WordSource source) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.empty()) {
        return;
    }
    ++counts_.read;
    auto word = folder_.Fold(line, encoding_);
    if (word.empty()) {
        ++counts_.dropped;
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
    const auto [at, added] = sources_.try_emplace(std::move(word), source);
    if (!added) {
        ++counts_.duplicates;
        auto& kept = at->second;
        if (std::tie(source.level, source.name) < std::tie(kept.level, kept.name)) {
            kept = source;
        }
    }
}

void WordCollector::AddList(std::istream& list, WordSource source) {
    for (std::string line; std::getline(list, line);) {
        Add(line, source);
    }
}

std::vector<format::LeveledWord> WordCollector::Words() const {
    std::vector<format::LeveledWord> words;
    words.reserve(sources_.size());
    for (const auto& [word, source] : sources_) {
        words.push_back({word, source.level, source.name});
    }
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.word < b.word; });
    return words;
}

}  // namespace keyloom::wordlist
