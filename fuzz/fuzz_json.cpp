// Any bytes as the texts of an outcome, written as JSON and as JSON lines:
// the output is printable ASCII, every string is closed and every escape is
// one JSON knows, and a text of valid UTF-8 reads back as itself.

#include <cstdlib>
#include <string>

#include "tools/convert/Output.h"

namespace {

using namespace keyloom;

// Decodes one JSON string literal at s[i] (which is '"'), advancing i past
// it; aborts on anything JSON would refuse.  Code points come back as UTF-8.
std::string ReadString(const std::string& s, std::size_t& i) {
    if (s[i] != '"') {
        std::abort();
    }
    std::string text;
    const auto put = [&](char32_t cp) {
        if (cp < 0x80) {
            text += static_cast<char>(cp);
        } else if (cp < 0x800) {
            text += static_cast<char>(0xC0 | (cp >> 6));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            text += static_cast<char>(0xE0 | (cp >> 12));
            text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (cp >> 18));
            text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        }
    };
    const auto hex4 = [&](std::size_t at) {
        if (at + 4 > s.size()) {
            std::abort();
        }
        return static_cast<char32_t>(std::stoul(s.substr(at, 4), nullptr, 16));
    };
    for (++i; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            ++i;
            return text;
        }
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            std::abort();  // raw control or non-ASCII byte
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        const char e = s.at(++i);
        if (e == '"' || e == '\\' || e == '/') {
            text += e;
        } else if (e == 'u') {
            char32_t cp = hex4(i + 1);
            i += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (s.compare(i + 1, 2, "\\u") != 0) {
                    std::abort();  // a lone high surrogate
                }
                const char32_t low = hex4(i + 3);
                if (low < 0xDC00 || low > 0xDFFF) {
                    std::abort();
                }
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 6;
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                std::abort();  // a lone low surrogate
            }
            put(cp);
        } else if (e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't') {
            std::abort();
        }
    }
    std::abort();  // never closed
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string quoted = JsonString(bytes);
    std::size_t i = 0;
    const std::string back = ReadString(quoted, i);
    if (i != quoted.size()) {
        std::abort();
    }
    // Text without U+FFFD that survives must be the input exactly.
    if (back.find("\xEF\xBF\xBD") == std::string::npos && back != bytes) {
        std::abort();
    }
    const auto half = bytes.size() / 2;
    TTextOutcome outcome{bytes.substr(0, half),
                         bytes.substr(half),
                         TOutcomeKind::Failed,
                         {bytes, "", bytes.substr(half)}};
    outcome.error = bytes;
    outcome.dialled = {1, 2};
    std::string written;
    {
        TStringOutput out(written);
        WriteJson(outcome, out);
        WriteJsonLines(outcome, 7, out);
    }
    // Every line is one object whose strings all close.
    std::size_t at = 0;
    while (at < written.size()) {
        const auto end = written.find('\n', at);
        if (end == std::string::npos || written[at] != '{' || written[end - 1] != '}') {
            std::abort();
        }
        for (std::size_t k = at; k < end; ++k) {
            if (written[k] == '"') {
                ReadString(written, k);
                --k;
            }
        }
        at = end + 1;
    }
    return 0;
}
