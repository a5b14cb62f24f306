#pragma once

// Reads and writes that a signal does not cut short.  A signal handler
// installed without SA_RESTART makes read(2) and write(2) fail with EINTR
// or move fewer bytes than asked; these repeat them.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace keyloom {

// A read or write the system refused, with how many bytes had moved
// before it.  Callers turn it into their own FileError with the reason.
class IoError : public std::system_error {
  public:
    IoError(int error, std::size_t done)
        : std::system_error(error, std::generic_category()), done_(done) {}
    int Error() const { return code().value(); }
    std::size_t Done() const { return done_; }

  private:
    std::size_t done_;
};

// Asked after an interrupted call: true gives up on it.
using TGiveUp = bool (*)();

// One read(2) of up to size bytes, repeated while a signal interrupts it;
// 0 at the end, and 0 too when giveUp says so after an interruption.
std::size_t ReadSome(int fd, char* into, std::size_t size, TGiveUp giveUp = nullptr);
// Reads until size bytes are in or the file ends; returns how many.
std::size_t ReadFully(int fd, char* into, std::size_t size);
// The same from offset with pread(2), leaving the file position alone.
std::size_t ReadFullyAt(int fd, char* into, std::size_t size, std::uint64_t offset);

// One write(2), repeated while a signal interrupts it; returns how many
// bytes went, and 0 when giveUp says so after an interruption.
std::size_t WriteSome(int fd, const char* data, std::size_t size, TGiveUp giveUp = nullptr);
// Writes every byte.
void WriteFully(int fd, std::string_view bytes);

}  // namespace keyloom
