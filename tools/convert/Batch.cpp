#include "tools/convert/Batch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "tools/convert/CommandLine.h"
#include "tools/convert/Output.h"
#include "tools/convert/StopSignal.h"

namespace keyloom {
namespace {

// Texts handed to a thread at a time, and how many such chunks may wait
// converted or unconverted for each thread.
constexpr std::size_t kChunkTexts = 256;
constexpr std::size_t kChunksInFlight = 4;

// Output bigger than this is left to stream from the result list when its
// turn comes rather than made ahead as text; made-ahead text is handed on
// in pieces of about this size.
constexpr std::size_t kMadeAhead = 1 << 18;

// Converted output waiting for its turn, all threads together.  Past it a
// thread waits before it converts more, unless its chunk is the one being
// written and nothing of it is waiting: so a big outcome is written in turn
// and freed, and the memory of a batch does not grow with its threads.
constexpr std::size_t kWaitingBytes = 2 << 20;

void Print(const TTextOutcome& outcome, std::size_t index, bool first, TOutputForm form,
           TOutputBuffer& out) {
    switch (form) {
        case TOutputForm::Json:
            WriteJson(outcome, out);
            return;
        case TOutputForm::JsonLines:
            WriteJsonLines(outcome, index, out);
            return;
        case TOutputForm::TLines:
            if (!first) {
                out.Put('\n');
            }
            WriteLines(outcome, out);
            return;
    }
}

int RunOneByOne(TTextSource& texts, const TConverter& converter, TOutputForm form,
                TBatchOutput& output) {
    TOutputBuffer& out = output.Blocks();
    int status = 0;
    std::size_t index = 0;
    for (std::string text; !StopRequested() && texts.Next(text); ++index) {
        TTextOutcome outcome = converter.Convert(text);
        try {
            Print(outcome, index, index == 0, form, out);
        } catch (const std::bad_alloc&) {
            // The output of one text could not be made: it fails alone.
            outcome = converter.Failure(text, kOutOfMemory);
        }
        status = std::max(status, ExitStatus(outcome));
        if (output.Interactive()) {
            out.Flush();
        }
        if (outcome.kind == TOutcomeKind::Failed || !outcome.error.empty()) {
            output.Report(outcome.error);
        }
    }
    return status;
}

// Output of some texts, made ahead: text to write, then perhaps one outcome
// too big to make ahead, then perhaps a message for standard error.
struct Piece {
    std::string text;
    TTextOutcome big;
    std::size_t bigIndex = 0;
    bool hasBig = false;
    std::string message;
    std::size_t bytes = 0;  // what it holds, as counted against kWaitingBytes
};

// What the threads made of one chunk so far.
struct Converted {
    std::deque<Piece> pieces;
    bool complete = false;
    bool lost = false;  // its last texts failed for want of memory
    int status = 0;
};

// Threads take chunks of texts in turn; the calling thread reads the texts
// and writes what the threads made, piece by piece in input order.
class ThreadedBatch {
  public:
    ThreadedBatch(const TConverter& converter, TOutputForm form, unsigned jobs)
        : converter_(converter), form_(form) {
        if (!Start(jobs)) {
            // The system gives no more threads: it is at a limit, so half
            // of those it gave do the work and leave it room to convert.
            const auto started = static_cast<unsigned>(threads_.size());
            StopAll();
            stop_ = false;
            Start(started / 2);
        }
        limit_ = kChunksInFlight * threads_.size();
    }
    ~ThreadedBatch() { StopAll(); }

    std::size_t Threads() const { return threads_.size(); }

    int Run(TTextSource& texts, TBatchOutput& out) {
        int status = 0;
        bool more = true;
        std::exception_ptr readFailure;
        std::size_t index = 0;  // of the next text read
        while (true) {
            if (StopRequested()) {
                return status;  // what is written ends at a line end
            }
            if (more && read_ - written_ < limit_) {
                Chunk chunk{read_, index, {}};
                std::string text;
                try {
                    while (chunk.texts.size() < kChunkTexts && !StopRequested() &&
                           (more = texts.Next(text))) {
                        chunk.texts.push_back(std::move(text));
                    }
                } catch (const ReadError&) {
                    // What was read before still gets its output.
                    readFailure = std::current_exception();
                    more = false;
                }
                more = more && !StopRequested();
                if (!chunk.texts.empty()) {
                    index += chunk.texts.size();
                    {
                        std::lock_guard lock(mutex_);
                        done_[read_++];
                        work_.push_back(std::move(chunk));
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
            const bool canRead = more && read_ - written_ < limit_;
            std::unique_lock lock(mutex_);
            if (!canRead && written_ < read_ && !Ready()) {
                // A signal is noticed within a short while.
                doneReady_.wait_for(lock, std::chrono::milliseconds(50), [&] { return Ready(); });
            }
            while (Ready()) {
                auto& head = done_.at(written_);
                if (head.pieces.empty()) {
                    status = std::max(status, head.status);
                    if (head.lost) {
                        out.Report(kOutOfMemory);
                    }
                    done_.erase(written_++);
                    continue;
                }
                Piece piece = std::move(head.pieces.front());
                head.pieces.pop_front();
                lock.unlock();
                Write(piece, out);
                const std::size_t bytes = piece.bytes;
                piece = {};  // freed before others may take its room
                lock.lock();
                waiting_ -= bytes;
                roomReady_.notify_all();
            }
        }
    }

  private:
    // False when the system refused a thread.
    bool Start(unsigned jobs) {
        try {
            while (threads_.size() < jobs) {
                threads_.emplace_back([this] { Work(); });
            }
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void StopAll() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        workReady_.notify_all();
        roomReady_.notify_all();
        for (auto& thread : threads_) {
            thread.join();
        }
        threads_.clear();
    }

    struct Chunk {
        std::size_t number;
        std::size_t firstIndex;
        std::vector<std::string> texts;
    };

    // Something of the chunk being written can be written now.
    bool Ready() const {
        const auto head = done_.find(written_);
        return head != done_.end() && (!head->second.pieces.empty() || head->second.complete);
    }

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
            bool going = false;
            try {
                going = Convert(chunk);
            } catch (const std::exception&) {
                // Not even a failure could be made: the chunk ends here,
                // and the writer says so.
                std::lock_guard lock(mutex_);
                auto& converted = done_.at(chunk.number);
                converted.status = 2;
                converted.lost = true;
                converted.complete = true;
                going = !stop_;
            }
            doneReady_.notify_one();
            if (!going) {
                return;
            }
        }
    }

    // Hands a piece on, then waits until there is room to convert more;
    // false when the batch is stopping.
    bool HandOn(std::size_t number, Piece piece) {
        std::unique_lock lock(mutex_);
        auto& converted = done_.at(number);
        if (piece.bytes > 0 || piece.hasBig || !piece.message.empty()) {
            const std::size_t bytes = piece.bytes;
            converted.pieces.push_back(std::move(piece));
            waiting_ += bytes;
            doneReady_.notify_one();
        }
        roomReady_.wait(lock, [&] {
            return stop_ || waiting_ < kWaitingBytes ||
                   (number == written_ && done_.at(number).pieces.empty());
        });
        return !stop_;
    }

    void Finish(std::size_t number, int status) {
        {
            std::lock_guard lock(mutex_);
            auto& converted = done_.at(number);
            converted.status = status;
            converted.complete = true;
        }
        doneReady_.notify_one();
    }

    bool Convert(const Chunk& chunk) {
        int status = 0;
        std::string text;
        TStringOutput out(text);
        const auto endPiece = [&](Piece piece) {
            out.Flush();
            piece.text = std::move(text);
            text.clear();
            piece.bytes += piece.text.size();
            return HandOn(chunk.number, std::move(piece));
        };
        for (std::size_t i = 0; i < chunk.texts.size(); ++i) {
            const std::size_t index = chunk.firstIndex + i;
            const bool first = index == 0;
            out.Flush();
            const std::size_t before = text.size();
            bool handed = false;
            try {
                TTextOutcome outcome = converter_.Convert(chunk.texts[i]);
                const auto& list = outcome.phonewords;
                if (list.size() * (list.Width() + 3) > kMadeAhead) {
                    status = std::max(status, ExitStatus(outcome));
                    if (form_ == TOutputForm::TLines && !first) {
                        out.Put('\n');
                    }
                    Piece piece;
                    piece.bytes = list.size() * sizeof(std::uint32_t);
                    piece.big = std::move(outcome);
                    piece.bigIndex = index;
                    piece.hasBig = true;
                    handed = true;
                    if (!endPiece(std::move(piece))) {
                        return false;
                    }
                    continue;
                }
                Print(outcome, index, first, form_, out);
                out.Flush();
                status = std::max(status, ExitStatus(outcome));
                if (outcome.kind == TOutcomeKind::Failed || !outcome.error.empty() ||
                    text.size() >= kMadeAhead) {
                    Piece piece;
                    piece.message = std::move(outcome.error);
                    handed = true;
                    if (!endPiece(std::move(piece))) {
                        return false;
                    }
                }
            } catch (const std::bad_alloc&) {
                // The text's output could not be made or handed on: it
                // fails alone.
                if (handed) {
                    throw;  // what was handed on cannot be told apart
                }
                text.resize(before);
                status = 2;
                TTextOutcome failed = converter_.Failure(chunk.texts[i], kOutOfMemory);
                Print(failed, index, first, form_, out);
                Piece piece;
                piece.message = kOutOfMemory;
                if (!endPiece(std::move(piece))) {
                    return false;
                }
            }
        }
        if (!endPiece({})) {
            return false;
        }
        Finish(chunk.number, status);
        return true;
    }

    void Write(const Piece& piece, TBatchOutput& out) const {
        out.Blocks().Write(piece.text);
        if (piece.hasBig) {
            // Its separator is in the text before it.
            Print(piece.big, piece.bigIndex, true, form_, out.Blocks());
        }
        if (!piece.message.empty()) {
            out.Report(piece.message);
        }
    }

    const TConverter& converter_;
    const TOutputForm form_;
    std::size_t limit_ = 0;
    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable doneReady_;
    std::condition_variable roomReady_;
    std::deque<Chunk> work_;
    std::map<std::size_t, Converted> done_;
    std::size_t waiting_ = 0;  // bytes of pieces handed on, not yet written
    bool stop_ = false;
    std::size_t read_ = 0;     // chunks handed out
    std::size_t written_ = 0;  // chunks written
    std::vector<std::thread> threads_;
};

}  // namespace

void TConsoleOutput::Report(const std::string& message) {
    ReportError(message);
}

int RunBatch(TTextSource& texts, const TConverter& converter, TOutputForm form, unsigned jobs,
             TBatchOutput& out) {
    // Someone waiting gets each block as soon as it is made, so one by one.
    if (jobs > 1 && !out.Interactive()) {
        ThreadedBatch batch(converter, form, jobs);
        if (batch.Threads() > 0) {
            return batch.Run(texts, out);
        }
    }
    return RunOneByOne(texts, converter, form, out);
}

}  // namespace keyloom
