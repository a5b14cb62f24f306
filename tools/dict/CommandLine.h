#pragma once

// The command line of keyloom-dict, parsed with getopt_long.

#include <optional>
#include <string>
#include <vector>

#include "tools/common/Usage.h"
#include "tools/dict/Folding.h"
#include "tools/dict/Phrases.h"
#include "tools/dict/Scowl.h"

namespace keyloom::wordlist {

extern const char* const kUsage;

inline constexpr const char* kProgramName = "keyloom-dict";

using cli::UsageError;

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

// The long options of the program and of its commands, without their dashes.
std::vector<std::string> LongOptionNames();

// args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace keyloom::wordlist
