#pragma once

#include <stdexcept>
#include <string>

namespace keyloom {

// The one failure type of Keyloom: its message is the text the user sees.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A file the system would not give us.  The window shows the message alone;
// the command-line tools add the system's reason after it.
class FileError : public Exception {
  public:
    FileError(const std::string& message, std::string reason)
        : Exception(message), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

  private:
    std::string reason_;
};

}  // namespace keyloom
