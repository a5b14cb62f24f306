#pragma once

// Reading a word list whole, from a file or from standard input.

#include <string>

namespace keyloom::wordlist {

// The bytes of the list; "-" is standard input.  Pipes and process
// substitutions work like files.  Throws a FileError with the system's
// reason when the list cannot be read.
std::string ReadListFile(const std::string& name);

// How the dictionary's header names the list: its file name.
std::string ListName(const std::string& name);

}  // namespace keyloom::wordlist
