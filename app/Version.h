#pragma once

// Product constants, computed once at start-up.

#include <string>

namespace keyloom {

extern const std::string VersionText;   // "1.0"
extern const std::string ProductTitle;  // "Keyloom 1.0"
// The running program's folder, always ending with '/'.
extern const std::string ProgramDir;
// The help file, a bare name resolved against ProgramDir.
extern const std::string HelpFile;

// The folder part of a program path, up to and including its last '/'.
std::string FolderOf(const std::string& programPath);

}  // namespace keyloom
