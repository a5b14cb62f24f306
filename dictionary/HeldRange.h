#pragma once

#include <cstddef>
#include <utility>

namespace keyloom {

// A stretch of the loaded records that came from the file's data,
// [first, second); the rest is NUL bytes (the file's holes).
using THeldRange = std::pair<std::size_t, std::size_t>;

}  // namespace keyloom
