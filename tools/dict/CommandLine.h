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

struct TBuildOptions {
    std::string output = "dict.dat";
    std::size_t minLength = 1;
    TEncoding encoding = TEncoding::Utf8;
    bool keepOffensive = false;
    std::optional<std::string> scowlFolder;
    std::string variety = "american";
    TScowlLevels levels;
    std::string wordnet = "/usr/share/wordnet";  // word classes, with --scowl
    std::vector<std::string> lists;              // "-" is standard input
};

enum class TCommand { Help, Version, Build, Info, Phrases };

struct TCommandLine {
    TCommand command = TCommand::Help;
    TBuildOptions build;
    std::string infoFile;
    std::vector<std::string> infoWords = {};  // what info says of each
    TPhrasesOptions phrases = {};
};

// The long options of the program and of its commands, without their dashes.
std::vector<std::string> LongOptionNames();

// args excludes the program name.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace keyloom::wordlist
