#pragma once

// One text turned into its outcome, as the window's Convert command or the
// suggestions would give it.

#include <cstdint>
#include <string>

#include "ConsoleView.h"
#include "engine/Suggest.h"

namespace keyloom {

struct BatchSettings {
    bool json = false;
    bool suggest = false;
    SuggestOptions suggestion;
};

// Turns one text into its outcome; a failure becomes a Failed outcome.
// Once the dictionary is loaded it only reads it, so threads may share it.
class Converter {
  public:
    // A dictionary that could not be opened or loaded is passed unopened,
    // with the message that says why; lines that need it fail with it.
    Converter(TDictionary& dictionary, const BatchSettings& settings,
              std::string dictionaryFailure = {});
    ConvertOutcome Convert(const std::string& text) const;

  private:
    ConvertOutcome Attempt(const std::string& text, std::uint64_t maxResults) const;
    ConvertOutcome Failed(const std::string& text, std::string message) const;

    TDictionary& dictionary_;
    BatchSettings settings_;
    std::string dictionaryFailure_;
};

}  // namespace keyloom
