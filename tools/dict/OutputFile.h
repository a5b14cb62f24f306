#pragma once

// Guarding the word lists a dictionary is built from.  The dictionary
// itself is written with ReplaceFile (base/ReplaceFile.h).

#include <string>
#include <vector>

namespace keyloom::wordlist {

// Refuses, before anything is read, a target that is one of the inputs
// (the same file by device and inode, whatever the names; "-" is standard
// input), which writing would destroy.
void RefuseInputAsOutput(const std::string& target, const std::vector<std::string>& inputs);

}  // namespace keyloom::wordlist
