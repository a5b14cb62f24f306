/*
 * Checks how free memory is read. MemAvailableOf takes text in the kernel's meminfo layout and
 * gives the MemAvailable figure, multiplied from kB into bytes; it gives nothing when the line is
 * absent, has no number, or the number cannot be held. CgroupRoomOf gives a group's limit less its
 * usage, and never less than zero.
 */
#include <gtest/gtest.h>

#include "base/AvailableMemory.h"

namespace keyloom {
namespace {

TEST(AvailableMemory, ReadsMemAvailableInBytes) {
    const std::pair<std::string, std::optional<std::uint64_t>> cases[] = {
        {"MemTotal:       24684104 kB\nMemFree:        23420808 kB\n"
         "MemAvailable:   24132212 kB\nBuffers:            1024 kB\n",
         24132212ull * 1024},
        {"MemAvailable: 0 kB", 0},
        {"MemTotal: 1 kB\nMemFree: 1 kB\n", std::nullopt},        // a kernel before 3.14
        {"XMemAvailable: 5 kB\nMemAvailable:x\n", std::nullopt},  // no number
        {"MemAvailable: 99999999999999999999 kB\n", std::nullopt},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(MemAvailableOf(text), bytes) << text;
    }
}

TEST(AvailableMemory, CgroupLeavesItsLimitLessWhatItUses) {
    // 1073741824 less 268435456 leaves 805306368. A limit of "max" has no number to subtract from,
    // so no room is given.
    EXPECT_EQ(CgroupRoomOf("1073741824\n", "268435456\n"), 805306368u);
    EXPECT_EQ(CgroupRoomOf("100\n", "300\n"), 0u);  // over its limit already
    EXPECT_EQ(CgroupRoomOf("max\n", "268435456\n"), std::nullopt);
    EXPECT_EQ(CgroupRoomOf("", ""), std::nullopt);  // no such group
    EXPECT_GT(AvailableMemory(), 0u);
}

}  // namespace
}  // namespace keyloom
