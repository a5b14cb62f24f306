#include "tools/convert/Converter.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "base/AvailableMemory.h"
#include "engine/ConvertOutcome.h"
#include "engine/Keypad.h"
#include "engine/SuggestOutcome.h"
#include "tools/common/Failure.h"

namespace keyloom {
namespace {

// Results any machine holds at once (8 MiB at most); past them the memory
// the system has to spare decides.
constexpr std::uint64_t kAlwaysHeld = 1 << 20;

TTextOutcome FromConvert(const std::string& input, TConvertOutcome&& outcome) {
    TTextOutcome printed{input, std::move(outcome.text), TOutcomeKind::Empty};
    switch (outcome.kind) {
        case TConvertKind::Empty:
            break;
        case TConvertKind::Phonewords:
            printed.kind = TOutcomeKind::Phonewords;
            printed.phonewords = std::move(outcome.results);
            break;
        case TConvertKind::Digits:
            printed.kind = TOutcomeKind::Digits;
            printed.results = {std::move(outcome.phoneText)};
            break;
        case TConvertKind::NotFound:
            printed.kind = TOutcomeKind::NotFound;
            break;
        case TConvertKind::WrongNumber:
            printed.kind = TOutcomeKind::Invalid;
            break;
    }
    return printed;
}

}  // namespace

TTextOutcome TConverter::FromSuggest(const std::string& input, TSuggestOutcome&& outcome) const {
    TTextOutcome printed{input, std::move(outcome.text), TOutcomeKind::Empty};
    switch (outcome.kind) {
        case TSuggestKind::Empty:
            break;
        case TSuggestKind::Suggestions:
            printed.kind = TOutcomeKind::Phonewords;
            for (auto& s : outcome.suggestions) {
                printed.results.push_back(std::move(s.text));
                printed.dialled.push_back(s.dialled);
                if (!s.why.empty()) {
                    printed.why.push_back(std::move(s.why));
                }
            }
            break;
        case TSuggestKind::NotFound:
            printed.kind = TOutcomeKind::NotFound;
            break;
        case TSuggestKind::NothingMemorable:
            printed.kind = TOutcomeKind::NothingMemorable;
            printed.error = outcome.message + " for " + printed.text;
            break;
        case TSuggestKind::WrongNumber:
            printed.kind = TOutcomeKind::Invalid;
            break;
        case TSuggestKind::Refused:
            // Any other refusal (a number too long) fails the text, as the
            // tool reports every failure: on standard error.
            return Failure(input, std::move(outcome.message));
    }
    return printed;
}

TConverter::TConverter(TDictionary& dictionary, const TBatchSettings& settings,
                       std::string dictionaryFailure)
    : dictionary_(dictionary),
      settings_(settings),
      dictionaryFailure_(std::move(dictionaryFailure)) {}

TTextOutcome TConverter::Attempt(const std::string& text, std::uint64_t maxResults) const {
    if (settings_.suggest) {
        TSuggestOptions options = settings_.suggestion;
        options.maxMemory = maxResults * kResultListBytesPerResult;
        return FromSuggest(text, SuggestOutcomeOf(dictionary_, text, options));
    }
    return FromConvert(text, ConvertOutcomeOf(dictionary_, text, maxResults));
}

TTextOutcome TConverter::Failure(const std::string& text, std::string message) const {
    TTextOutcome outcome{{}, {}, TOutcomeKind::Failed, {}};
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

TTextOutcome TConverter::Convert(const std::string& text) const {
    if (text.size() > kMaxTextBytes) {
        return Failure(text, kTextTooLong);
    }
    try {
        if (settings_.suggest) {
            // The search's estimate passes what any machine holds for all
            // but a digit or two, and a refusal would read the number
            // again: what the system spares is asked first.
            return Attempt(
                text, std::max(kAlwaysHeld, AvailableMemory() / 2 / kResultListBytesPerResult));
        }
        try {
            return Attempt(text, kAlwaysHeld);
        } catch (const TooManyResults&) {
            // Refused only when the list, or the suggestions' search, would
            // take more than half of what the system can spare now.
            return Attempt(text, AvailableMemory() / 2 / kResultListBytesPerResult);
        }
    } catch (const FileError& e) {
        // Without a dictionary the first file a text needs is the
        // dictionary: why it could not be opened says more.
        if (!dictionaryFailure_.empty()) {
            return Failure(text, dictionaryFailure_);
        }
        return Failure(text, cli::FailureText(e, cli::TStopBeforeReason::Kept));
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
