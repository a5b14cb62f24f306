#include "tools/dict/Folding.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include "base/Exception.h"

namespace keyloom::wordlist {
namespace {

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Upper-cases a..z in place; false when anything else but A..Z is left.
bool UpperLetters(std::string& word) {
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

icu::UnicodeString Decode(std::string_view text, TEncoding encoding) {
    if (encoding == TEncoding::Utf8) {
        // Malformed bytes become U+FFFD, which has no A..Z form.
        return icu::UnicodeString::fromUTF8(
            icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    }
    icu::UnicodeString decoded;
    for (const char c : text) {
        decoded.append(static_cast<UChar>(static_cast<unsigned char>(c)));
    }
    return decoded;
}

}  // namespace

struct TLetterFolder::Icu {
    std::unique_ptr<icu::Transliterator> toAscii;
    const icu::Normalizer2* composed = nullptr;
};

TLetterFolder::TLetterFolder() : icu_(std::make_unique<Icu>()) {
    UErrorCode status = U_ZERO_ERROR;
    icu_->toAscii.reset(icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
    icu_->composed = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        throw Exception(std::string("Cannot load ICU's Latin-ASCII transliteration: ") +
                        u_errorName(status) + ".");
    }
}

TLetterFolder::~TLetterFolder() = default;

std::string TLetterFolder::Fold(std::string_view text, TEncoding encoding) {
    std::string word;
    if (IsAscii(text)) {
        word.assign(text);
    } else {
        UErrorCode status = U_ZERO_ERROR;
        const auto composed = icu_->composed->normalize(Decode(text, encoding), status);
        if (U_FAILURE(status)) {
            return {};
        }
        for (std::int32_t i = 0; i < composed.length();) {
            const UChar32 c = composed.char32At(i);
            i += U16_LENGTH(c);
            if (c < 0x80) {
                word += static_cast<char>(c);
            } else {
                word += FoldedCharacter(c);
            }
        }
    }
    return UpperLetters(word) ? word : std::string{};
}

// The transliterator's rules cost some 20 µs a word; on composed text they
// act on each character alone, so each character is folded once.
const std::string& TLetterFolder::FoldedCharacter(std::int32_t codePoint) {
    auto found = folded_.find(codePoint);
    if (found == folded_.end()) {
        icu::UnicodeString character(static_cast<UChar32>(codePoint));
        icu_->toAscii->transliterate(character);
        std::string ascii;
        character.toUTF8String(ascii);
        found = folded_.emplace(codePoint, std::move(ascii)).first;
    }
    return found->second;
}

}  // namespace keyloom::wordlist
