#pragma once

// keyloom-convert's command line, read with getopt_long.

#include <string>
#include <vector>

#include "engine/Suggest.h"
#include "tools/common/Usage.h"

namespace keyloom {

inline constexpr const char* kProgramName = "keyloom-convert";

using cli::UsageError;

struct TConvertOptions {
    enum class Action { Convert, Help, Version, ListLanguages };
    Action action = Action::Convert;
    std::string dictionary;  // --dict FILE; empty: dict.dat beside the program
    std::string language;    // --lang CODE
    bool json = false;
    bool jsonLines = false;
    bool suggest = false;
    TSuggestOptions suggestion;
    unsigned jobs = 0;  // 0: one for each core
    std::vector<std::string> texts;
};

// Reads the arguments after the program name; throws UsageError.
TConvertOptions ParseCommandLine(int argc, char** argv);

std::string UsageText();
// The long options the command line takes, without their dashes.
std::vector<std::string> LongOptionNames();
std::string VersionLine();

// A message on standard error, after the program's name.
void ReportError(const std::string& message);

}  // namespace keyloom
