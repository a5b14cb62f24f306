#pragma once

// A reader of WordNet's database files (index.*, data.*, *.exc; the format
// of wndb(5WN)) in one folder.  A query reads only the lines it needs: the
// index and exception files are sorted, so a lemma is found by binary search
// over byte offsets, and a synset is read at its offset in data.<pos>.
// Damaged files and a missing folder raise keyloom::Exception with the
// message for the user.  One object serves one thread at a time (it keeps
// its files open between queries).

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exception.h"

namespace keyloom::wordnet {

// Where Debian's wordnet-base puts WordNet 3.0.
inline constexpr const char* kDefaultFolder = "/usr/share/wordnet";

enum class TPartOfSpeech : std::uint8_t { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<TPartOfSpeech, 4> kPartsOfSpeech = {
    TPartOfSpeech::Noun, TPartOfSpeech::Verb, TPartOfSpeech::Adjective, TPartOfSpeech::Adverb};

// "noun", "verb", "adj", "adv": the file name endings.
std::string_view FileSuffix(TPartOfSpeech pos);

// The relations of WordNet's pointers that Keyloom tells apart.
enum class TRelation : std::uint8_t {
    Antonym,                // !
    Hypernym,               // @ and @i: the more general
    Hyponym,                // ~ and ~i: the more particular
    Holonym,                // #m #s #p: the whole it is part or member of
    Meronym,                // %m %s %p: its parts and members
    DerivationallyRelated,  // +  (PLUMB, PLUMBING)
    Pertainym,              // \  of adjectives; "derived from" of adverbs
    SimilarTo,              // &
    AlsoSee,                // ^
    Attribute,              // =
    Entailment,             // *
    Cause,                  // >
    VerbGroup,              // $
    Participle,             // <
    Domain,                 // ;c ;r ;u
    DomainMember,           // -c -r -u
    Other,
};

TRelation RelationOfSymbol(std::string_view symbol);

struct TPointer {
    TRelation relation = TRelation::Other;
    std::string symbol;  // as in the file, e.g. "@i"
    std::uint32_t offset = 0;
    TPartOfSpeech pos = TPartOfSpeech::Noun;
    // Numbers of the source and target words in their synsets, from 1; 0 for
    // a relation between whole synsets.
    std::uint8_t sourceWord = 0;
    std::uint8_t targetWord = 0;
};

struct TSynset {
    std::uint32_t offset = 0;
    TPartOfSpeech pos = TPartOfSpeech::Noun;
    bool satellite = false;  // an adjective satellite ("s")
    std::uint8_t lexicographerFile = 0;
    // As WordNet writes them (names with their capitals), '_' for spaces,
    // without the adjective markers "(a)", "(p)", "(ip)".
    std::vector<std::string> words;
    std::vector<TPointer> pointers;
    std::string gloss;  // definition, then examples in quotes
};

struct TIndexEntry {
    std::string lemma;  // lower case, '_' for spaces
    TPartOfSpeech pos = TPartOfSpeech::Noun;
    std::vector<std::uint32_t> synsets;  // offsets in data.<pos>, commonest sense first
    std::uint32_t taggedSenses = 0;      // senses seen in the tagged corpus
};

// A lemma as WordNet files it: lower case, spaces as '_'.
std::string LemmaKey(std::string_view text);

// The forms morphy's rules of detachment make of a word (already lower
// case) for a part of speech, such as CALL for CALLS or FLOWER for
// FLOWERING; they still have to be looked up.  The word itself is not among
// them.
std::vector<std::string> DetachmentCandidates(std::string_view word, TPartOfSpeech pos);

// What the topic needs of WordNet, so that its logic can run on a fixture.
class TSynsetSource {
  public:
    virtual ~TSynsetSource() = default;
    virtual std::optional<TIndexEntry> Lookup(std::string_view lemma, TPartOfSpeech pos) = 0;
    virtual TSynset ReadSynset(TPartOfSpeech pos, std::uint32_t offset) = 0;
    // The lemmas of pos the word is a form of, itself first when it is one.
    virtual std::vector<std::string> BaseForms(std::string_view word, TPartOfSpeech pos) = 0;
    // The offset, lexicographer file (wnds(5WN): 20 is noun.plant) and gloss
    // of every synset of data.<pos> whose gloss holds one of the texts (as a
    // part of a word too), in file order.
    using TGlossVisitor = std::function<void(std::uint32_t, std::uint8_t, std::string_view)>;
    virtual void ForEachGlossHolding(TPartOfSpeech pos, const std::vector<std::string>& texts,
                                     const TGlossVisitor& visit) = 0;
};

class TWordNet : public TSynsetSource {
  public:
    // Raises when the folder or one of its index, data or exception files
    // cannot be read.
    explicit TWordNet(const std::filesystem::path& folder = kDefaultFolder);
    ~TWordNet() override;
    TWordNet(const TWordNet&) = delete;
    TWordNet& operator=(const TWordNet&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

    // The index entry of a lemma (any case; spaces or '_'), if WordNet has it.
    std::optional<TIndexEntry> Lookup(std::string_view lemma, TPartOfSpeech pos) override;

    // The synset at a byte offset of data.<pos>.
    TSynset ReadSynset(TPartOfSpeech pos, std::uint32_t offset) override;

    // The base forms of pos.exc for an inflected form (GEESE: GOOSE).
    std::vector<std::string> Exceptions(std::string_view word, TPartOfSpeech pos);

    // Morphy: the word itself when it is a lemma, the base forms of the
    // exception list, then those of the rules of detachment that are lemmas.
    std::vector<std::string> BaseForms(std::string_view word, TPartOfSpeech pos) override;

    // Reads data.<pos> in one pass (some megabytes) and searches it for
    // each text; a line without an offset and a gloss raises as damaged.
    void ForEachGlossHolding(TPartOfSpeech pos, const std::vector<std::string>& texts,
                             const TGlossVisitor& visit) override;

    // Every lemma of index.<pos>, in the file's order, read in one pass;
    // for the tools that go through all of WordNet.
    void ForEachLemma(TPartOfSpeech pos, const std::function<void(std::string_view)>& visit);

    // Every line of pos.exc as the inflected form and its base forms.
    void ForEachException(
        TPartOfSpeech pos,
        const std::function<void(std::string_view, const std::vector<std::string>&)>& visit);

  private:
    class SortedFile;
    SortedFile& Index(TPartOfSpeech pos);
    SortedFile& ExceptionList(TPartOfSpeech pos);
    SortedFile& Data(TPartOfSpeech pos);

    std::filesystem::path folder_;
    std::array<std::unique_ptr<SortedFile>, 4> index_;
    std::array<std::unique_ptr<SortedFile>, 4> exceptions_;
    std::array<std::unique_ptr<SortedFile>, 4> data_;
};

// Parsers of one line, for the reader and its tests; raise on a line that
// breaks the format, naming the file.
TIndexEntry ParseIndexLine(std::string_view line, TPartOfSpeech pos, const std::string& file);
TSynset ParseDataLine(std::string_view line, TPartOfSpeech pos, const std::string& file);

}  // namespace keyloom::wordnet
