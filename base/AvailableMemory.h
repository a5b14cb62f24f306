#pragma once

// How much memory the system could give this process now, without
// swapping: what bounds the results a number may have.

#include <cstdint>
#include <optional>
#include <string_view>

namespace keyloom {

// MemAvailable of a /proc/meminfo text, in bytes.
std::optional<std::uint64_t> MemAvailableOf(std::string_view meminfo);

// The room left under a cgroup's memory.max, given its memory.max and
// memory.current texts; nothing when the group has no limit.
std::optional<std::uint64_t> CgroupRoomOf(std::string_view max, std::string_view current);

// The least of the system's available memory and the room the process's
// cgroup leaves, read now.
std::uint64_t AvailableMemory();

}  // namespace keyloom
