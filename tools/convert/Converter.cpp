#include "Converter.h"

#include <new>
#include <system_error>

#include "SuggestOutcome.h"
#include "base/AvailableMemory.h"
#include "engine/Keypad.h"

namespace keyloom {
namespace {

// Results any machine holds at once (8 MiB at most); past them the memory
// the system has to spare decides.
constexpr std::uint64_t kAlwaysHeld = 1 << 20;

}  // namespace

Converter::Converter(TDictionary& dictionary, const BatchSettings& settings,
                     std::string dictionaryFailure)
    : dictionary_(dictionary),
      settings_(settings),
      dictionaryFailure_(std::move(dictionaryFailure)) {}

ConvertOutcome Converter::Attempt(const std::string& text, std::uint64_t maxResults) const {
    if (settings_.suggest) {
        SuggestOptions options = settings_.suggestion;
        options.maxMemory = maxResults * kResultListBytesPerResult;
        return SuggestOutcome(dictionary_, text, options);
    }
    ConsoleView view(text);
    RunConvert(view, dictionary_, maxResults);
    return view.TakeOutcome();
}

ConvertOutcome Converter::Failure(const std::string& text, std::string message) const {
    ConvertOutcome outcome{{}, {}, OutcomeKind::Failed, {}};
    try {
        // A text too long is not repeated back.
        if (text.size() <= kMaxTextBytes) {
            outcome.input = text;
            outcome.text = NormalizeInput(text);
        }
    } catch (const std::bad_alloc&) {
        outcome.input.clear();
        outcome.text.clear();
    }
    outcome.error = std::move(message);
    return outcome;
}

ConvertOutcome Converter::Convert(const std::string& text) const {
    if (text.size() > kMaxTextBytes) {
        return Failure(text, kTextTooLong);
    }
    try {
        try {
            return Attempt(text, kAlwaysHeld);
        } catch (const TooManyResults&) {
            // Refused only when the list, or the suggestions' search, would
            // take more than half of what the system can spare now.
            return Attempt(text, AvailableMemory() / 2 / kResultListBytesPerResult);
        }
    } catch (const FileError& e) {
        // An unopened dictionary fails with an empty path; the reason it is
        // unopened says more.
        if (!dictionaryFailure_.empty() && e.what() == CannotOpenMessage("")) {
            return Failure(text, dictionaryFailure_);
        }
        return Failure(text, std::string(e.what()) + ": " + e.Reason());
    } catch (const Exception& e) {
        return Failure(text, e.what());
    } catch (const std::bad_alloc&) {
        return Failure(text, kOutOfMemory);
    } catch (const std::system_error& e) {
        // A thread or a system resource the engine could not have.
        return Failure(text, std::string("system error: ") + e.code().message());
    } catch (const std::exception&) {
        return Failure(text, "internal error");
    }
}

}  // namespace keyloom
