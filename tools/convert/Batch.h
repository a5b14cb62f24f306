#pragma once

// Converting a batch of texts: one at a time, or on several threads with
// the output in the order of the texts.

#include "tools/convert/Converter.h"
#include "tools/convert/Output.h"
#include "tools/convert/OutputBuffer.h"
#include "tools/convert/TextSource.h"

namespace keyloom {

// Where a batch goes: the texts' blocks, and the messages of failed texts.
class TBatchOutput {
  public:
    virtual ~TBatchOutput() = default;
    virtual TOutputBuffer& Blocks() = 0;
    // Someone waits for each block: it is handed on as soon as it is made.
    virtual bool Interactive() const = 0;
    // One message, in the order of the texts; called from one thread only.
    virtual void Report(const std::string& message) = 0;
};

// Standard output, and standard error after the program's name.
class TConsoleOutput : public TBatchOutput {
  public:
    explicit TConsoleOutput(TFileOutput& out) : out_(out) {}
    TOutputBuffer& Blocks() override { return out_; }
    bool Interactive() const override { return out_.IsTerminal(); }
    void Report(const std::string& message) override;

  private:
    TFileOutput& out_;
};

// Converts every text and prints its block, flushing after each when the
// output is interactive; returns the worst exit status.  jobs > 1 spreads
// the work over that many threads (fewer when the system gives fewer); a
// big outcome is written in its turn and freed, so memory stays that of
// one thread.  A stop signal ends the batch after a whole text.
int RunBatch(TTextSource& texts, const TConverter& converter, TOutputForm form, unsigned jobs,
             TBatchOutput& out);

}  // namespace keyloom
