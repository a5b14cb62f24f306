// The WordNet reader on a tiny fixture in WordNet's format: lookups by
// binary search, synsets at their offsets, morphy, and damaged files.

#include "dictionary/WordNet.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/WordNetFixture.h"

namespace keyloom::wordnet {
namespace {

using testing::FixtureSynset;
using testing::TempDir;
using testing::WriteWordNet;

const std::vector<FixtureSynset> kSynsets = {
    {"flower",
     PartOfSpeech::Noun,
     {"flower", "bloom", "blossom"},
     {{"@", "plant"}, {"~", "rose"}, {"%p", "petal"}, {"+", "flower.v", "0101"}},
     "reproductive organ of angiosperm plants"},
    {"plant", PartOfSpeech::Noun, {"plant", "flora"}, {{"~", "flower"}}, "a living organism"},
    {"rose",
     PartOfSpeech::Noun,
     {"rose", "rosebush"},
     {{"@", "flower"}},
     "a shrub that bears roses"},
    {"petal",
     PartOfSpeech::Noun,
     {"petal", "flower_petal"},
     {{"#p", "flower"}},
     "part of a flower"},
    {"hot_tub", PartOfSpeech::Noun, {"hot_tub"}, {}, "a very large tub"},
    {"goose", PartOfSpeech::Noun, {"goose"}, {}, "a web-footed bird"},
    {"box", PartOfSpeech::Noun, {"box"}, {}, "a container"},
    {"church", PartOfSpeech::Noun, {"church"}, {}, "a place for public worship"},
    {"aardvark", PartOfSpeech::Noun, {"aardvark"}, {}, "nocturnal burrowing mammal"},
    {"zymurgy", PartOfSpeech::Noun, {"zymurgy"}, {}, "the branch of chemistry of fermentation"},
    {"flower.v",
     PartOfSpeech::Verb,
     {"flower", "bloom"},
     {{"+", "flower", "0101"}},
     "produce or yield flowers"},
    {"call", PartOfSpeech::Verb, {"call"}, {}, "telephone"},
    {"run", PartOfSpeech::Verb, {"run"}, {}, "move fast"},
    {"big", PartOfSpeech::Adjective, {"big"}, {}, "above average in size"},
    {"nice", PartOfSpeech::Adjective, {"nice"}, {}, "pleasant"},
    {"galore", PartOfSpeech::Adjective, {"galore(ip)"}, {}, "in great numbers", true},
    {"fast", PartOfSpeech::Adverb, {"fast"}, {}, "quickly"},
};

const std::vector<testing::FixtureExceptions> kExceptions = {
    {PartOfSpeech::Noun, "geese", {"goose"}},
    {PartOfSpeech::Verb, "ran", {"run"}},
    {PartOfSpeech::Adjective, "bigger", {"big"}},
};

class WordNetTest : public ::testing::Test {
  protected:
    void SetUp() override { offsets = WriteWordNet(dir.Path(), kSynsets, kExceptions); }
    TempDir dir;
    std::map<std::string, std::uint32_t> offsets;
};

TEST_F(WordNetTest, LooksUpLemmasInAnyCaseWithSpacesAsUnderscores) {
    WordNet wordnet(dir.Path());
    struct Case {
        const char* query;
        PartOfSpeech pos;
        const char* lemma;  // nullptr: not found
    };
    const Case cases[] = {
        {"flower", PartOfSpeech::Noun, "flower"},
        {"FLOWER", PartOfSpeech::Verb, "flower"},
        {"Hot Tub", PartOfSpeech::Noun, "hot_tub"},
        {"hot_tub", PartOfSpeech::Noun, "hot_tub"},
        {"aardvark", PartOfSpeech::Noun, "aardvark"},  // first line after the licence
        {"zymurgy", PartOfSpeech::Noun, "zymurgy"},    // last line
        {"flowe", PartOfSpeech::Noun, nullptr},        // a prefix of a lemma
        {"flowers", PartOfSpeech::Noun, nullptr},      // inflected: only through BaseForms
        {"a", PartOfSpeech::Noun, nullptr},            // before the first lemma
        {"zzz", PartOfSpeech::Noun, nullptr},          // after the last
        {"", PartOfSpeech::Noun, nullptr},
        {"1", PartOfSpeech::Noun, nullptr},  // what the licence's line numbers hold
        {"call", PartOfSpeech::Noun, nullptr},
        {"galore", PartOfSpeech::Adjective, "galore"},  // marker left out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto entry = wordnet.Lookup(c.query, c.pos);
        ASSERT_EQ(entry.has_value(), c.lemma != nullptr);
        if (entry) {
            EXPECT_EQ(entry->lemma, c.lemma);
            EXPECT_EQ(entry->pos, c.pos);
        }
    }
}

TEST_F(WordNetTest, ReadsSynsetsWithWordsPointersAndGloss) {
    WordNet wordnet(dir.Path());
    const auto entry = wordnet.Lookup("bloom", PartOfSpeech::Noun);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->synsets, std::vector<std::uint32_t>{offsets.at("flower")});
    const auto synset = wordnet.ReadSynset(PartOfSpeech::Noun, entry->synsets[0]);
    EXPECT_EQ(synset.offset, offsets.at("flower"));
    EXPECT_EQ(synset.words, (std::vector<std::string>{"flower", "bloom", "blossom"}));
    EXPECT_EQ(synset.gloss, "reproductive organ of angiosperm plants");
    ASSERT_EQ(synset.pointers.size(), 4u);
    EXPECT_EQ(synset.pointers[0].relation, Relation::Hypernym);
    EXPECT_EQ(synset.pointers[0].offset, offsets.at("plant"));
    EXPECT_EQ(synset.pointers[1].relation, Relation::Hyponym);
    EXPECT_EQ(synset.pointers[2].relation, Relation::Meronym);
    EXPECT_EQ(synset.pointers[2].symbol, "%p");
    const auto& derived = synset.pointers[3];
    EXPECT_EQ(derived.relation, Relation::DerivationallyRelated);
    EXPECT_EQ(derived.pos, PartOfSpeech::Verb);
    EXPECT_EQ(derived.sourceWord, 1);
    EXPECT_EQ(derived.targetWord, 1);
    const auto verb = wordnet.ReadSynset(derived.pos, derived.offset);
    EXPECT_EQ(verb.words, (std::vector<std::string>{"flower", "bloom"}));
    EXPECT_EQ(verb.gloss, "produce or yield flowers");  // after the verb frames

    const auto galore = wordnet.ReadSynset(PartOfSpeech::Adjective, offsets.at("galore"));
    EXPECT_TRUE(galore.satellite);
    EXPECT_EQ(galore.words, std::vector<std::string>{"galore"});
}

TEST_F(WordNetTest, BaseFormsFollowExceptionsThenRulesOfDetachment) {
    WordNet wordnet(dir.Path());
    struct Case {
        const char* word;
        PartOfSpeech pos;
        std::vector<std::string> forms;
    };
    const Case cases[] = {
        {"flower", PartOfSpeech::Noun, {"flower"}},
        {"FLOWERS", PartOfSpeech::Noun, {"flower"}},
        {"flowers", PartOfSpeech::Verb, {"flower"}},
        {"flowering", PartOfSpeech::Verb, {"flower"}},
        {"flowered", PartOfSpeech::Verb, {"flower"}},
        {"calls", PartOfSpeech::Verb, {"call"}},
        {"calls", PartOfSpeech::Noun, {}},
        {"geese", PartOfSpeech::Noun, {"goose"}},
        {"ran", PartOfSpeech::Verb, {"run"}},
        {"boxes", PartOfSpeech::Noun, {"box"}},
        {"churches", PartOfSpeech::Noun, {"church"}},
        {"hot tubs", PartOfSpeech::Noun, {"hot_tub"}},
        {"bigger", PartOfSpeech::Adjective, {"big"}},
        {"nicest", PartOfSpeech::Adjective, {"nice"}},
        {"faster", PartOfSpeech::Adverb, {}},  // adverbs have no rules
        {"s", PartOfSpeech::Noun, {}},
        {"", PartOfSpeech::Verb, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(wordnet.BaseForms(c.word, c.pos), c.forms);
    }
}

TEST_F(WordNetTest, WalksEveryLemmaAndException) {
    WordNet wordnet(dir.Path());
    std::vector<std::string> lemmas;
    wordnet.ForEachLemma(PartOfSpeech::Verb,
                         [&](std::string_view lemma) { lemmas.emplace_back(lemma); });
    EXPECT_EQ(lemmas, (std::vector<std::string>{"bloom", "call", "flower", "run"}));
    std::vector<std::string> pairs;
    wordnet.ForEachException(PartOfSpeech::Noun,
                             [&](std::string_view form, const std::vector<std::string>& bases) {
                                 pairs.push_back(std::string(form) + ">" + bases.at(0));
                             });
    EXPECT_EQ(pairs, std::vector<std::string>{"geese>goose"});
}

TEST_F(WordNetTest, FindsTheGlossesHoldingATextInFileOrder) {
    WordNet wordnet(dir.Path());
    auto glosses = [&](PartOfSpeech pos, const std::vector<std::string>& texts) {
        std::vector<std::string> found;
        wordnet.ForEachGlossHolding(
            pos, texts, [&](std::uint32_t offset, std::uint8_t, std::string_view gloss) {
                EXPECT_EQ(wordnet.ReadSynset(pos, offset).gloss, gloss);
                found.emplace_back(gloss);
            });
        return found;
    };
    EXPECT_EQ(glosses(PartOfSpeech::Noun, {"flower"}),
              (std::vector<std::string>{"part of a flower"}));
    EXPECT_EQ(glosses(PartOfSpeech::Noun, {"roses", "a living", "rose"}),  // each line once
              (std::vector<std::string>{"a living organism", "a shrub that bears roses"}));
    EXPECT_EQ(glosses(PartOfSpeech::Verb, {"flowers"}),
              std::vector<std::string>{"produce or yield flowers"});
    EXPECT_TRUE(glosses(PartOfSpeech::Noun, {"tub a"}).empty());  // not across the bar
    EXPECT_TRUE(glosses(PartOfSpeech::Noun, {"00 n"}).empty());   // nor in the fields
    EXPECT_TRUE(glosses(PartOfSpeech::Noun, {""}).empty());
}

// Glosses are read a block at a time: lines across the blocks' ends count
// once and with their true offsets.
TEST(WordNetFiles, GlossesAcrossTheReadingBlocksAreFoundWithTheirOffsets) {
    std::vector<FixtureSynset> synsets;
    for (int i = 0; i < 9000; ++i) {
        const auto id = std::to_string(i);
        synsets.push_back({id,
                           PartOfSpeech::Noun,
                           {"word" + id},
                           {},
                           (i % 7 == 0 ? "a needle number " : "a long gloss of hay, number ") + id +
                               std::string(100, '.')});
    }
    TempDir dir;
    const auto offsets = WriteWordNet(dir.Path(), synsets);
    ASSERT_GT(std::filesystem::file_size(dir.Path() / "data.noun"), 1u << 20);
    WordNet wordnet(dir.Path());
    std::vector<std::uint32_t> found;
    wordnet.ForEachGlossHolding(
        PartOfSpeech::Noun, {"needle"},
        [&](std::uint32_t offset, std::uint8_t, std::string_view) { found.push_back(offset); });
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 9000; i += 7) {
        expected.push_back(offsets.at(std::to_string(i)));
    }
    EXPECT_EQ(found, expected);
}

TEST_F(WordNetTest, AMissingFolderOrFileSaysWhatToInstall) {
    try {
        WordNet wordnet(dir.Path() / "absent");
        FAIL() << "opened a missing folder";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("wordnet-base"), std::string::npos) << e.what();
    }
    std::filesystem::remove(dir.Path() / "data.verb");
    try {
        WordNet wordnet(dir.Path());
        FAIL() << "opened without data.verb";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("data.verb"), std::string::npos) << e.what();
    }
}

// Lines that break the format raise Exception naming the file, whatever
// part is missing: never a crash or a read past the line.
TEST(WordNetLines, DamagedIndexLinesRaise) {
    const char* lines[] = {
        "",
        "flower",
        "flower n",
        "flower n 3",
        "flower n 3 5 @ ~ #p %p + 3 2 11669921 11669335",  // one offset short
        "flower n 1 9 @ 1 0 11669921",                     // more pointers than tokens
        "flower n x 0 1 0 11669921",
        "flower n 1 0 1 0 1166992x",
        "flower n 1 0 1 0 99999999999",
        "flower n -1 0 1 0",
        "flower n 18446744073709551615 0 1",  // a count that wraps round
        "flower n 1 18446744073709551615 1 0 11669921",
    };
    for (const auto* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_THROW(ParseIndexLine(line, PartOfSpeech::Noun, "index.noun"), Exception);
    }
    const auto entry =
        ParseIndexLine("flower n 2 1 @ 2 1 11669921 11669335  ", PartOfSpeech::Noun, "index.noun");
    EXPECT_EQ(entry.synsets, (std::vector<std::uint32_t>{11669921, 11669335}));
    EXPECT_EQ(entry.taggedSenses, 1u);
}

TEST(WordNetLines, DamagedDataLinesRaise) {
    const char* lines[] = {
        "",
        "03543603",
        "03543603 06 n",
        "03543603 06 n 01",
        "03543603 06 n 01 hot_tub",
        "03543603 06 n 01 hot_tub 0",
        "03543603 06 n 02 hot_tub 0 001 @ 04493505 n 0000 | a tub",  // two words, one given
        "03543603 06 n 01 hot_tub 0 002 @ 04493505 n 0000 | a tub",  // two pointers, one given
        "03543603 06 n 01 hot_tub 0 001 @ 04493505 n 000 | a tub",
        "03543603 06 n 01 hot_tub 0 001 @ 04493505 x 0000 | a tub",
        "03543603 06 n 01 hot_tub 0 001 @ 0449350x n 0000 | a tub",
        "03543603 06 v 01 hot_tub 0 000 | a tub",  // a verb in data.noun
        "03543603 06 n zz hot_tub 0 000 | a tub",
        "03543603 06 n 01 hot_tub 0 zzz | a tub",
        "x3543603 06 n 01 hot_tub 0 000 | a tub",
        "03543603 06 n 8000000000000000 hot_tub 0 000 | a tub",  // wraps round
        "03543603 06 n 01 hot_tub 0 999999999999999999999 | a tub",
    };
    for (const auto* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_THROW(ParseDataLine(line, PartOfSpeech::Noun, "data.noun"), Exception);
    }
    const auto synset = ParseDataLine("03543603 06 n 01 hot_tub 0 001 @ 04493505 n 0000 | a tub  ",
                                      PartOfSpeech::Noun, "data.noun");
    EXPECT_EQ(synset.words, std::vector<std::string>{"hot_tub"});
    EXPECT_EQ(synset.gloss, "a tub");
}

TEST_F(WordNetTest, OffsetsOffTheLinesRaise) {
    WordNet wordnet(dir.Path());
    const auto flower = offsets.at("flower");
    for (const std::uint32_t offset : {flower + 1, 1u, 1u << 30}) {
        SCOPED_TRACE(offset);
        EXPECT_THROW(wordnet.ReadSynset(PartOfSpeech::Noun, offset), Exception);
    }
    // A data file cut short in the middle of the synset the index points to.
    const auto data = dir.Path() / "data.noun";
    std::filesystem::resize_file(data, offsets.at("zymurgy") + 20);
    WordNet cut(dir.Path());
    EXPECT_THROW(cut.ReadSynset(PartOfSpeech::Noun, offsets.at("zymurgy")), Exception);
    EXPECT_EQ(cut.ReadSynset(PartOfSpeech::Noun, flower).words.size(), 3u);
}

TEST(WordNetFiles, FilesWithoutLineEndsOrSortedLinesNeverCrash) {
    TempDir dir;
    WriteWordNet(dir.Path(), kSynsets);
    struct Case {
        const char* name;
        std::string index;
    };
    const Case cases[] = {
        {"empty", ""},
        {"one line without its end", "flower n 1 0 1 0 00000000"},
        {"no line ends at all", std::string(3 << 20, 'x')},
        {"unsorted", "zymurgy n 1 0 1 0 00000000\naardvark n 1 0 1 0 00000000\n"},
        {"bytes", std::string("\0\xff\n\n\x80 n\n\0", 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("index.noun", c.index);
        WordNet wordnet(dir.Path());
        try {
            wordnet.Lookup("flower", PartOfSpeech::Noun);
            wordnet.Lookup("aardvark", PartOfSpeech::Noun);
            wordnet.BaseForms("flowers", PartOfSpeech::Noun);
        } catch (const Exception&) {
            // a damaged file may be reported; anything else fails the test
        }
    }
}

}  // namespace
}  // namespace keyloom::wordnet
