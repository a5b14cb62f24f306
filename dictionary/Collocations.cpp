#include "dictionary/Collocations.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include "base/KeypadTable.h"
#include "base/StartAhead.h"

namespace keyloom {

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// FNV-1a over the pair as the file writes it, "FIRST SECOND".
std::uint64_t Hash(std::string_view first, std::string_view second) {
    std::uint64_t hash = kFnvBasis;
    auto add = [&](char c) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    };
    for (const char c : first) {
        add(Upper(c));
    }
    add(' ');
    for (const char c : second) {
        add(Upper(c));
    }
    return hash;
}

// FNV-1a over one word.
std::uint64_t WordHash(std::string_view word) {
    std::uint64_t hash = kFnvBasis;
    for (const char c : word) {
        hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    }
    return hash;
}

// The word at start in text, up to a space or the end of its line.
std::string_view WordAt(std::string_view text, std::size_t start) {
    const auto end = text.find_first_of(" \n", start);
    return text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
}

// Files the offset under the word's hash unless the word is there already.
void FileWord(std::vector<std::uint32_t>& slots, std::string_view text, std::string_view word) {
    const auto mask = slots.size() - 1;
    for (auto slot = WordHash(word) & mask;; slot = (slot + 1) & mask) {
        if (slots[slot] == 0) {
            slots[slot] = static_cast<std::uint32_t>(word.data() - text.data()) + 1;
            return;
        }
        if (WordAt(text, slots[slot] - 1) == word) {
            return;
        }
    }
}

std::uint32_t FindWord(const std::vector<std::uint32_t>& slots, std::string_view text,
                       std::string_view word) {
    if (slots.empty()) {
        return 0;
    }
    const auto mask = slots.size() - 1;
    for (auto slot = WordHash(word) & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        if (WordAt(text, slots[slot] - 1) == word) {
            return slots[slot];
        }
    }
    return 0;
}

bool SameText(std::string_view stored, std::string_view word) {
    if (stored.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (stored[i] != Upper(word[i])) {
            return false;
        }
    }
    return true;
}

// A number of a word line up to its next space; nothing unless it is
// 0 ... limit.
std::optional<std::uint8_t> NumberAt(std::string_view& rest, unsigned limit) {
    const auto end = std::min(rest.find(' '), rest.size());
    unsigned value = 0;
    const auto [at, error] = std::from_chars(rest.data(), rest.data() + end, value);
    if (end == 0 || error != std::errc{} || at != rest.data() + end || value > limit) {
        return std::nullopt;
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return static_cast<std::uint8_t>(value);
}

// "+WORD LEVEL NAME FREQUENCY CLASSES FLAGS", without its "+"; nothing when
// malformed.
std::optional<TFoundWord> ParseWordLine(std::string_view line) {
    const auto space = line.find(' ');
    if (space == 0 || space == std::string_view::npos ||
        !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(space),
                     [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return std::nullopt;
    }
    TFoundWord word;
    word.text = line.substr(0, space);
    auto rest = line.substr(space + 1);
    const auto level = NumberAt(rest, 255);
    const auto name = NumberAt(rest, 1);
    const auto frequency = NumberAt(rest, 255);
    const auto classes = NumberAt(rest, 255);
    const auto flags = NumberAt(rest, 255);
    if (!flags || !rest.empty() || line.back() == ' ') {
        return std::nullopt;
    }
    word.level = *level;
    word.name = *name != 0;
    word.frequency = *frequency;
    word.classes = *classes;
    word.flags = *flags;
    return word;
}

}  // namespace

TCollocations::TCollocations(std::string path) : path_(std::move(path)) {}

TCollocations::~TCollocations() = default;

void TCollocations::Load() {
    std::unique_lock lock(mutex_);
    if (ahead_.valid()) {
        // The load begun ahead takes the lock to fill the tables.
        auto ahead = std::exchange(ahead_, {});
        lock.unlock();
        ahead.get();
        lock.lock();
    }
    LoadLocked();
}

bool TCollocations::StartLoading() {
    const std::lock_guard lock(mutex_);
    if (ahead_.valid() || loaded_.load(std::memory_order_relaxed)) {
        return true;
    }
    return StartAhead(ahead_, [this] {
        const std::lock_guard loading(mutex_);
        LoadLocked();
    });
}

void TCollocations::LoadLocked() {
    if (loaded_.load(std::memory_order_relaxed)) {
        return;
    }
    std::ifstream file(path_, std::ios::binary | std::ios::ate);
    const auto bytes = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (bytes >= 0) {
        text_.resize(static_cast<std::size_t>(bytes));
        file.seekg(0);
        file.read(text_.data(), bytes);
    }
    if (bytes < 0 || !file) {
        text_.clear();
        throw FileError("Cannot read the phrase file \"" + path_ + "\".",
                        std::strerror(errno != 0 ? errno : EIO));
    }
    const auto damaged = [&] {
        return Exception("The phrase file \"" + path_ + "\" is not one of Keyloom's.");
    };
    if (text_.starts_with(kOldCollocationFileHeader)) {
        text_.clear();
        throw Exception("The phrase file \"" + path_ +
                        "\" is of an older Keyloom, without the suggestion-only words; make it "
                        "again with keyloom-dict phrases.");
    }
    if (!text_.starts_with(kCollocationFileHeader)) {
        text_.clear();
        throw damaged();
    }
    std::vector<TFoundWord> words;
    // One pass over each line checks it, hashes it as Hash does and files
    // where it starts; no other copy of the pairs is made.
    const auto lines = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1;
    std::size_t size = 16;
    while (size < 2 * lines) {
        size *= 2;
    }
    std::vector<std::uint32_t> slots(size, 0);
    std::vector<std::uint32_t> firstSlots(size, 0);
    std::vector<std::uint32_t> secondSlots(size, 0);
    std::string_view previous;
    std::size_t count = 0;
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    for (const char* p = begin; p < end;) {
        const char* const start = p;
        if (*p == '#' || *p == '+') {
            p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            p = p == nullptr ? end : p + 1;
            if (*start == '+') {
                const auto word = ParseWordLine(
                    {start + 1, static_cast<std::size_t>(p - start - 1 - (p[-1] == '\n'))});
                if (!word) {
                    text_.clear();
                    throw damaged();
                }
                words.push_back(*word);
            }
            continue;
        }
        std::uint64_t hash = kFnvBasis;
        std::size_t spaces = 0;
        bool letters = true;
        for (; p < end && *p != '\n'; ++p) {
            const char c = *p;
            spaces += c == ' ';
            letters &= (c >= 'A' && c <= 'Z') || c == ' ';
            hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
        }
        const std::string_view line(start, static_cast<std::size_t>(p - start));
        p += p < end;
        if (line.empty()) {
            continue;
        }
        if (!letters || spaces != 1 || line.front() == ' ' || line.back() == ' ' ||
            text_.size() >= UINT32_MAX) {
            text_.clear();
            throw damaged();
        }
        // Sorted lines keep a first word's pairs together for SecondsOf.
        if (line <= previous) {
            text_.clear();
            throw damaged();
        }
        const auto space = line.find(' ');
        const auto first = line.substr(0, space);
        if (previous.substr(0, previous.find(' ')) != first) {
            FileWord(firstSlots, text_, first);
        }
        FileWord(secondSlots, text_, line.substr(space + 1));
        previous = line;
        auto slot = hash & (size - 1);
        while (slots[slot] != 0) {
            slot = (slot + 1) & (size - 1);
        }
        slots[slot] = static_cast<std::uint32_t>(start - begin) + 1;
        ++count;
    }
    count_ = count;
    slots_ = std::move(slots);
    firstSlots_ = std::move(firstSlots);
    secondSlots_ = std::move(secondSlots);
    byKeys_.clear();
    for (std::size_t i = 0; i < words.size(); ++i) {
        byKeys_.emplace_back(LettersToDigits(words[i].text), static_cast<std::uint32_t>(i));
    }
    std::sort(byKeys_.begin(), byKeys_.end());
    words_ = std::move(words);
    loaded_.store(true, std::memory_order_release);
}

std::size_t TCollocations::Find(std::string_view first, std::string_view second) const {
    const auto mask = slots_.size() - 1;
    const auto length = first.size() + 1 + second.size();
    for (auto slot = Hash(first, second) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const auto start = slots_[slot] - 1;
        if (text_.size() - start < length) {
            continue;
        }
        const auto pair = std::string_view(text_).substr(start, length);
        const bool ends = start + length == text_.size() || text_[start + length] == '\n';
        if (ends && SameText(pair.substr(0, first.size()), first) && pair[first.size()] == ' ' &&
            SameText(pair.substr(first.size() + 1), second)) {
            return slots_[slot];
        }
    }
    return 0;
}

bool TCollocations::IsCollocation(std::string_view first, std::string_view second) {
    if (!loaded_.load(std::memory_order_acquire)) {
        Load();
    }
    return Find(first, second) != 0;
}

std::vector<std::string_view> TCollocations::SecondsOf(std::string_view first) {
    if (!loaded_.load(std::memory_order_acquire)) {
        Load();
    }
    std::vector<std::string_view> seconds;
    const std::string_view text(text_);
    const auto at = FindWord(firstSlots_, text, first);
    for (std::size_t start = at == 0 ? text.size() : at - 1; start < text.size();) {
        const auto end = std::min(text.find('\n', start), text.size());
        const auto line = text.substr(start, end - start);
        if (line.size() <= first.size() || !line.starts_with(first) || line[first.size()] != ' ') {
            break;
        }
        seconds.push_back(line.substr(first.size() + 1));
        start = end + 1;
    }
    return seconds;
}

bool TCollocations::IsSecondWord(std::string_view word) {
    if (!loaded_.load(std::memory_order_acquire)) {
        Load();
    }
    return FindWord(secondSlots_, text_, word) != 0;
}

std::size_t TCollocations::Count() {
    Load();
    return count_;
}

std::vector<TFoundWord> TCollocations::WordsOf(std::string_view digits) {
    return WordsExtending(digits, 0, 0);
}

std::vector<TFoundWord> TCollocations::WordsRunningPast(std::string_view digits,
                                                        std::size_t maxExtra) {
    return WordsExtending(digits, 1, maxExtra);
}

std::vector<TFoundWord> TCollocations::WordsExtending(std::string_view digits, std::size_t least,
                                                      std::size_t most) {
    if (!loaded_.load(std::memory_order_acquire)) {
        Load();
    }
    // Keys that start with the digits follow them in sorted order.
    std::vector<TFoundWord> found;
    auto at =
        std::lower_bound(byKeys_.begin(), byKeys_.end(), digits,
                         [](const auto& entry, std::string_view d) { return entry.first < d; });
    for (; at != byKeys_.end() && at->first.starts_with(digits); ++at) {
        const auto extra = at->first.size() - digits.size();
        if (extra >= least && extra <= most) {
            found.push_back(words_[at->second]);
        }
    }
    return found;
}

const std::vector<TFoundWord>& TCollocations::SuggestionWords() {
    if (!loaded_.load(std::memory_order_acquire)) {
        Load();
    }
    return words_;
}

}  // namespace keyloom
