/*
 * Builds a null-terminated argv from its own copies of the program name and the arguments, then
 * walks it with getopt_long. Next, Rest and TakeValue all read and move getopt's global optind.
 */
#include "tools/common/Getopt.h"

#include "tools/common/Usage.h"

namespace keyloom::cli {

TGetopt::TGetopt(const std::string& program, const std::vector<std::string>& args)
    : program_(program), args_(args) {
    argv_.push_back(program_.data());
    for (auto& a : args_) {
        argv_.push_back(a.data());
    }
    argv_.push_back(nullptr);
    optind = 0;  // a full restart of getopt's own state
    opterr = 1;
}

int TGetopt::Next(const char* shortOptions, const option* longOptions) {
    const int c = getopt_long(static_cast<int>(argv_.size() - 1), argv_.data(), shortOptions,
                              longOptions, nullptr);
    if (c == '?' || c == ':') {
        throw UsageError("");
    }
    return c;
}

std::vector<std::string> TGetopt::Rest() const {
    // After Next has returned -1, optind is the first operand. The end stops before the trailing
    // null pointer.
    return {argv_.begin() + optind, argv_.end() - 1};
}

const char* TGetopt::TakeValue() {
    if (optind < static_cast<int>(argv_.size() - 1) && argv_[optind][0] != '-') {
        return argv_[optind++];
    }
    return nullptr;
}

}  // namespace keyloom::cli
