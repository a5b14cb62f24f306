#pragma once

// The command line of keyloom-dict, parsed with getopt_long.

#include <optional>
#include <string>
#include <vector>

#include "Folding.h"
#include "Phrases.h"
#include "Scowl.h"
#include "base/Exception.h"

namespace keyloom::wordlist {

extern const char* const kUsage;

// A command line that cannot be followed; exit status 2.  An empty message
// means getopt_long has already said what is wrong.
class UsageError : public Exception {
  public:
    using Exception::Exception;
};

struct BuildOptions {
    std::string output = "dict.dat";
    std::size_t minLength = 1;
    Encoding encoding = Encoding::Utf8;
    bool keepOffensive = false;
    std::optional<std::string> scowlFolder;
    std::string variety = "american";
    ScowlLevels levels;
    std::string wordnet = "/usr/share/wordnet";  // word classes, with --scowl
    std::vector<std::string> lists;              // "-" is standard input
};

enum class Command { Help, Version, Build, Info, Phrases };

struct CommandLine {
    Command command = Command::Help;
    BuildOptions build;
    std::string infoFile;
    PhrasesOptions phrases = {};
};

// args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace keyloom::wordlist
