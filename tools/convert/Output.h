#pragma once

// How an outcome is printed: the window's lines, one JSON object, or JSON
// lines for lists too long for one line.

#include "tools/convert/OutputBuffer.h"
#include "tools/convert/TextOutcome.h"

namespace keyloom {

enum class TOutputForm { TLines, Json, JsonLines };

void WriteLines(const TTextOutcome& outcome, TOutputBuffer& out);
// One object a text, on one line.
void WriteJson(const TTextOutcome& outcome, TOutputBuffer& out);
// One object a line: first the text's, with its index from 0 and without
// its results, then one for each result, with the same index.
void WriteJsonLines(const TTextOutcome& outcome, std::size_t index, TOutputBuffer& out);

// A JSON string literal.  Valid UTF-8 is written as \u escapes above 127;
// a byte that is not valid UTF-8 becomes U+FFFD.
std::string JsonString(std::string_view bytes);

// 0: phonewords or digits; 2: the text failed; 1: anything else.
int ExitStatus(const TTextOutcome& outcome);

}  // namespace keyloom
