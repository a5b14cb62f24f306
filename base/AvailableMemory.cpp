#include "base/AvailableMemory.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace keyloom {
namespace {

std::optional<std::uint64_t> NumberAt(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data() + start) {
        return std::nullopt;
    }
    return value;
}

std::string Slurp(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::uint64_t> MemAvailableOf(std::string_view meminfo) {
    constexpr std::string_view kField = "MemAvailable:";
    for (std::size_t at = 0; at < meminfo.size();) {
        const auto end = std::min(meminfo.find('\n', at), meminfo.size());
        const auto line = meminfo.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(kField)) {
            continue;
        }
        const auto kib = NumberAt(line.substr(kField.size()));
        if (!kib || *kib > UINT64_MAX / 1024) {
            return std::nullopt;
        }
        return *kib * 1024;  // the kernel counts in kB of 1024 bytes
    }
    return std::nullopt;
}

std::optional<std::uint64_t> CgroupRoomOf(std::string_view max, std::string_view current) {
    const auto limit = NumberAt(max);  // "max" for none
    const auto used = NumberAt(current);
    if (!limit || !used) {
        return std::nullopt;
    }
    return *limit > *used ? *limit - *used : 0;
}

std::uint64_t AvailableMemory() {
    std::optional<std::uint64_t> available = MemAvailableOf(Slurp("/proc/meminfo"));
    if (!available) {
        const long pages = ::sysconf(_SC_AVPHYS_PAGES);
        const long size = ::sysconf(_SC_PAGESIZE);
        available = pages > 0 && size > 0 ? std::uint64_t(pages) * std::uint64_t(size) : 0;
    }
    // The limit of the process's own group: cgroup v2 names it in
    // /proc/self/cgroup ("0::/path"); v1 shows it at its mount.
    std::string v2 = Slurp("/proc/self/cgroup");
    const auto path = v2.find("0::");
    v2 = path == std::string::npos
             ? std::string()
             : "/sys/fs/cgroup" + v2.substr(path + 3, v2.find('\n', path) - path - 3);
    const std::pair<std::string, std::string> limits[] = {
        {v2 + "/memory.max", v2 + "/memory.current"},
        {"/sys/fs/cgroup/memory/memory.limit_in_bytes",
         "/sys/fs/cgroup/memory/memory.usage_in_bytes"}};
    for (const auto& [max, current] : limits) {
        if (const auto room = CgroupRoomOf(Slurp(max.c_str()), Slurp(current.c_str()))) {
            available = std::min(*available, *room);
        }
    }
    return *available;
}

}  // namespace keyloom
