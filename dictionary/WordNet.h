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

enum class PartOfSpeech : std::uint8_t { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<PartOfSpeech, 4> kPartsOfSpeech = {
    PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb};

// "noun", "verb", "adj", "adv": the file name endings.
std::string_view FileSuffix(PartOfSpeech pos);

// The relations of WordNet's pointers that Keyloom tells apart.
enum class Relation : std::uint8_t {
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

Relation RelationOfSymbol(std::string_view symbol);

struct Pointer {
    Relation relation = Relation::Other;
    std::string symbol;  // as in the file, e.g. "@i"
    std::uint32_t offset = 0;
    PartOfSpeech pos = PartOfSpeech::Noun;
    // Numbers of the source and target words in their synsets, from 1; 0 for
    // a relation between whole synsets.
    std::uint8_t sourceWord = 0;
    std::uint8_t targetWord = 0;
};

struct Synset {
    std::uint32_t offset = 0;
    PartOfSpeech pos = PartOfSpeech::Noun;
    bool satellite = false;  // an adjective satellite ("s")
    std::uint8_t lexicographerFile = 0;
    // As WordNet writes them (names with their capitals), '_' for spaces,
    // without the adjective markers "(a)", "(p)", "(ip)".
    std::vector<std::string> words;
    std::vector<Pointer> pointers;
    std::string gloss;  // definition, then examples in quotes
};

struct IndexEntry {
    std::string lemma;  // lower case, '_' for spaces
    PartOfSpeech pos = PartOfSpeech::Noun;
    std::vector<std::uint32_t> synsets;  // offsets in data.<pos>, commonest sense first
    std::uint32_t taggedSenses = 0;      // senses seen in the tagged corpus
};

// A lemma as WordNet files it: lower case, spaces as '_'.
std::string LemmaKey(std::string_view text);

// The forms morphy's rules of detachment make of a word (already lower
// case) for a part of speech, such as CALL for CALLS or FLOWER for
// FLOWERING; they still have to be looked up.  The word itself is not among
// them.
std::vector<std::string> DetachmentCandidates(std::string_view word, PartOfSpeech pos);

// What the topic needs of WordNet, so that its logic can run on a fixture.
class SynsetSource {
  public:
    virtual ~SynsetSource() = default;
    virtual std::optional<IndexEntry> Lookup(std::string_view lemma, PartOfSpeech pos) = 0;
    virtual Synset ReadSynset(PartOfSpeech pos, std::uint32_t offset) = 0;
    // The lemmas of pos the word is a form of, itself first when it is one.
    virtual std::vector<std::string> BaseForms(std::string_view word, PartOfSpeech pos) = 0;
    // The offset, lexicographer file (wnds(5WN): 20 is noun.plant) and gloss
    // of every synset of data.<pos> whose gloss holds one of the texts (as a
    // part of a word too), in file order.
    using GlossVisitor = std::function<void(std::uint32_t, std::uint8_t, std::string_view)>;
    virtual void ForEachGlossHolding(PartOfSpeech pos, const std::vector<std::string>& texts,
                                     const GlossVisitor& visit) = 0;
};

class WordNet : public SynsetSource {
  public:
    // Raises when the folder or one of its index, data or exception files
    // cannot be read.
    explicit WordNet(const std::filesystem::path& folder = kDefaultFolder);
    ~WordNet() override;
    WordNet(const WordNet&) = delete;
    WordNet& operator=(const WordNet&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

    // The index entry of a lemma (any case; spaces or '_'), if WordNet has it.
    std::optional<IndexEntry> Lookup(std::string_view lemma, PartOfSpeech pos) override;

    // The synset at a byte offset of data.<pos>.
    Synset ReadSynset(PartOfSpeech pos, std::uint32_t offset) override;

    // The base forms of pos.exc for an inflected form (GEESE: GOOSE).
    std::vector<std::string> Exceptions(std::string_view word, PartOfSpeech pos);

    // Morphy: the word itself when it is a lemma, the base forms of the
    // exception list, then those of the rules of detachment that are lemmas.
    std::vector<std::string> BaseForms(std::string_view word, PartOfSpeech pos) override;

    // Reads data.<pos> in one pass (some megabytes) and searches it for
    // each text; a line without an offset and a gloss raises as damaged.
    void ForEachGlossHolding(PartOfSpeech pos, const std::vector<std::string>& texts,
                             const GlossVisitor& visit) override;

    // Every lemma of index.<pos>, in the file's order, read in one pass;
    // for the tools that go through all of WordNet.
    void ForEachLemma(PartOfSpeech pos, const std::function<void(std::string_view)>& visit);

    // Every line of pos.exc as the inflected form and its base forms.
    void ForEachException(
        PartOfSpeech pos,
        const std::function<void(std::string_view, const std::vector<std::string>&)>& visit);

  private:
    class SortedFile;
    SortedFile& Index(PartOfSpeech pos);
    SortedFile& ExceptionList(PartOfSpeech pos);
    SortedFile& Data(PartOfSpeech pos);

    std::filesystem::path folder_;
    std::array<std::unique_ptr<SortedFile>, 4> index_;
    std::array<std::unique_ptr<SortedFile>, 4> exceptions_;
    std::array<std::unique_ptr<SortedFile>, 4> data_;
};

// Parsers of one line, for the reader and its tests; raise on a line that
// breaks the format, naming the file.
IndexEntry ParseIndexLine(std::string_view line, PartOfSpeech pos, const std::string& file);
Synset ParseDataLine(std::string_view line, PartOfSpeech pos, const std::string& file);

}  // namespace keyloom::wordnet
