// Any bytes as the command lines of both tools, NUL-separated arguments:
// parsed with getopt_long, every refusal a usage error, never a crash.
// The first byte chooses the tool.  getopt's messages go to standard
// error, which fuzz/run closes for this target (-close_fd_mask=2).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/convert/CommandLine.h"
#include "tools/dict/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    if (data[0] & 1) {
        try {
            const auto line = keyloom::wordlist::ParseCommandLine(args);
            if (line.command == keyloom::wordlist::TCommand::Build && !line.build.scowlFolder &&
                line.build.lists.empty()) {
                std::abort();  // a build needs its lists
            }
        } catch (const keyloom::Exception&) {
        }
        return 0;
    }
    std::vector<std::string> words{"keyloom-convert"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    try {
        const auto options =
            keyloom::ParseCommandLine(static_cast<int>(argv.size() - 1), argv.data());
        if (options.jobs > 1024 || (options.json && options.jsonLines) ||
            (!options.dictionary.empty() && !options.language.empty())) {
            std::abort();
        }
    } catch (const keyloom::UsageError&) {
    }
    return 0;
}
