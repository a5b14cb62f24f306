#pragma once

// How the command-line tools put a failure on standard error.

#include <string>

#include "base/Exception.h"

namespace keyloom::cli {

// Whether a message's closing full stop stands before the system's reason.
enum class TStopBeforeReason { Kept, Dropped };

// The message, and for a FileError the system's reason after it:
// "Cannot read the word list "x": No such file or directory".
std::string FailureText(const Exception& failure, TStopBeforeReason stop);

// Flushes and closes standard output; false, with "program: write error:
// reason" on standard error, when what was written did not all reach it.
bool CloseStandardOutput(const std::string& program);

}  // namespace keyloom::cli
