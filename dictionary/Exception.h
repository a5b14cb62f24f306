#pragma once

#include <stdexcept>
#include <string>

namespace keyloom {

// The one failure type of Keyloom: its message is the text the user sees.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace keyloom
