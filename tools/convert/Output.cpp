#include "Output.h"

#include <cstdio>

namespace keyloom {
namespace {

const char* KindName(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::Empty:
            return "empty";
        case OutcomeKind::Phonewords:
            return "phonewords";
        case OutcomeKind::Digits:
            return "digits";
        case OutcomeKind::Invalid:
            return "invalid";
        case OutcomeKind::NotFound:
            return "not found";
    }
    return "empty";
}

// The code point of the UTF-8 sequence at bytes[i], advancing i; U+FFFD and
// one byte for anything malformed, overlong or a surrogate.
char32_t NextCodePoint(std::string_view bytes, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                         : lead >= 0xE0                 ? 3
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                                                        : 0;
    if (length == 0 || i + length > bytes.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

void AppendEscape(std::string& out, unsigned unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", unit);
    out += escape;
}

}  // namespace

std::string JsonString(std::string_view bytes) {
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        const char32_t cp = NextCodePoint(bytes, i);
        if (cp == '"' || cp == '\\') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (cp < 0x10000) {
            AppendEscape(out, static_cast<unsigned>(cp));
        } else {
            const char32_t v = cp - 0x10000;
            AppendEscape(out, 0xD800 + static_cast<unsigned>(v >> 10));
            AppendEscape(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
        }
    }
    return out + "\"";
}

void WriteLines(const ConvertOutcome& outcome, std::ostream& out) {
    switch (outcome.kind) {
        case OutcomeKind::Empty:
            break;
        case OutcomeKind::Invalid:
            out << kWrongNumberText << '\n';
            break;
        case OutcomeKind::NotFound:
            out << kNotFoundText << '\n';
            break;
        case OutcomeKind::Phonewords:
        case OutcomeKind::Digits:
            for (const auto& line : outcome.results) {
                out << line << '\n';
            }
            break;
    }
}

void WriteJson(const ConvertOutcome& outcome, std::ostream& out) {
    out << "{\"input\":" << JsonString(outcome.input) << ",\"text\":" << JsonString(outcome.text)
        << ",\"kind\":\"" << KindName(outcome.kind) << "\",\"results\":[";
    for (std::size_t i = 0; i < outcome.results.size(); ++i) {
        out << (i ? "," : "") << JsonString(outcome.results[i]);
    }
    out << ']';
    if (!outcome.dialled.empty()) {
        out << ",\"dialled\":[";
        for (std::size_t i = 0; i < outcome.dialled.size(); ++i) {
            out << (i ? "," : "") << outcome.dialled[i];
        }
        out << ']';
    }
    out << "}\n";
}

int ExitStatus(const ConvertOutcome& outcome) {
    return outcome.kind == OutcomeKind::Phonewords || outcome.kind == OutcomeKind::Digits ? 0 : 1;
}

}  // namespace keyloom
