#pragma once

// Folding the words of any Latin-script list to the letters A..Z.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace keyloom::wordlist {

enum class TEncoding { Utf8, Latin1 };

// Folds with ICU's Latin-ASCII transliteration and upper case: Fünf gives
// FUNF, Straße STRASSE, Ærø AERO, œuvre OEUVRE.
class TLetterFolder {
  public:
    TLetterFolder();
    ~TLetterFolder();
    TLetterFolder(const TLetterFolder&) = delete;
    TLetterFolder& operator=(const TLetterFolder&) = delete;

    // The word in A..Z, or empty when something in it has no A..Z form
    // (apostrophes, digits, blanks, other scripts, bytes that are not text
    // in the encoding).
    std::string Fold(std::string_view text, TEncoding encoding);

  private:
    const std::string& FoldedCharacter(std::int32_t codePoint);

    struct Icu;
    std::unique_ptr<Icu> icu_;
    std::unordered_map<std::int32_t, std::string> folded_;
};

}  // namespace keyloom::wordlist
