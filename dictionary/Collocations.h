#pragma once

// WordNet's two-word collocations (HOT TUB, RED CROSS, PET FOOD): pairs of
// words that make one unit, read from the file keyloom-dict phrases writes
// beside dict.dat.  That file is text: a header line starting with "#", then
// one pair a line as "FIRST SECOND" in the letters A-Z, sorted.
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
#include <vector>

#include "base/Exception.h"

namespace keyloom {

// The collocation file's name beside dict.dat.
inline constexpr const char* kCollocationFileName = "phrases.dat";

// The first line of a collocation file.
inline constexpr std::string_view kCollocationFileHeader = "# Keyloom collocations";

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

    void Load();
    // Begins Load on a thread of its own; the first question waits for it
    // and throws its failure.  False when the system gives no thread.
    bool StartLoading();
    const std::string& FileName() const { return path_; }

  private:
    void LoadLocked();
    std::size_t Find(std::string_view first, std::string_view second) const;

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
    // Last: joined before what it fills is destroyed.
    std::future<void> ahead_;
};

}  // namespace keyloom
