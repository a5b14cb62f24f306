#include "Dictionary.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "DictionaryFormat.h"
#include "KeypadTable.h"
#include "PrefixIndex.h"
#include "WordIndex.h"

namespace keyloom {
namespace {

constexpr std::int64_t kMaxCursor = std::numeric_limits<std::int32_t>::max();

// Opens only regular files: a FIFO or a device would block or never end.
std::ifstream OpenForReading(const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        throw Exception(CannotOpenMessage(path));
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Exception(CannotOpenMessage(path));
    }
    return file;
}

bool HoldsZeroOrOne(std::string_view group) {
    return group.find_first_of("01") != std::string_view::npos;
}

bool Matches(std::string_view word, std::string_view group) {
    if (word.size() != group.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char digit = dictionary_keypad::DigitOf(word[i]);
        if (digit == 0 || digit != group[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string CannotOpenMessage(const std::string& path) {
    return "Cannot open the file \"" + path + "\".";
}

TDictionary::TDictionary() = default;
TDictionary::~TDictionary() = default;

void TDictionary::Open(const std::string& path) {
    if (!fileName_.empty()) {
        throw Exception("The dictionary is already loaded.");
    }
    std::string header(format::kHeaderSize, '\0');
    std::streamsize got = 0;
    {
        std::ifstream file = OpenForReading(path);
        file.read(header.data(), static_cast<std::streamsize>(header.size()));
        got = file.gcount();
    }
    // A header cut short would leave fields without bytes to come from.
    if (static_cast<std::size_t>(got) < format::kHeaderSize ||
        std::string_view(header).substr(0, format::kSignatureSize) != format::kSignature) {
        throw Exception("Error in the dictionary header.");
    }
    fileName_ = path;
    headerText1_ = format::ReadTextField(header.data() + format::kText1Offset);
    headerText2_ = format::ReadTextField(header.data() + format::kText2Offset);
    wordCount_ = format::ReadInt32LE(header.data() + format::kWordCountOffset);
    recordSize_ = format::ReadInt32LE(header.data() + format::kRecordSizeOffset);
}

// Negative numbers describe no records.  A product beyond the cursor's
// range ends where the cursor can reach.
std::int64_t TDictionary::AreaEnd() const {
    if (wordCount_ <= 0 || recordSize_ <= 0) {
        return 0;
    }
    return std::min(std::int64_t{wordCount_} * recordSize_, kMaxCursor);
}

void TDictionary::LoadWords() {
    if (IsLoaded()) {
        return;
    }
    std::ifstream file = OpenForReading(fileName_);
    // Never trust the header for the allocation: take what the file holds.
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(fileName_, error);
    const std::int64_t available = error || fileSize <= format::kHeaderSize
                                       ? 0
                                       : static_cast<std::int64_t>(std::min<std::uintmax_t>(
                                             fileSize - format::kHeaderSize, kMaxCursor));
    std::string block(static_cast<std::size_t>(std::min(AreaEnd(), available)), '\0');
    if (!block.empty()) {
        file.seekg(static_cast<std::streamoff>(format::kHeaderSize));
        file.read(block.data(), static_cast<std::streamsize>(block.size()));
        // The file may have shrunk since its size was taken: what was not
        // read is not part of the words.
        block.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    }
    auto index = std::make_unique<WordIndex>(block, recordSize_);
    words_ = std::move(block);
    index_ = std::move(index);
}

std::string_view TDictionary::WordAt(std::int64_t offset) const {
    const std::string_view block(words_);
    if (offset < 0 || static_cast<std::size_t>(offset) >= block.size()) {
        return {};
    }
    const auto start = static_cast<std::size_t>(offset);
    if (start % static_cast<std::size_t>(recordSize_) == 0) {
        return block.substr(start, index_->WordLength(start / recordSize_));
    }
    // A cursor off the record grid: only a careless caller passes one.
    const auto rest = block.substr(start);
    return rest.substr(0, rest.find('\0'));
}

std::string TDictionary::FindFirst(std::int32_t& cursor, std::string_view group) {
    cursor = 0;
    return FindNext(cursor, group);
}

std::string TDictionary::FindNext(std::int32_t& cursor, std::string_view group) {
    if (HoldsZeroOrOne(group)) {
        return {};
    }
    LoadWords();
    const std::int64_t end = AreaEnd();
    const auto held = static_cast<std::int64_t>(words_.size());
    std::int64_t at = std::max<std::int64_t>(cursor, 0);
    while (at < end) {
        if (at >= held) {
            // Records the file does not hold are empty words: never found.
            at = end;
            break;
        }
        const std::string_view word = WordAt(at);
        at = std::min(at + recordSize_, end);
        if (Matches(word, group)) {
            cursor = static_cast<std::int32_t>(at);
            return std::string(word);
        }
    }
    cursor = static_cast<std::int32_t>(std::max<std::int64_t>(at, cursor));
    return {};
}

std::vector<std::string_view> TDictionary::WordsOf(std::string_view group) {
    if (HoldsZeroOrOne(group)) {
        return {};
    }
    LoadWords();
    std::vector<std::string_view> words;
    if (group.empty() || group.find_first_not_of("23456789") != std::string_view::npos) {
        return words;
    }
    const std::string_view block(words_);
    for (const auto record : index_->Candidates(group)) {
        const std::size_t start = std::size_t{record} * static_cast<std::size_t>(recordSize_);
        const auto word = block.substr(start, index_->WordLength(record));
        if (Matches(word, group)) {
            words.push_back(word);
        }
    }
    return words;
}

bool TDictionary::HasLevels() const {
    return headerText1_ == format::kLevelsText;
}

TFoundWord TDictionary::Found(std::size_t record, std::string_view word) const {
    const std::size_t levelAt = record * static_cast<std::size_t>(recordSize_) + word.size() + 1;
    if (!HasLevels() || word.size() + 1 >= static_cast<std::size_t>(recordSize_) ||
        levelAt >= words_.size()) {
        return {word};
    }
    const auto byte = static_cast<std::uint8_t>(words_[levelAt]);
    const bool hasForms =
        word.size() + 2 < static_cast<std::size_t>(recordSize_) && levelAt + 1 < words_.size();
    return {word, static_cast<std::uint8_t>(byte & ~format::kNameBit),
            (byte & format::kNameBit) != 0,
            hasForms ? static_cast<std::uint8_t>(words_[levelAt + 1]) : std::uint8_t{0}};
}

std::vector<TFoundWord> TDictionary::LeveledWordsOf(std::string_view group) {
    std::vector<TFoundWord> found;
    for (const auto word : WordsOf(group)) {
        const auto record = static_cast<std::size_t>(word.data() - words_.data()) /
                            static_cast<std::size_t>(recordSize_);
        found.push_back(Found(record, word));
    }
    return found;
}

std::vector<TFoundWord> TDictionary::WordsRunningPast(std::string_view group,
                                                      std::size_t maxExtra) {
    std::vector<TFoundWord> found;
    if (group.empty() || group.find_first_not_of("23456789") != std::string_view::npos) {
        return found;
    }
    LoadWords();
    std::call_once(prefixOnce_,
                   [this] { prefixIndex_ = std::make_unique<PrefixIndex>(words_, recordSize_); });
    const std::string_view block(words_);
    maxExtra = std::min(maxExtra, PrefixIndex::kMaxExtra);
    for (const auto record : prefixIndex_->Candidates(group)) {
        const std::size_t start = std::size_t{record} * static_cast<std::size_t>(recordSize_);
        const auto word = block.substr(start, index_->WordLength(record));
        if (word.size() <= group.size() + maxExtra &&
            Matches(word.substr(0, group.size()), group)) {
            found.push_back(Found(record, word));
        }
    }
    return found;
}

}  // namespace keyloom
