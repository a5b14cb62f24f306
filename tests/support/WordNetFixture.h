/*
 * Builds a small WordNet database on disk for tests from an in-memory table of synsets and
 * exception entries. WriteWordNet lays out each data file twice, so that every synset's byte
 * offset, which other lines quote as a pointer target, is known before the final text is kept. It
 * then gathers the synsets' words into one index file per entry of kPartsOfSpeech and writes an
 * exception list beside each. The returned map lets a test refer to a synset by the id it used in
 * the table instead of by a computed offset.
 */
#pragma once

// A tiny WordNet in WordNet's own file format, written from a table of
// synsets whose pointers name their targets by id; the byte offsets of
// data.* and the index files are worked out here, as WordNet's tools do.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dictionary/WordNet.h"

namespace keyloom::testing {

struct TFixtureSynset {
    std::string id;
    wordnet::TPartOfSpeech pos = wordnet::TPartOfSpeech::Noun;
    std::vector<std::string> words;  // as in the file, e.g. "hot_tub", "galore(ip)"
    struct Link {
        std::string symbol;
        std::string target;
        // Written verbatim as the pointer's last field, after the target's part-of-speech letter.
        std::string words = "0000";
    };
    std::vector<Link> pointers;
    std::string gloss;
    // When set, the line carries 's' in place of the part-of-speech letter, but the synset is
    // still stored and indexed under pos.
    bool satellite = false;
};

struct TFixtureExceptions {
    wordnet::TPartOfSpeech pos;
    std::string inflected;
    std::vector<std::string> bases;
};

// Picks the letter at the enum's integer value, so only values 0 to 3 are valid.
inline char PosChar(wordnet::TPartOfSpeech pos) {
    return "nvar"[static_cast<int>(pos)];
}

// Writes index.*, data.* and *.exc (empty where the table has nothing) to
// the folder and returns each synset's offset by id.
inline std::map<std::string, std::uint32_t> WriteWordNet(
    const std::filesystem::path& folder, const std::vector<TFixtureSynset>& synsets,
    const std::vector<TFixtureExceptions>& exceptions = {}) {
    using wordnet::TPartOfSpeech;
    // Heads every data and index file, so the first synset's offset is the licence's length, not
    // 0.
    const std::string licence =
        "  1 This is a fixture, not WordNet.  \n  2 Its lines sort first.  \n";
    std::map<std::string, std::uint32_t> offsets;
    std::map<std::string, TPartOfSpeech> posOf;
    for (const auto& s : synsets) {
        posOf[s.id] = s.pos;
    }
    auto line = [&](const TFixtureSynset& s) {
        char buffer[64];
        // The offset is padded to eight digits and the word count printed as two hex digits, so a
        // line's length never depends on offset values below 10^8.
        std::snprintf(buffer, sizeof buffer, "%08u 00 %c %02zx ", offsets[s.id],
                      s.satellite ? 's' : PosChar(s.pos), s.words.size());
        std::string text = buffer;
        for (const auto& w : s.words) {
            text += w + " 0 ";
        }
        std::snprintf(buffer, sizeof buffer, "%03zu", s.pointers.size());
        text += buffer;
        for (const auto& p : s.pointers) {
            // posOf.at throws std::out_of_range when a pointer names an id that is not in the
            // table.
            std::snprintf(buffer, sizeof buffer, " %s %08u %c %s", p.symbol.c_str(),
                          offsets[p.target], PosChar(posOf.at(p.target)), p.words.c_str());
            text += buffer;
        }
        if (s.pos == TPartOfSpeech::Verb) {
            text += " 01 + 08 00";
        }
        return text + " | " + s.gloss + "  \n";
    };
    std::map<TPartOfSpeech, std::string> data;
    // On pass 0 a pointer to a later synset reads 0, which operator[] inserts; because every
    // offset prints as eight digits, pass 1 yields lines of the same lengths, so pass 0's offsets
    // are already the final ones. If the licence and first line take 130 bytes, the second synset
    // sits at 130 on both passes.
    for (int pass = 0; pass < 2; ++pass) {  // offsets are fixed width: lengths first
        data.clear();
        for (const auto pos : wordnet::kPartsOfSpeech) {
            data[pos] = licence;
        }
        for (const auto& s : synsets) {
            offsets[s.id] = static_cast<std::uint32_t>(data[s.pos].size());
            data[s.pos] += line(s);
        }
    }
    struct Lemma {
        std::vector<std::uint32_t> offsets;
        std::set<std::string> symbols;
    };
    std::map<TPartOfSpeech, std::map<std::string, Lemma>> index;
    for (const auto& s : synsets) {
        for (auto w : s.words) {
            // Drops a marker such as "(ip)"; a word with no '(' stays whole, since find returns
            // npos.
            w = w.substr(0, w.find('('));
            for (auto& c : w) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            // Lemmas are keyed in lowercase per part of speech, so "Hot_tub" in two synsets
            // gathers both offsets in table order; a word listed twice in one synset adds its
            // offset twice.
            auto& lemma = index[s.pos][w];
            lemma.offsets.push_back(offsets[s.id]);
            // Symbols come from every pointer of every synset holding the lemma; the set removes
            // duplicates and sorts them.
            for (const auto& p : s.pointers) {
                lemma.symbols.insert(p.symbol);
            }
        }
    }
    for (const auto pos : wordnet::kPartsOfSpeech) {
        const std::string suffix(wordnet::FileSuffix(pos));
        std::ofstream(folder / ("data." + suffix), std::ios::binary) << data[pos];
        std::string text = licence;
        // Iterating the std::map writes index lines sorted by the lemma's bytes.
        for (const auto& [lemma, entry] : index[pos]) {
            text += lemma + ' ' + PosChar(pos) + ' ' + std::to_string(entry.offsets.size()) + ' ' +
                    std::to_string(entry.symbols.size()) + ' ';
            for (const auto& symbol : entry.symbols) {
                text += symbol + ' ';
            }
            // The synset count appears twice, followed by a 0, before the offsets.
            text += std::to_string(entry.offsets.size()) + " 0";
            for (const auto offset : entry.offsets) {
                char buffer[16];
                std::snprintf(buffer, sizeof buffer, " %08u", offset);
                text += buffer;
            }
            text += "  \n";
        }
        std::ofstream(folder / ("index." + suffix), std::ios::binary) << text;
        std::map<std::string, std::string> exc;
        for (const auto& e : exceptions) {
            if (e.pos == pos) {
                // Repeated inflected forms merge into one line, with bases appended in table
                // order.
                auto& bases = exc[e.inflected];
                for (const auto& b : e.bases) {
                    bases += ' ' + b;
                }
            }
        }
        std::string excText;
        for (const auto& [inflected, bases] : exc) {
            excText += inflected + bases + '\n';
        }
        // Written even when empty, so every part of speech has its exception file.
        std::ofstream(folder / (suffix + ".exc"), std::ios::binary) << excText;
    }
    return offsets;
}

}  // namespace keyloom::testing
