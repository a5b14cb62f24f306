#include "dictionary/Dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "base/DictionaryFormat.h"
#include "base/FileIo.h"
#include "base/KeySignature.h"
#include "base/KeypadTable.h"
#include "base/StartAhead.h"
#include "dictionary/PrefixIndex.h"
#include "dictionary/WordIndex.h"

namespace keyloom {
namespace {

constexpr std::int64_t kMaxCursor = std::numeric_limits<std::int32_t>::max();

// A file opened for reading, closed with this object.
class ReadOnlyFile {
  public:
    // Opens only regular files: a FIFO or a device would block or never end.
    explicit ReadOnlyFile(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) {
            throw FileError(CannotOpenMessage(path), std::strerror(errno));
        }
        struct stat status {};
        const bool known = ::fstat(fd_, &status) == 0;
        if (!known || !S_ISREG(status.st_mode)) {
            const int error = !known ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
            ::close(fd_);
            throw FileError(CannotOpenMessage(path),
                            error != 0 ? std::strerror(error) : "Not a regular file");
        }
        size_ = static_cast<std::uint64_t>(status.st_size);
    }
    ~ReadOnlyFile() { ::close(fd_); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    std::uint64_t Size() const { return size_; }

    // The stretches of [offset, offset + size) that hold data rather than
    // holes, relative to offset; all of it where the system cannot tell.
    std::vector<THeldRange> DataRanges(std::uint64_t offset, std::size_t size) const {
        std::vector<THeldRange> ranges;
        const std::uint64_t end = offset + size;
        for (std::uint64_t at = offset; at < end;) {
            const off_t data = ::lseek(fd_, static_cast<off_t>(at), SEEK_DATA);
            if (data < 0) {
                if (errno == ENXIO) {
                    break;  // only a hole up to the end
                }
                return {{0, size}};
            }
            if (static_cast<std::uint64_t>(data) >= end) {
                break;
            }
            off_t hole = ::lseek(fd_, data, SEEK_HOLE);
            if (hole < 0) {
                return {{0, size}};
            }
            const auto stop = std::min<std::uint64_t>(static_cast<std::uint64_t>(hole), end);
            ranges.push_back({static_cast<std::size_t>(data - static_cast<off_t>(offset)),
                              static_cast<std::size_t>(stop - offset)});
            at = stop;
        }
        return ranges;
    }

    // Reads up to size bytes from offset; returns how many it got.
    std::size_t ReadAt(char* into, std::size_t size, std::uint64_t offset) const {
        try {
            return ReadFullyAt(fd_, into, size, offset);
        } catch (const IoError& e) {
            return e.Done();  // a failure: what was read is all there is
        }
    }

  private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

bool HoldsZeroOrOne(std::string_view group) {
    return std::any_of(group.begin(), group.end(), [](char c) { return c == '0' || c == '1'; });
}

bool KeysOnly(std::string_view group) {
    return std::all_of(group.begin(), group.end(), [](char c) { return c >= '2' && c <= '9'; });
}

bool Matches(std::string_view word, std::string_view group) {
    if (word.size() != group.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char digit = KeyOf(word[i]);
        if (digit == 0 || digit != group[i]) {
            return false;
        }
    }
    return true;
}

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> made = 0;
    return ++made;
}

}  // namespace

std::string CannotOpenMessage(const std::string& path) {
    return "Cannot open the file \"" + path + "\".";
}

TDictionary::TDictionary() : serial_(NextSerial()) {}
TDictionary::~TDictionary() = default;

void TDictionary::Open(const std::string& path) {
    if (!fileName_.empty()) {
        throw Exception("The dictionary is already loaded.");
    }
    std::string header(format::kHeaderSize, '\0');
    const std::size_t got = ReadOnlyFile(path).ReadAt(header.data(), header.size(), 0);
    // A header cut short would leave fields without bytes to come from.
    if (got < format::kHeaderSize ||
        std::string_view(header).substr(0, format::kSignatureSize) != format::kSignature) {
        throw Exception("Error in the dictionary header.");
    }
    fileName_ = path;
    headerText1_ = format::ReadTextField(header.data() + format::kText1Offset);
    headerText2_ = format::ReadTextField(header.data() + format::kText2Offset);
    rankBytes_ = format::RankBytesOf(headerText1_);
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
    const ReadOnlyFile file(fileName_);
    // Never trust the header for the allocation: take what the file holds.
    const std::uint64_t available =
        file.Size() <= format::kHeaderSize
            ? 0
            : std::min<std::uint64_t>(file.Size() - format::kHeaderSize, kMaxCursor);
    const auto wanted = static_cast<std::size_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(AreaEnd()), available));
    std::unique_ptr<char[], FreeBlock> block(
        static_cast<char*>(std::calloc(wanted ? wanted : 1, 1)));
    if (!block) {
        throw std::bad_alloc();
    }
    // Only the file's data is read and indexed; its holes stay the zeros
    // calloc gave, so a sparse file claiming 2 GiB costs what it holds.
    std::vector<THeldRange> held = file.DataRanges(format::kHeaderSize, wanted);
    std::size_t got = wanted;
    for (std::size_t r = 0; r < held.size(); ++r) {
        auto& range = held[r];
        const std::size_t size = range.second - range.first;
        const std::size_t read =
            file.ReadAt(block.get() + range.first, size, format::kHeaderSize + range.first);
        if (read < size) {
            // The file has shrunk since its size was taken: what was not
            // read is not part of the words.
            range.second = range.first + read;
            got = range.second;
            held.resize(r + 1);
            break;
        }
    }
    auto index =
        std::make_unique<TWordIndex>(std::string_view(block.get(), got), recordSize_, held);
    words_ = std::move(block);
    wordsSize_ = got;
    held_ = std::move(held);
    index_ = std::move(index);
}

void TDictionary::FreeBlock::operator()(char* block) const {
    std::free(block);
}

// The bytes from the offset up to the first NUL, or to the end of the
// block for a last record without one.
std::string_view TDictionary::WordAt(std::int64_t offset) const {
    return offset < 0 ? std::string_view()
                      : format::WordAt(Block(), static_cast<std::size_t>(offset));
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
    const auto held = static_cast<std::int64_t>(wordsSize_);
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

template <typename Take>
void TDictionary::ForEachWordOf(std::string_view group, const Take& take) {
    if (HoldsZeroOrOne(group)) {
        return;
    }
    LoadWords();
    if (group.empty() || !KeysOnly(group)) {
        return;
    }
    // A record holds the group's word when its first bytes spell the group
    // and the word ends right after them, at a NUL or at the end.
    const std::string_view block = Block();
    const auto step = static_cast<std::size_t>(recordSize_);
    index_->ForEachCandidate(group, [&](std::uint32_t record) {
        const std::size_t start = std::size_t{record} * step;
        if (block.size() - start < group.size()) {
            return;
        }
        const auto word = block.substr(start, group.size());
        if ((start + group.size() == block.size() || block[start + group.size()] == '\0') &&
            Matches(word, group)) {
            take(std::size_t{record}, word);
        }
    });
}

std::vector<std::string_view> TDictionary::WordsOf(std::string_view group) {
    std::vector<std::string_view> words;
    ForEachWordOf(group, [&](std::size_t, std::string_view word) { words.push_back(word); });
    return words;
}

bool TDictionary::HasLevels() const {
    return rankBytes_ != format::TRankBytes::kNone;
}

bool TDictionary::HasRanks() const {
    return rankBytes_ == format::TRankBytes::kAll;
}

// The bytes after the word's NUL, as far as its record and the block hold
// them; an older file has the level alone.
TFoundWord TDictionary::Found(std::size_t record, std::string_view word) const {
    const auto size = static_cast<std::size_t>(recordSize_);
    const auto ranks = format::RanksOf(Block().substr(record * size, size), rankBytes_);
    return {word, ranks.level, ranks.name, ranks.frequency, ranks.classes, ranks.flags};
}

std::size_t TDictionary::HeldRecords() const {
    return recordSize_ > 0 ? wordsSize_ / static_cast<std::size_t>(recordSize_) : 0;
}

TFoundWord TDictionary::RecordAt(std::size_t record) const {
    const auto size = static_cast<std::size_t>(recordSize_);
    return Found(record, format::OwnWordOf(Block().substr(record * size, size)).text);
}

std::vector<TFoundWord> TDictionary::LeveledWordsOf(std::string_view group) {
    std::vector<TFoundWord> found;
    ForEachWordOf(group, [&](std::size_t record, std::string_view word) {
        found.push_back(Found(record, word));
    });
    return found;
}

void TDictionary::BuildPrefixTable() {
    std::call_once(prefixOnce_, [this] {
        prefixIndex_ = std::make_unique<TPrefixIndex>(Block(), recordSize_);
        prefixBuilt_.store(true, std::memory_order_release);
    });
}

// A build begun ahead is waited for by whoever comes first, who hears of
// its failure; the others wait in call_once, which builds again after one.
void TDictionary::AwaitPrefixTable() {
    if (prefixBuilt_.load(std::memory_order_acquire)) {
        return;
    }
    std::future<void> ahead;
    {
        const std::lock_guard lock(prefixAheadMutex_);
        ahead = std::exchange(prefixAhead_, {});
    }
    if (ahead.valid()) {
        ahead.get();
    }
    BuildPrefixTable();
}

bool TDictionary::StartBuildingPrefixTable() {
    LoadWords();
    const std::lock_guard lock(prefixAheadMutex_);
    if (prefixAhead_.valid() || prefixBuilt_.load(std::memory_order_acquire)) {
        return true;
    }
    return StartAhead(prefixAhead_, [this] { BuildPrefixTable(); });
}

// Lookups of words that run on, in one process, before a table of
// prefixes is built for the rest: about where the lookups (some 0.3 ms a
// group) have cost what the table does (some 7 ms); one suggestion of up
// to 30 digits asks for fewer.
constexpr std::size_t kLookupsBeforeTable = 32;

// The words of each length from the group's plus one to the group's plus
// maxExtra: looked up in the hashed index by every choice of the keys that
// follow the group's (nothing to build, about 5,000 lookups), or, once a
// process has asked for many, in a table of prefixes built then.
std::vector<TFoundWord> TDictionary::WordsRunningPast(std::string_view group,
                                                      std::size_t maxExtra) {
    std::vector<TFoundWord> found;
    if (group.empty() || !KeysOnly(group)) {
        return found;
    }
    LoadWords();
    maxExtra = std::min(maxExtra, kMaxRunningPast);
    const std::string_view block = Block();
    const auto step = static_cast<std::size_t>(recordSize_);
    if (prefixBuilt_.load(std::memory_order_acquire) ||
        runningPastAsked_++ >= kLookupsBeforeTable) {
        AwaitPrefixTable();
        for (const auto record : prefixIndex_->Candidates(group)) {
            const auto word = WordAt(static_cast<std::int64_t>(std::size_t{record} * step));
            if (word.size() <= group.size() + maxExtra &&
                Matches(word.substr(0, group.size()), group)) {
                found.push_back(Found(record, word));
            }
        }
        return found;
    }
    // Level by level, the signatures of the group followed by every choice
    // of extra keys, the i-th spelling i in base 8 over the keys 2 to 9.  A
    // record holds the word when its first bytes spell those digits and the
    // word ends right after them.
    std::vector<std::uint64_t> level{KeySignature(group)};
    std::vector<std::uint64_t> longer;
    std::string digits;
    for (std::size_t extra = 1; extra <= maxExtra; ++extra) {
        longer.resize(level.size() * 8);
        for (std::size_t i = 0; i < level.size(); ++i) {
            for (std::size_t key = 0; key < 8; ++key) {
                longer[i * 8 + key] = AppendKey(level[i], static_cast<char>('2' + key));
            }
        }
        level.swap(longer);
        const std::size_t length = group.size() + extra;
        index_->ForEachCandidateOfMany(level, length, [&](std::size_t i, std::uint32_t record) {
            const std::size_t start = std::size_t{record} * step;
            const std::size_t end = start + length;
            if (end > block.size() || (end != block.size() && block[end] != '\0')) {
                return;
            }
            digits.assign(group);
            digits.resize(length);
            for (std::size_t at = length, rest = i; at-- > group.size(); rest /= 8) {
                digits[at] = static_cast<char>('2' + rest % 8);
            }
            if (Matches(block.substr(start, length), digits)) {
                found.push_back(Found(record, block.substr(start, length)));
            }
        });
    }
    // In record order, as the table and every other search give words.
    std::sort(found.begin(), found.end(), [](const TFoundWord& a, const TFoundWord& b) {
        return a.text.data() < b.text.data();
    });
    return found;
}

}  // namespace keyloom
