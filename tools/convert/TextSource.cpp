#include "tools/convert/TextSource.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/FileIo.h"
#include "tools/convert/StopSignal.h"

namespace keyloom {

bool TArgumentTexts::Next(std::string& text) {
    if (next_ == texts_.size()) {
        return false;
    }
    text = texts_[next_++];
    return true;
}

bool TLineReader::Fill() {
    if (ended_) {
        return false;
    }
    constexpr std::size_t kBlock = 1 << 16;
    const std::size_t held = buffer_.size();
    buffer_.resize(held + kBlock);
    std::size_t n = 0;
    try {
        // Stopped, it gives 0: what was read is all there is.
        n = ReadSome(fd_, buffer_.data() + held, kBlock, StopRequested);
    } catch (const IoError& e) {
        buffer_.resize(held);
        throw ReadError(std::string("read error: ") + std::strerror(e.Error()));
    }
    buffer_.resize(held + n);
    ended_ = n == 0;
    return !ended_;
}

bool TLineReader::Next(std::string& text) {
    while (true) {
        // Only the bytes not searched before, so a long line costs linear time.
        const auto newline = buffer_.find('\n', std::max(start_, searched_));
        if (newline != std::string::npos) {
            text.assign(buffer_, start_, newline - start_);
            start_ = searched_ = newline + 1;
            return true;
        }
        searched_ = buffer_.size();
        if (ended_) {
            if (start_ == buffer_.size()) {
                return false;
            }
            text.assign(buffer_, start_);
            start_ = searched_ = buffer_.size();
            return true;
        }
        if (buffer_.size() - start_ > limit_) {
            // Too long to be a text: keep what shows it, skip to its end.
            text.assign(buffer_, start_, limit_ + 1);
            buffer_.clear();
            start_ = searched_ = 0;
            while (Fill()) {
                const auto end = buffer_.find('\n');
                if (end != std::string::npos) {
                    buffer_.erase(0, end + 1);
                    return true;
                }
                buffer_.clear();
            }
            return true;
        }
        buffer_.erase(0, start_);
        searched_ -= start_;
        start_ = 0;
        Fill();
    }
}

}  // namespace keyloom
