#pragma once

// The texts of the suggestion search and their order: a suffix (one way of
// writing the digits from some position to the end) and the keys that
// order texts mostly without reading them.  Internal to the engine.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace keyloom::detail {

// One way of writing the digits from some position to the end: its first
// group, then one of the kept ways from the end of that group on.  Texts
// are written out only for the final suggestions.
struct TSuffix {
    long cost = 0;
    // The first eight bytes of the text, the first the highest, a cut
    // between groups 1 and past the end 0: keys order as CompareText does,
    // as far as they differ.
    std::uint64_t key = 0;
    std::string_view group;
    const TSuffix* rest = nullptr;  // none after the last group
    std::uint32_t letters = 0;
    std::uint32_t dialled = 0;
    std::uint32_t groups = 0;
    bool unwelcome = false;  // holds a word nobody wants
    // The words' Zipf tenths as the counts see them (TieFrequency), summed:
    // of lines alike in all else, the one with commoner words comes first.
    std::uint16_t seen = 0;
};

// The first eight letters, the first the highest byte: keys order as the
// texts do, as far as they differ, and letters are never 0.
inline std::uint64_t TextKey(std::string_view text) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        key = key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    }
    return key;
}

// The key of a group (TextKey) followed by the rest (TSuffix::key).
// Words hold no byte below 2.
inline std::uint64_t JoinedKey(std::uint64_t groupKey, std::size_t size, const TSuffix& rest) {
    if (size >= 8 || rest.groups == 0) {
        return groupKey;
    }
    std::uint64_t key = groupKey | std::uint64_t{1} << (8 * (7 - size));
    if (size < 7) {
        key |= rest.key >> (8 * (size + 1));
    }
    return key;
}

// Compares the texts group by group.  Suffixes share their rests, so two
// texts that reach the same rest are equal from there on.  A group that is
// a prefix of the other sorts first: a dash or the end follows it, and both
// sort before any digit or letter.
inline int CompareText(const TSuffix& first, const TSuffix& second) {
    const TSuffix* a = &first;
    const TSuffix* b = &second;
    for (;;) {
        if (a == b) {
            return 0;
        }
        if (a == nullptr || b == nullptr) {
            return a == nullptr ? -1 : 1;
        }
        const std::size_t common = std::min(a->group.size(), b->group.size());
        if (const int c = a->group.substr(0, common).compare(b->group.substr(0, common)); c != 0) {
            return c < 0 ? -1 : 1;
        }
        if (a->group.size() != b->group.size()) {
            return a->group.size() < b->group.size() ? -1 : 1;
        }
        a = a->rest;
        b = b->rest;
    }
}

// The suffix's text, groups joined by '-'.
std::string Text(const TSuffix& s);

}  // namespace keyloom::detail
