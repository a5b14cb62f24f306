#include "app/ResultBound.h"

#include <QString>
#include <algorithm>

#include "base/AvailableMemory.h"
#include "engine/WordSearch.h"

namespace keyloom {

std::uint64_t ResultBoxBytesPerLine(std::size_t width) {
    // The string's header, its UTF-16 text with a terminator, and the
    // allocator's own word, rounded up to its 16-byte steps.
    constexpr std::uint64_t kHeader = 16;
    constexpr std::uint64_t kAllocator = 8;
    const std::uint64_t block = (kHeader + 2 * (width + 1) + kAllocator + 15) / 16 * 16;
    return sizeof(QString) + block;
}

std::uint64_t ResultBoxMaxResults(std::size_t width) {
    const std::uint64_t perResult = kResultListBytesPerResult + ResultBoxBytesPerLine(width);
    return std::max<std::uint64_t>(1, AvailableMemory() / 2 / perResult);
}

}  // namespace keyloom
