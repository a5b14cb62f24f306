#include "Batch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <thread>

#include "AvailableMemory.h"
#include "CommandLine.h"
#include "Output.h"
#include "SuggestOutcome.h"
#include "engine/Keypad.h"

namespace keyloom {
namespace {

// Results any machine holds at once (8 MiB at most); past them the memory
// the system has to spare decides.
constexpr std::uint64_t kAlwaysHeld = 1 << 20;

// Texts handed to a thread at a time, and how many such chunks may wait
// converted or unconverted for each thread.
constexpr std::size_t kChunkTexts = 256;
constexpr std::size_t kChunksInFlight = 4;

// Output bigger than this is left to stream from the result list when its
// turn comes rather than made ahead as text.
constexpr std::size_t kMadeAhead = 1 << 20;

void Print(const ConvertOutcome& outcome, bool first, bool json, OutputBuffer& out) {
    if (json) {
        WriteJson(outcome, out);
        return;
    }
    if (!first) {
        out.Put('\n');
    }
    WriteLines(outcome, out);
}

}  // namespace

bool ArgumentTexts::Next(std::string& text) {
    if (next_ == texts_.size()) {
        return false;
    }
    text = texts_[next_++];
    return true;
}

bool LineReader::Next(std::string& text) {
    while (true) {
        const auto newline = buffer_.find('\n', start_);
        if (newline != std::string::npos) {
            text.assign(buffer_, start_, newline - start_);
            start_ = newline + 1;
            return true;
        }
        if (ended_) {
            if (start_ == buffer_.size()) {
                return false;
            }
            text.assign(buffer_, start_);
            start_ = buffer_.size();
            return true;
        }
        buffer_.erase(0, start_);
        start_ = 0;
        constexpr std::size_t kBlock = 1 << 16;
        const std::size_t held = buffer_.size();
        buffer_.resize(held + kBlock);
        ssize_t n;
        do {
            n = ::read(fd_, buffer_.data() + held, kBlock);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            throw ReadError(std::string("read error: ") + std::strerror(errno));
        }
        buffer_.resize(held + static_cast<std::size_t>(n));
        ended_ = n == 0;
    }
}

Converter::Converter(TDictionary& dictionary, const BatchSettings& settings,
                     std::string dictionaryFailure)
    : dictionary_(dictionary),
      settings_(settings),
      dictionaryFailure_(std::move(dictionaryFailure)) {}

ConvertOutcome Converter::Attempt(const std::string& text, std::uint64_t maxResults) const {
    if (settings_.suggest) {
        return SuggestOutcome(dictionary_, text, settings_.suggestion);
    }
    ConsoleView view(text);
    RunConvert(view, dictionary_, maxResults);
    return view.TakeOutcome();
}

ConvertOutcome Converter::Failed(const std::string& text, std::string message) const {
    ConvertOutcome outcome{text, NormalizeInput(text), OutcomeKind::Failed, {}};
    outcome.error = std::move(message);
    return outcome;
}

ConvertOutcome Converter::Convert(const std::string& text) const {
    try {
        try {
            return Attempt(text, kAlwaysHeld);
        } catch (const TooManyResults&) {
            // Refused only when the list would take more than half of what
            // the system can spare now.
            return Attempt(text, AvailableMemory() / 2 / kResultListBytesPerResult);
        }
    } catch (const FileError& e) {
        // An unopened dictionary fails with an empty path; the reason it is
        // unopened says more.
        if (!dictionaryFailure_.empty() && e.what() == CannotOpenMessage("")) {
            return Failed(text, dictionaryFailure_);
        }
        return Failed(text, std::string(e.what()) + ": " + e.Reason());
    } catch (const Exception& e) {
        return Failed(text, e.what());
    } catch (const std::bad_alloc&) {
        return Failed(text, "Out of memory.");
    }
}

namespace {

int RunOneByOne(TextSource& texts, const Converter& converter, bool json, FileOutput& out) {
    int status = 0;
    bool first = true;
    for (std::string text; texts.Next(text); first = false) {
        const ConvertOutcome outcome = converter.Convert(text);
        status = std::max(status, ExitStatus(outcome));
        Print(outcome, first, json, out);
        if (out.IsTerminal()) {
            out.Flush();
        }
        if (outcome.kind == OutcomeKind::Failed) {
            ReportError(outcome.error);
        }
    }
    return status;
}

// The output of some texts, made ahead: text to write, then perhaps one
// outcome too big to make ahead, then perhaps a message for standard error.
struct Piece {
    std::string text;
    ConvertOutcome big;
    bool hasBig = false;
    std::string message;
};

struct Converted {
    std::vector<Piece> pieces;
    int status = 0;
};

// Threads take chunks of texts in turn; the calling thread reads the texts
// and writes what the threads made, chunk by chunk in input order.
class ThreadedBatch {
  public:
    ThreadedBatch(const Converter& converter, bool json, unsigned jobs)
        : converter_(converter), json_(json) {
        for (unsigned i = 0; i < jobs; ++i) {
            threads_.emplace_back([this] { Work(); });
        }
        limit_ = kChunksInFlight * jobs;
    }
    ~ThreadedBatch() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        workReady_.notify_all();
        for (auto& thread : threads_) {
            thread.join();
        }
    }

    int Run(TextSource& texts, FileOutput& out) {
        int status = 0;
        bool more = true;
        std::exception_ptr readFailure;
        while (true) {
            if (more && read_ - written_ < limit_) {
                std::vector<std::string> chunk;
                std::string text;
                try {
                    while (chunk.size() < kChunkTexts && (more = texts.Next(text))) {
                        chunk.push_back(std::move(text));
                    }
                } catch (const ReadError&) {
                    // What was read before still gets its output.
                    readFailure = std::current_exception();
                    more = false;
                }
                if (!chunk.empty()) {
                    {
                        std::lock_guard lock(mutex_);
                        work_.push_back({read_++, std::move(chunk)});
                    }
                    workReady_.notify_one();
                }
            } else if (written_ == read_) {
                if (readFailure) {
                    std::rethrow_exception(readFailure);
                }
                return status;
            }
            // Write what is ready; wait only when nothing else can be done
            // and something is still being converted.
            const bool wait = (!more || read_ - written_ >= limit_) && written_ < read_;
            std::unique_lock lock(mutex_);
            if (wait) {
                doneReady_.wait(lock, [&] { return done_.contains(written_); });
            }
            while (done_.contains(written_)) {
                Converted converted = std::move(done_.at(written_));
                done_.erase(written_++);
                lock.unlock();
                status = std::max(status, converted.status);
                Write(converted, out);
                lock.lock();
            }
        }
    }

  private:
    struct Chunk {
        std::size_t number;
        std::vector<std::string> texts;
    };

    void Work() {
        while (true) {
            Chunk chunk;
            {
                std::unique_lock lock(mutex_);
                workReady_.wait(lock, [&] { return stop_ || !work_.empty(); });
                if (stop_) {
                    return;
                }
                chunk = std::move(work_.front());
                work_.pop_front();
            }
            Converted converted = Convert(chunk);
            {
                std::lock_guard lock(mutex_);
                done_.emplace(chunk.number, std::move(converted));
            }
            doneReady_.notify_one();
        }
    }

    Converted Convert(const Chunk& chunk) const {
        Converted converted;
        std::string text;
        StringOutput out(text);
        const auto endPiece = [&](Piece piece) {
            out.Flush();
            piece.text = std::move(text);
            text.clear();
            converted.pieces.push_back(std::move(piece));
        };
        for (std::size_t i = 0; i < chunk.texts.size(); ++i) {
            ConvertOutcome outcome = converter_.Convert(chunk.texts[i]);
            converted.status = std::max(converted.status, ExitStatus(outcome));
            const bool first = chunk.number == 0 && i == 0;
            const auto& list = outcome.phonewords;
            if (list.size() * (list.Width() + 3) > kMadeAhead) {
                if (!json_ && !first) {
                    out.Put('\n');
                }
                endPiece({{}, std::move(outcome), true, {}});
                continue;
            }
            Print(outcome, first, json_, out);
            if (outcome.kind == OutcomeKind::Failed) {
                endPiece({{}, {}, false, std::move(outcome.error)});
            }
        }
        endPiece({});
        return converted;
    }

    void Write(const Converted& converted, FileOutput& out) const {
        for (const auto& piece : converted.pieces) {
            out.Write(piece.text);
            if (piece.hasBig) {
                Print(piece.big, true, json_, out);  // its separator is in the text
            }
            if (!piece.message.empty()) {
                ReportError(piece.message);
            }
        }
    }

    const Converter& converter_;
    const bool json_;
    std::size_t limit_ = 0;
    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable doneReady_;
    std::deque<Chunk> work_;
    std::map<std::size_t, Converted> done_;
    bool stop_ = false;
    std::size_t read_ = 0;     // chunks handed out
    std::size_t written_ = 0;  // chunks written
    std::vector<std::thread> threads_;
};

}  // namespace

int RunBatch(TextSource& texts, const Converter& converter, bool json, unsigned jobs,
             FileOutput& out) {
    // A terminal gets each block as soon as it is made, so one by one.
    if (jobs <= 1 || out.IsTerminal()) {
        return RunOneByOne(texts, converter, json, out);
    }
    ThreadedBatch batch(converter, json, jobs);
    return batch.Run(texts, out);
}

}  // namespace keyloom
