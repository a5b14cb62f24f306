#include "tools/dict/Frequencies.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Exception.h"

namespace keyloom::wordlist {

std::string_view FrequencyText();  // generated

namespace {

std::uint64_t ParseCount(std::string_view digits, std::string_view line) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        throw Exception("The frequency table has a malformed line \"" + std::string(line) + "\".");
    }
    return value;
}

}  // namespace

TFrequencyTable::TFrequencyTable(std::string_view text) {
    while (!text.empty()) {
        const auto eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (line.starts_with("#total ")) {
            total_ = ParseCount(line.substr(7), line);
            continue;
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) {
            throw Exception("The frequency table has a malformed line \"" + std::string(line) +
                            "\".");
        }
        counts_[std::string(line.substr(0, tab))] += ParseCount(line.substr(tab + 1), line);
    }
    if (total_ == 0) {
        for (const auto& [word, count] : counts_) {
            total_ += count;
        }
    }
}

const TFrequencyTable& TFrequencyTable::Builtin() {
    static const TFrequencyTable table(FrequencyText());
    return table;
}

std::uint8_t TFrequencyTable::ByteOf(const std::string& word) const {
    const auto found = counts_.find(word);
    if (found == counts_.end() || found->second == 0 || total_ == 0) {
        return 0;
    }
    const double zipf =
        std::log10(static_cast<double>(found->second) * 1e9 / static_cast<double>(total_));
    return static_cast<std::uint8_t>(std::clamp(std::lround(zipf * 10), 1L, 255L));
}

}  // namespace keyloom::wordlist
