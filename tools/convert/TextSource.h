#pragma once

// Where keyloom-convert's texts come from: its arguments, or the lines of
// standard input.

#include <string>
#include <vector>

#include "dictionary/Exception.h"

namespace keyloom {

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

}  // namespace keyloom
