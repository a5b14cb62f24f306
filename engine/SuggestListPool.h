#pragma once

// Lists a thread's suggestion searches hand on to its next: a search takes
// a few hundred, allocating them again costs more than the search's own
// work, and memory touched by the last search is still in the cache.
// Internal to the engine.

#include <cstddef>
#include <utility>
#include <vector>

namespace keyloom::detail {

// Not for sharing: each thread keeps its own, so no locks are taken.
template <typename T>
class TListPool {
  public:
    std::vector<T> Take() {
        if (free_.empty()) {
            return {};
        }
        std::vector<T> list = std::move(free_.back());
        free_.pop_back();
        return list;
    }

    // Keeps the list's memory unless it is big or enough are kept.
    void Give(std::vector<T>& list) {
        if (list.capacity() == 0 || list.capacity() > kLargest || free_.size() >= kMostKept) {
            return;
        }
        list.clear();
        free_.push_back(std::move(list));
    }

  private:
    static constexpr std::size_t kLargest = 256;
    static constexpr std::size_t kMostKept = 1024;
    std::vector<std::vector<T>> free_;
};

}  // namespace keyloom::detail
