#pragma once

// getopt_long over a command line whose first word is the program's name,
// so getopt's own messages ("keyloom-dict: unrecognized option ...") name
// the program however it was started.

#include <getopt.h>

#include <string>
#include <vector>

namespace keyloom::cli {

class TGetopt {
  public:
    // args excludes the program name.
    TGetopt(const std::string& program, const std::vector<std::string>& args);
    // argv_ points into the strings held here.
    TGetopt(const TGetopt&) = delete;
    TGetopt& operator=(const TGetopt&) = delete;
    // The next option's value (as getopt_long returns it), or -1 at the
    // first operand.  Throws UsageError("") for an option getopt refused.
    int Next(const char* shortOptions, const option* longOptions);
    // The words after the options.
    std::vector<std::string> Rest() const;
    // Takes the next word as an option's value, when it is no option.
    const char* TakeValue();

  private:
    std::string program_;
    std::vector<std::string> args_;
    std::vector<char*> argv_;
};

}  // namespace keyloom::cli
