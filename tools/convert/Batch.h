#pragma once

// Converting a batch of texts: one at a time, or on several threads with
// the output in the order of the texts.

#include <string>
#include <vector>

#include "ConsoleView.h"
#include "OutputBuffer.h"
#include "engine/Suggest.h"

namespace keyloom {

// Where the texts come from.
class TextSource {
  public:
    virtual ~TextSource() = default;
    // The next text, or false at the end.
    virtual bool Next(std::string& text) = 0;
};

class ArgumentTexts : public TextSource {
  public:
    explicit ArgumentTexts(const std::vector<std::string>& texts) : texts_(texts) {}
    bool Next(std::string& text) override;

  private:
    const std::vector<std::string>& texts_;
    std::size_t next_ = 0;
};

// One text a line of a file descriptor; a final line needs no newline.
class LineReader : public TextSource {
  public:
    explicit LineReader(int fd) : fd_(fd) {}
    bool Next(std::string& text) override;

  private:
    int fd_;
    std::string buffer_;
    std::size_t start_ = 0;
    bool ended_ = false;
};

// Reading the texts failed: "read error: " and the system's reason.
class ReadError : public Exception {
  public:
    using Exception::Exception;
};

struct BatchSettings {
    bool json = false;
    bool suggest = false;
    SuggestOptions suggestion;
};

// Turns one text into its outcome; a failure becomes a Failed outcome.
// Once the dictionary is loaded it only reads it, so threads may share it.
class Converter {
  public:
    // A dictionary that could not be opened or loaded is passed unopened,
    // with the message that says why; lines that need it fail with it.
    Converter(TDictionary& dictionary, const BatchSettings& settings,
              std::string dictionaryFailure = {});
    ConvertOutcome Convert(const std::string& text) const;

  private:
    ConvertOutcome Attempt(const std::string& text, std::uint64_t maxResults) const;
    ConvertOutcome Failed(const std::string& text, std::string message) const;

    TDictionary& dictionary_;
    BatchSettings settings_;
    std::string dictionaryFailure_;
};

// Converts every text and prints its block, flushing after each when the
// output is a terminal; returns the worst exit status.  jobs > 1 spreads
// the work over that many threads.
int RunBatch(TextSource& texts, const Converter& converter, bool json, unsigned jobs,
             FileOutput& out);

}  // namespace keyloom
