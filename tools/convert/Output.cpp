#include "tools/convert/Output.h"

#include <algorithm>
#include <cstdio>

#include "engine/ConvertOutcome.h"
#include "engine/SuggestExplain.h"

namespace keyloom {
namespace {

const char* KindName(TOutcomeKind kind) {
    switch (kind) {
        case TOutcomeKind::Empty:
            return "empty";
        case TOutcomeKind::Phonewords:
            return "phonewords";
        case TOutcomeKind::Digits:
            return "digits";
        case TOutcomeKind::Invalid:
            return "invalid";
        case TOutcomeKind::NotFound:
            return "not found";
        case TOutcomeKind::NothingMemorable:
            return "none";
        case TOutcomeKind::Failed:
            return "error";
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
                         : lead >= 0xE0 && lead <= 0xEF ? 3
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

namespace {

// Each result with what goes before and after it, straight from the list
// into the buffer.  Results hold digits, dashes and letters A to Z only, so
// they need no JSON escapes.
void WriteEach(const TResultList& list, std::size_t from, std::size_t to, std::string_view before,
               std::string_view after, TOutputBuffer& out) {
    const std::size_t width = list.Width();
    const std::size_t line = before.size() + width + after.size();
    for (std::size_t i = from; i < to;) {
        char* at = out.Reserve(line);
        const std::size_t fit = std::min(out.Room() / line, to - i);
        for (const std::size_t end = i + fit; i < end; ++i) {
            at = std::copy(before.begin(), before.end(), at);
            list.CopyTo(i, at);
            at = std::copy(after.begin(), after.end(), at + width);
        }
        out.Commit(fit * line);
    }
}

}  // namespace

void WriteLines(const TTextOutcome& outcome, TOutputBuffer& out) {
    switch (outcome.kind) {
        case TOutcomeKind::Empty:
        case TOutcomeKind::NothingMemorable:  // said on standard error
        case TOutcomeKind::Failed:
            break;
        case TOutcomeKind::Invalid:
            out.Write(kWrongNumberText);
            out.Put('\n');
            break;
        case TOutcomeKind::NotFound:
            out.Write(kNotFoundText);
            out.Put('\n');
            break;
        case TOutcomeKind::Phonewords:
        case TOutcomeKind::Digits:
            for (std::size_t i = 0; i < outcome.results.size(); ++i) {
                out.Write(outcome.results[i]);
                out.Put('\n');
                if (i < outcome.why.size()) {
                    out.Write("  why: ");
                    out.Write(ExplanationLine(outcome.why[i]));
                    out.Put('\n');
                }
            }
            WriteEach(outcome.phonewords, 0, outcome.phonewords.size(), {}, "\n", out);
            break;
    }
}

namespace {

// "input", "text", "kind" and, for a failure, "error", without braces.
void WriteJsonHead(const TTextOutcome& outcome, TOutputBuffer& out) {
    out.Write("\"input\":");
    out.Write(JsonString(outcome.input));
    out.Write(",\"text\":");
    out.Write(JsonString(outcome.text));
    out.Write(",\"kind\":\"");
    out.Write(KindName(outcome.kind));
    out.Write("\"");
    if (outcome.kind == TOutcomeKind::Failed) {
        out.Write(",\"error\":");
        out.Write(JsonString(outcome.error));
    }
}

}  // namespace

void WriteJsonLines(const TTextOutcome& outcome, std::size_t index, TOutputBuffer& out) {
    const std::string at = "{\"index\":" + std::to_string(index);
    out.Write(at);
    out.Write(",");
    WriteJsonHead(outcome, out);
    out.Write("}\n");
    const std::string before = at + ",\"result\":\"";
    for (std::size_t i = 0; i < outcome.results.size(); ++i) {
        out.Write(at);
        out.Write(",\"result\":");
        out.Write(JsonString(outcome.results[i]));
        if (i < outcome.dialled.size()) {
            out.Write(",\"dialled\":");
            out.Write(std::to_string(outcome.dialled[i]));
        }
        out.Write("}\n");
    }
    WriteEach(outcome.phonewords, 0, outcome.phonewords.size(), before, "\"}\n", out);
}

void WriteJson(const TTextOutcome& outcome, TOutputBuffer& out) {
    out.Write("{");
    WriteJsonHead(outcome, out);
    out.Write(",\"results\":[");
    const char* comma = "";
    for (const auto& result : outcome.results) {
        out.Write(comma);
        out.Write(JsonString(result));
        comma = ",";
    }
    if (const std::size_t n = outcome.phonewords.size(); n > 0) {
        out.Write(comma);
        WriteEach(outcome.phonewords, 0, n - 1, "\"", "\",", out);
        WriteEach(outcome.phonewords, n - 1, n, "\"", "\"", out);
    }
    out.Write("]");
    if (!outcome.why.empty()) {
        out.Write(",\"why\":[");
        for (std::size_t i = 0; i < outcome.why.size(); ++i) {
            out.Write(i ? ",[" : "[");
            for (std::size_t k = 0; k < outcome.why[i].size(); ++k) {
                const auto& p = outcome.why[i][k];
                out.Write(k ? ",{\"part\":\"" : "{\"part\":\"");
                out.Write(KindName(p.kind));
                out.Write("\",\"text\":");
                out.Write(JsonString(p.text));
                out.Write(",\"cost\":");
                out.Write(std::to_string(p.cost));
                if (p.frequency >= 0) {
                    out.Write(",\"frequency\":");
                    out.Write(std::to_string(p.frequency));
                }
                if (!p.note.empty()) {
                    out.Write(",\"note\":");
                    out.Write(JsonString(p.note));
                }
                out.Write("}");
            }
            out.Write("]");
        }
        out.Write("]");
    }
    if (!outcome.dialled.empty()) {
        out.Write(",\"dialled\":[");
        for (std::size_t i = 0; i < outcome.dialled.size(); ++i) {
            out.Write(i ? "," : "");
            out.Write(std::to_string(outcome.dialled[i]));
        }
        out.Write("]");
    }
    out.Write("}\n");
}

int ExitStatus(const TTextOutcome& outcome) {
    switch (outcome.kind) {
        case TOutcomeKind::Phonewords:
        case TOutcomeKind::Digits:
            return 0;
        case TOutcomeKind::Failed:
            return 2;
        default:
            return 1;
    }
}

}  // namespace keyloom
