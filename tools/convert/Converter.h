#pragma once

// One text turned into its outcome, as the window's Convert command or the
// suggestions would give it.

#include <cstdint>
#include <string>

#include "engine/Suggest.h"
#include "engine/SuggestOutcome.h"
#include "tools/convert/TextOutcome.h"

namespace keyloom {

// Longer texts are refused, "text too long", without being looked at.
inline constexpr std::size_t kMaxTextBytes = 1 << 20;
inline constexpr const char* kTextTooLong = "text too long";
inline constexpr const char* kOutOfMemory = "Out of memory.";

struct TBatchSettings {
    bool json = false;
    bool suggest = false;
    TSuggestOptions suggestion;
};

// Turns one text into its outcome; a failure becomes a Failed outcome.
// Once the dictionary is loaded it only reads it, so threads may share it.
class TConverter {
  public:
    // A dictionary that could not be opened or loaded is passed unopened,
    // with the message that says why; lines that need it fail with it.
    TConverter(TDictionary& dictionary, const TBatchSettings& settings,
               std::string dictionaryFailure = {});
    // Never throws for the text: running out of memory, a thread or a
    // system resource fails the text alone.
    TTextOutcome Convert(const std::string& text) const;
    // The outcome of a text that failed with the message.
    TTextOutcome Failure(const std::string& text, std::string message) const;

  private:
    TTextOutcome Attempt(const std::string& text, std::uint64_t maxResults) const;
    TTextOutcome FromSuggest(const std::string& input, TSuggestOutcome&& outcome) const;

    TDictionary& dictionary_;
    TBatchSettings settings_;
    std::string dictionaryFailure_;
};

}  // namespace keyloom
