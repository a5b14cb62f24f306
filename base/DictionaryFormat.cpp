#include "base/DictionaryFormat.h"

#include <algorithm>
#include <cstring>

#include "base/Exception.h"

namespace keyloom::format {
namespace {

void PutTextField(std::string& bytes, std::size_t offset, const std::string& text) {
    const auto n = std::min(text.size(), kTextFieldSize);
    std::memcpy(bytes.data() + offset, text.data(), n);
}

// A record area the format's 32-bit cursor cannot address is refused
// before anything is made of it.
void CheckRecordArea(std::size_t count, std::size_t recordSize) {
    if (recordSize != 0 && count > kMaxRecordArea / recordSize) {
        throw Exception("The dictionary would take " + std::to_string(count) + " records of " +
                        std::to_string(recordSize) +
                        " bytes, more than the 2 GiB its format can address.");
    }
}

}  // namespace

std::int32_t ReadInt32LE(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return static_cast<std::int32_t>(value);
}

void WriteInt32LE(char* bytes, std::int32_t value) {
    auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i, u >>= 8) {
        bytes[i] = static_cast<char>(u & 0xFF);
    }
}

std::string ReadTextField(const char* field) {
    const void* nul = std::memchr(field, '\0', kTextFieldSize);
    const auto n = nul ? static_cast<const char*>(nul) - field : kTextFieldSize;
    return std::string(field, n);
}

TRecordWord OwnWordOf(std::string_view record) {
    const void* nul = std::memchr(record.data(), '\0', record.size());
    if (nul == nullptr) {
        return {record, false};
    }
    return {record.substr(0, static_cast<const char*>(nul) - record.data()), true};
}

std::string_view WordAt(std::string_view block, std::size_t offset) {
    if (offset >= block.size()) {
        return {};
    }
    return OwnWordOf(block.substr(offset)).text;
}

TRankBytes RankBytesOf(std::string_view text1) {
    return text1 == kRankedText   ? TRankBytes::kAll
           : text1 == kLevelsText ? TRankBytes::kLevel
                                  : TRankBytes::kNone;
}

TRecordRanks RanksOf(std::string_view record, TRankBytes kept) {
    TRecordRanks ranks;
    const TRecordWord word = OwnWordOf(record);
    if (kept == TRankBytes::kNone || !word.ends) {
        return ranks;
    }
    const std::string_view after = record.substr(word.text.size() + 1);
    const auto byte = [&](std::size_t k) {
        return k < after.size() ? static_cast<std::uint8_t>(after[k]) : std::uint8_t{0};
    };
    // The top bit marks names and abbreviations: not part of the level.
    ranks.level = static_cast<std::uint8_t>(byte(0) & ~kNameBit);
    ranks.name = (byte(0) & kNameBit) != 0;
    if (kept == TRankBytes::kAll) {
        ranks.frequency = byte(1);
        ranks.classes = byte(2);
        ranks.flags = byte(3);
    }
    return ranks;
}

std::string EncodeHeader(const THeader& header) {
    std::string bytes(kHeaderSize, '\0');
    std::memcpy(bytes.data(), kSignature.data(), kSignatureSize);
    PutTextField(bytes, kText1Offset, header.text1);
    PutTextField(bytes, kText2Offset, header.text2);
    WriteInt32LE(bytes.data() + kWordCountOffset, header.wordCount);
    WriteInt32LE(bytes.data() + kRecordSizeOffset, header.recordSize);
    return bytes;
}

std::string EncodeDictionary(const std::vector<std::string>& words, std::int32_t recordSize,
                             const std::string& text1, const std::string& text2) {
    if (recordSize == 0) {
        std::size_t longest = 0;
        for (const auto& w : words) {
            longest = std::max(longest, w.size());
        }
        recordSize = static_cast<std::int32_t>(longest + 1);
    }
    CheckRecordArea(words.size(), static_cast<std::size_t>(recordSize));
    THeader header{text1, text2, static_cast<std::int32_t>(words.size()), recordSize};
    std::string bytes = EncodeHeader(header);
    for (const auto& w : words) {
        std::string record(static_cast<std::size_t>(recordSize), '\0');
        std::memcpy(record.data(), w.data(), std::min(w.size(), record.size()));
        bytes += record;
    }
    return bytes;
}

std::string EncodeLeveledDictionary(const std::vector<TLeveledWord>& words,
                                    const std::string& text2) {
    std::size_t longest = 0;
    for (const auto& w : words) {
        longest = std::max(longest, w.word.size());
    }
    const std::size_t recordSize = longest + 1 + kRankedBytes;
    CheckRecordArea(words.size(), recordSize);
    THeader header{std::string(kRankedText), text2, static_cast<std::int32_t>(words.size()),
                   static_cast<std::int32_t>(recordSize)};
    std::string bytes = EncodeHeader(header);
    bytes.reserve(bytes.size() + words.size() * recordSize);
    for (const auto& w : words) {
        std::string record(recordSize, '\0');
        std::memcpy(record.data(), w.word.data(), w.word.size());
        record[w.word.size() + 1] =
            static_cast<char>((w.level & ~kNameBit) | (w.name ? kNameBit : 0));
        record[w.word.size() + 2] = static_cast<char>(w.frequency);
        record[w.word.size() + 3] = static_cast<char>(w.classes);
        record[w.word.size() + 4] = static_cast<char>(w.flags);
        bytes += record;
    }
    return bytes;
}

}  // namespace keyloom::format
