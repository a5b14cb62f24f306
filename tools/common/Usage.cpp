/*
 * Writes a tool's complaints to standard error as "program: message" and parses bounded
 * whole-number option values, throwing UsageError when a value is out of range or not plain
 * digits.
 */
#include "tools/common/Usage.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace keyloom::cli {

void ReportError(const std::string& program, const std::string& message) {
    std::fputs((program + ": " + message + "\n").c_str(), stderr);
}

void ReportUsageError(const std::string& program, const UsageError& error) {
    // An empty message means getopt_long has already printed its own complaint, so only the hint
    // follows.
    if (*error.what() != '\0') {
        ReportError(program, error.what());
    }
    std::fputs(("Try '" + program + " --help' for more information.\n").c_str(), stderr);
}

std::size_t ParseCount(const std::string& option, const char* text, std::size_t least,
                       std::size_t most) {
    const std::string_view digits = text;
    std::size_t value = 0;
    // An overflowing text such as 99999999999999999999 sets error rather than wrapping, so it is
    // refused too.
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars alone would take a sign-less prefix; every byte must be a digit.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        error != std::errc{} || stop != digits.data() + digits.size() || value < least ||
        value > most) {
        throw UsageError(option + " needs a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not '" + std::string(digits) + "'");
    }
    return value;
}

}  // namespace keyloom::cli
