#pragma once

// Output gathered in one large buffer and handed on in big pieces, every
// write checked.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/Exception.h"

namespace keyloom {

// Standard output failed: the message is "write error: " and the reason.
class WriteError : public Exception {
  public:
    using Exception::Exception;
};

// The reader of standard output went away (a closed pipe): nothing to say.
class BrokenPipe : public Exception {
  public:
    BrokenPipe() : Exception("broken pipe") {}
};

class TOutputBuffer {
  public:
    virtual ~TOutputBuffer() = default;
    TOutputBuffer(const TOutputBuffer&) = delete;
    TOutputBuffer& operator=(const TOutputBuffer&) = delete;

    void Write(std::string_view text);
    void Put(char c) { *Reserve(1) = c, Commit(1); }
    // Room for at least n bytes at the returned place; Commit says how many
    // of them were filled.
    char* Reserve(std::size_t n) {
        if (capacity_ - used_ < n) {
            MakeRoom(n);
        }
        return buffer_.get() + used_;
    }
    void Commit(std::size_t n) { used_ += n; }
    std::size_t Room() const { return capacity_ - used_; }
    void Flush();

  protected:
    explicit TOutputBuffer(std::size_t capacity);
    virtual void Drain(const char* data, std::size_t size) = 0;

  private:
    void MakeRoom(std::size_t n);

    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

// To a file descriptor, standard output as a rule.
class TFileOutput : public TOutputBuffer {
  public:
    explicit TFileOutput(int fd);
    ~TFileOutput() override;
    // A terminal is written to line by line, as the user waits for it.
    bool IsTerminal() const { return terminal_; }
    // Flushes and closes the descriptor; a failure of either is a write error.
    void Close();

  protected:
    void Drain(const char* data, std::size_t size) override;

  private:
    int fd_;
    bool terminal_;
    bool wrote_ = false;
    bool atLineEnd_ = true;  // what was written ends with a whole line
};

// Into a string, for output made ahead of its turn.
class TStringOutput : public TOutputBuffer {
  public:
    explicit TStringOutput(std::string& text) : TOutputBuffer(4096), text_(text) {}
    ~TStringOutput() override { Flush(); }

  protected:
    void Drain(const char* data, std::size_t size) override { text_.append(data, size); }

  private:
    std::string& text_;
};

}  // namespace keyloom
