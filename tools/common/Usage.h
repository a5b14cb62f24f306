#pragma once

// What both command-line tools say about a wrong command line, and how
// they name themselves on standard error.

#include <string>

#include "base/Exception.h"

namespace keyloom::cli {

// A command line that cannot be followed: exit status 2.  An empty message
// means getopt_long has already said what is wrong.
class UsageError : public Exception {
  public:
    using Exception::Exception;
};

// "program: message" on standard error.
void ReportError(const std::string& program, const std::string& message);

// The error's message, if any, then "Try 'program --help' for more
// information.".
void ReportUsageError(const std::string& program, const UsageError& error);

// "--option needs a whole number from least to most, not 'text'" unless
// text is one of those numbers, written in decimal digits alone.
std::size_t ParseCount(const std::string& option, const char* text, std::size_t least,
                       std::size_t most);

}  // namespace keyloom::cli
