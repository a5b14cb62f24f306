#pragma once

// How an outcome is printed: the window's lines, or one JSON object.

#include "ConsoleView.h"
#include "OutputBuffer.h"

namespace keyloom {

void WriteLines(const ConvertOutcome& outcome, OutputBuffer& out);
void WriteJson(const ConvertOutcome& outcome, OutputBuffer& out);

// A JSON string literal.  Valid UTF-8 is written as \u escapes above 127;
// a byte that is not valid UTF-8 becomes U+FFFD.
std::string JsonString(std::string_view bytes);

// 0: phonewords or digits; 2: the text failed; 1: anything else.
int ExitStatus(const ConvertOutcome& outcome);

}  // namespace keyloom
