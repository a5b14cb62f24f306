#pragma once

// WordNet's two-word collocations (HOT TUB, RED CROSS, PET FOOD): pairs of
// words that make one unit, read from the file keyloom-dict phrases writes
// beside dict.dat.  That file is text: a header line starting with
// kCollocationFileHeader, then one pair a line as "FIRST SECOND" in the
// letters A-Z, sorted.  Beside the pairs it holds the suggestion-only
// words, those dict.dat lacks so that Convert never lists them (DONT,
// GEICO): one a line as "+WORD LEVEL NAME FREQUENCY CLASSES FLAGS", the
// numbers as dict.dat's records keep them (NAME 0 or 1).  Lines starting
// with "#" are comments.
//
// The file is read, once, by the first question (or ahead, StartLoading),
// into a hashed set; then IsCollocation is a hash and a comparison, and
// threads may share it.

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Exception.h"
#include "dictionary/Dictionary.h"

namespace keyloom {

// The collocation file's name beside dict.dat.
inline constexpr const char* kCollocationFileName = "phrases.dat";

// The first line of a collocation file.  Files before the suggestion-only
// words began with kOldCollocationFileHeader, which readers of those files
// check, so they refuse this one rather than miss its words.
inline constexpr std::string_view kCollocationFileHeader = "# Keyloom phrases 2";
inline constexpr std::string_view kOldCollocationFileHeader = "# Keyloom collocations";

class TCollocations {
  public:
    // Reads nothing yet.
    explicit TCollocations(std::string path);
    ~TCollocations();
    TCollocations(const TCollocations&) = delete;
    TCollocations& operator=(const TCollocations&) = delete;

    // Whether the two words, in any case, are one of the file's pairs.  The
    // first call reads the file and raises FileError when it cannot, or
    // Exception when it is not a collocation file.
    bool IsCollocation(std::string_view first, std::string_view second);

    // The second words of the pairs that start with first (upper case), in
    // the file's order; reads the file like IsCollocation.
    std::vector<std::string_view> SecondsOf(std::string_view first);

    // Whether the word (upper case) is the second word of some pair.
    bool IsSecondWord(std::string_view word);

    // The number of pairs; reads the file like IsCollocation.
    std::size_t Count();

    // The suggestion-only words whose keys are the digits, by their keys;
    // reads the file like IsCollocation.
    std::vector<TFoundWord> WordsOf(std::string_view digits);
    // Those whose first letters spell the digits and that run on by 1 to
    // maxExtra more letters.
    std::vector<TFoundWord> WordsRunningPast(std::string_view digits, std::size_t maxExtra);
    // Every suggestion-only word, in the file's order.
    const std::vector<TFoundWord>& SuggestionWords();

    void Load();
    // Begins Load on a thread of its own; the first question waits for it
    // and throws its failure.  False when the system gives no thread.
    bool StartLoading();
    const std::string& FileName() const { return path_; }

  private:
    void LoadLocked();
    std::size_t Find(std::string_view first, std::string_view second) const;
    // Words whose keys are the digits and least ... most more.
    std::vector<TFoundWord> WordsExtending(std::string_view digits, std::size_t least,
                                           std::size_t most);

    std::string path_;
    std::mutex mutex_;
    std::atomic<bool> loaded_ = false;
    std::string text_;
    std::size_t count_ = 0;
    std::vector<std::uint32_t> slots_;  // where a pair's line starts in text_, plus 1; 0 is empty
    // By first word: where the first line of its run starts, plus 1 (the
    // file is sorted, so a first word's pairs are neighbours).
    std::vector<std::uint32_t> firstSlots_;
    // By second word: where one of its occurrences starts, plus 1.
    std::vector<std::uint32_t> secondSlots_;
    std::vector<TFoundWord> words_;  // texts in text_
    // The keys of each of words_, with its place there, sorted.
    std::vector<std::pair<std::string, std::uint32_t>> byKeys_;
    // Last: joined before what it fills is destroyed.
    std::future<void> ahead_;
};

}  // namespace keyloom
