#pragma once

// Work begun on a thread of its own, for a result asked for later: the
// asker waits on the future, which hands it the work's failure.

#include <future>
#include <system_error>
#include <utility>

namespace keyloom {

// Starts work into ahead.  False, ahead left as it was, when the system
// gives no thread: whoever asks then does the work itself.
template <typename T, typename Work>
bool StartAhead(std::future<T>& ahead, Work&& work) {
    try {
        ahead = std::async(std::launch::async, std::forward<Work>(work));
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

}  // namespace keyloom
