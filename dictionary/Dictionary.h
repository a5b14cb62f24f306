#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionaryFormat.h"
#include "base/Exception.h"
#include "dictionary/HeldRange.h"

namespace keyloom {

class TWordIndex;
class TPrefixIndex;

// A word found for a group, with what the file says of it: its commonness
// level (10 most common ... 95 rarest; 0 unknown), whether it is a proper
// name or abbreviation, how often it is used (ten times its Zipf value; 0
// unknown), its word classes and its flags (base/DictionaryFormat.h).
struct TFoundWord {
    std::string_view text;
    std::uint8_t level = 0;
    bool name = false;
    std::uint8_t frequency = 0;
    std::uint8_t classes = 0;
    std::uint8_t flags = 0;
};

// The word list of dict.dat.  Open reads only the header; the records are
// read into memory, once, by the first search that needs them.  Searches
// keep their position in a caller-held cursor, so they may interleave.
class TDictionary {
  public:
    static constexpr std::size_t kMaxRunningPast = 4;

    TDictionary();
    ~TDictionary();
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;

    void Open(const std::string& path);

    // Cursor: byte offset of the next record to examine.
    std::string FindFirst(std::int32_t& cursor, std::string_view group);
    std::string FindNext(std::int32_t& cursor, std::string_view group);

    // Every word of the group, in record order: what a FindFirst/FindNext
    // loop yields, but through an index built at load.
    std::vector<std::string_view> WordsOf(std::string_view group);
    // The same with each word's level; levels are unknown (0) unless the
    // file carries them.
    std::vector<TFoundWord> LeveledWordsOf(std::string_view group);
    // Words of letters only whose first letters spell the group and that
    // run on by 1 to maxExtra (at most kMaxRunningPast) more letters, in
    // record order.
    std::vector<TFoundWord> WordsRunningPast(std::string_view group, std::size_t maxExtra);
    bool HasLevels() const;
    // Frequencies, classes and flags beside the levels.
    bool HasRanks() const;

    const std::string& FileName() const { return fileName_; }
    // Never the same for two dictionaries of one process, unlike an
    // address: what tables derived from the words are kept by.
    std::uint64_t Serial() const { return serial_; }
    const std::string& HeaderText1() const { return headerText1_; }
    const std::string& HeaderText2() const { return headerText2_; }
    std::int32_t WordCount() const { return wordCount_; }
    std::int32_t RecordSize() const { return recordSize_; }
    bool IsLoaded() const { return index_ != nullptr; }
    // Bytes of the record area actually held in memory (the file may hold
    // fewer than the header states).
    std::size_t LoadedBytes() const { return wordsSize_; }
    // Whole records of those bytes, and what one of them says: its own
    // bytes up to the NUL (not the run-on word) and its ranks.
    std::size_t HeldRecords() const;
    TFoundWord RecordAt(std::size_t record) const;
    // Where in those bytes the file had data, in order; records wholly
    // outside are all NUL bytes.
    const std::vector<THeldRange>& DataRanges() const { return held_; }

    // Reads the records unless that has been done; the first search does it
    // too.  Once loaded, searches only read, so threads may share them.
    void LoadWords();

    // Begins building, on a thread of its own, the table of prefixes that
    // WordsRunningPast otherwise builds once a process has asked for many
    // such words: for a batch of suggestions, which will.  Loads the words
    // first, here.  False when the system gives no thread.
    bool StartBuildingPrefixTable();

  private:
    std::string_view Block() const { return {words_.get(), wordsSize_}; }
    std::string_view WordAt(std::int64_t offset) const;
    TFoundWord Found(std::size_t record, std::string_view word) const;
    // Calls take(record, word) for every word of the group, in record order.
    template <typename Take>
    void ForEachWordOf(std::string_view group, const Take& take);
    std::int64_t AreaEnd() const;
    void BuildPrefixTable();
    void AwaitPrefixTable();

    std::uint64_t serial_;
    std::string fileName_;
    std::string headerText1_;
    std::string headerText2_;
    std::int32_t wordCount_ = 0;
    std::int32_t recordSize_ = 0;
    format::TRankBytes rankBytes_ = format::TRankBytes::kNone;
    // From calloc: pages of zeros the file's holes leave are never touched.
    struct FreeBlock {
        void operator()(char* block) const;
    };
    std::unique_ptr<char[], FreeBlock> words_;
    std::size_t wordsSize_ = 0;
    std::vector<THeldRange> held_;
    std::unique_ptr<TWordIndex> index_;
    // Words that run on are looked up in index_ key by key, until so many
    // have been asked for that a table of prefixes pays.
    std::atomic<std::size_t> runningPastAsked_ = 0;
    std::once_flag prefixOnce_;
    std::unique_ptr<TPrefixIndex> prefixIndex_;
    std::atomic<bool> prefixBuilt_ = false;
    // The build begun ahead; its failure goes to the first search that
    // waits for the table.  Last: joined before what it reads goes.
    std::mutex prefixAheadMutex_;
    std::future<void> prefixAhead_;
};

// "Cannot open the file "<path>"."
std::string CannotOpenMessage(const std::string& path);

}  // namespace keyloom
