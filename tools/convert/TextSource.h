#pragma once

// Where keyloom-convert's texts come from: its arguments, or the lines of
// standard input.

#include <string>
#include <vector>

#include "base/Exception.h"

namespace keyloom {

class TTextSource {
  public:
    virtual ~TTextSource() = default;
    // The next text, or false at the end.
    virtual bool Next(std::string& text) = 0;
};

class TArgumentTexts : public TTextSource {
  public:
    explicit TArgumentTexts(const std::vector<std::string>& texts) : texts_(texts) {}
    bool Next(std::string& text) override;

  private:
    const std::vector<std::string>& texts_;
    std::size_t next_ = 0;
};

// One text a line of a file descriptor; a final line needs no newline.
// A line longer than the limit comes as its first limit + 1 bytes, and the
// rest of it is read past, never held.  A stop signal ends the input.
class TLineReader : public TTextSource {
  public:
    explicit TLineReader(int fd, std::size_t limit = std::size_t{1} << 20)
        : fd_(fd), limit_(limit) {}
    bool Next(std::string& text) override;

  private:
    // Reads a block more; false at the end of the input.
    bool Fill();

    int fd_;
    std::size_t limit_;
    std::string buffer_;
    std::size_t start_ = 0;
    std::size_t searched_ = 0;  // no newline in buffer_ before this
    bool ended_ = false;
};

// Reading the texts failed: "read error: " and the system's reason.
class ReadError : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace keyloom
