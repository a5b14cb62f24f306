#pragma once

// One text's outcome as keyloom-convert prints it: as lines or as JSON.

#include <string>
#include <vector>

#include "engine/SuggestionCost.h"
#include "engine/WordSearch.h"

namespace keyloom {

// NothingMemorable: suggestions, but the best is filler ("none" in JSON).
enum class TOutcomeKind { Empty, Phonewords, Digits, Invalid, NotFound, NothingMemorable, Failed };

struct TTextOutcome {
    TTextOutcome() = default;
    TTextOutcome(std::string input, std::string text, TOutcomeKind kind,
                 std::vector<std::string> results = {})
        : input(std::move(input)), text(std::move(text)), kind(kind), results(std::move(results)) {}

    std::string input;
    std::string text;  // the tidied text
    TOutcomeKind kind = TOutcomeKind::Empty;
    std::vector<std::string> results;    // suggestions, or the one text in digits
    TResultList phonewords;              // the search's results, in its order
    std::string error;                   // for standard error: why it failed, or why nothing shows
    std::vector<std::size_t> dialled{};  // suggestions: letters of each that are dialled
    std::vector<std::vector<TCostPart>> why{};  // suggestions, with --explain: their cost parts
};

}  // namespace keyloom
