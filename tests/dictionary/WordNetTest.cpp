// The WordNet reader on a tiny fixture in WordNet's format: lookups by
// binary search, synsets at their offsets, morphy, and damaged files.

#include "dictionary/WordNet.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/WordNetFixture.h"

namespace keyloom::wordnet {
namespace {

using testing::TFixtureSynset;
using testing::TTempDir;
using testing::WriteWordNet;

const std::vector<TFixtureSynset> kSynsets = {
    {"flower",
     TPartOfSpeech::Noun,
     {"flower", "bloom", "blossom"},
     {{"@", "plant"}, {"~", "rose"}, {"%p", "petal"}, {"+", "flower.v", "0101"}},
     "reproductive organ of angiosperm plants"},
    {"plant", TPartOfSpeech::Noun, {"plant", "flora"}, {{"~", "flower"}}, "a living organism"},
    {"rose",
     TPartOfSpeech::Noun,
     {"rose", "rosebush"},
     {{"@", "flower"}},
     "a shrub that bears roses"},
    {"petal",
     TPartOfSpeech::Noun,
     {"petal", "flower_petal"},
     {{"#p", "flower"}},
     "part of a flower"},
    {"hot_tub", TPartOfSpeech::Noun, {"hot_tub"}, {}, "a very large tub"},
    {"goose", TPartOfSpeech::Noun, {"goose"}, {}, "a web-footed bird"},
    {"box", TPartOfSpeech::Noun, {"box"}, {}, "a container"},
    {"church", TPartOfSpeech::Noun, {"church"}, {}, "a place for public worship"},
    {"aardvark", TPartOfSpeech::Noun, {"aardvark"}, {}, "nocturnal burrowing mammal"},
    {"zymurgy", TPartOfSpeech::Noun, {"zymurgy"}, {}, "the branch of chemistry of fermentation"},
    {"flower.v",
     TPartOfSpeech::Verb,
     {"flower", "bloom"},
     {{"+", "flower", "0101"}},
     "produce or yield flowers"},
    {"call", TPartOfSpeech::Verb, {"call"}, {}, "telephone"},
    {"run", TPartOfSpeech::Verb, {"run"}, {}, "move fast"},
    {"big", TPartOfSpeech::Adjective, {"big"}, {}, "above average in size"},
    {"nice", TPartOfSpeech::Adjective, {"nice"}, {}, "pleasant"},
    {"galore", TPartOfSpeech::Adjective, {"galore(ip)"}, {}, "in great numbers", true},
    {"fast", TPartOfSpeech::Adverb, {"fast"}, {}, "quickly"},
};

const std::vector<testing::TFixtureExceptions> kExceptions = {
    {TPartOfSpeech::Noun, "geese", {"goose"}},
    {TPartOfSpeech::Verb, "ran", {"run"}},
    {TPartOfSpeech::Adjective, "bigger", {"big"}},
};

class WordNetTest : public ::testing::Test {
  protected:
    void SetUp() override { offsets = WriteWordNet(dir.Path(), kSynsets, kExceptions); }
    TTempDir dir;
    std::map<std::string, std::uint32_t> offsets;
};

TEST_F(WordNetTest, LooksUpLemmasInAnyCaseWithSpacesAsUnderscores) {
    TWordNet wordnet(dir.Path());
    struct Case {
        const char* query;
        TPartOfSpeech pos;
        const char* lemma;  // nullptr: not found
    };
    const Case cases[] = {
        {"flower", TPartOfSpeech::Noun, "flower"},
        {"FLOWER", TPartOfSpeech::Verb, "flower"},
        {"Hot Tub", TPartOfSpeech::Noun, "hot_tub"},
        {"hot_tub", TPartOfSpeech::Noun, "hot_tub"},
        {"aardvark", TPartOfSpeech::Noun, "aardvark"},  // first line after the licence
        {"zymurgy", TPartOfSpeech::Noun, "zymurgy"},    // last line
        {"flowe", TPartOfSpeech::Noun, nullptr},        // a prefix of a lemma
        {"flowers", TPartOfSpeech::Noun, nullptr},      // inflected: only through BaseForms
        {"a", TPartOfSpeech::Noun, nullptr},            // before the first lemma
        {"zzz", TPartOfSpeech::Noun, nullptr},          // after the last
        {"", TPartOfSpeech::Noun, nullptr},
        {"1", TPartOfSpeech::Noun, nullptr},  // what the licence's line numbers hold
        {"call", TPartOfSpeech::Noun, nullptr},
        {"galore", TPartOfSpeech::Adjective, "galore"},  // marker left out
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
    TWordNet wordnet(dir.Path());
    const auto entry = wordnet.Lookup("bloom", TPartOfSpeech::Noun);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->synsets, std::vector<std::uint32_t>{offsets.at("flower")});
    const auto synset = wordnet.ReadSynset(TPartOfSpeech::Noun, entry->synsets[0]);
    EXPECT_EQ(synset.offset, offsets.at("flower"));
    EXPECT_EQ(synset.words, (std::vector<std::string>{"flower", "bloom", "blossom"}));
    EXPECT_EQ(synset.gloss, "reproductive organ of angiosperm plants");
    ASSERT_EQ(synset.pointers.size(), 4u);
    EXPECT_EQ(synset.pointers[0].relation, TRelation::Hypernym);
    EXPECT_EQ(synset.pointers[0].offset, offsets.at("plant"));
    EXPECT_EQ(synset.pointers[1].relation, TRelation::Hyponym);
    EXPECT_EQ(synset.pointers[2].relation, TRelation::Meronym);
    EXPECT_EQ(synset.pointers[2].symbol, "%p");
    const auto& derived = synset.pointers[3];
    EXPECT_EQ(derived.relation, TRelation::DerivationallyRelated);
    EXPECT_EQ(derived.pos, TPartOfSpeech::Verb);
    EXPECT_EQ(derived.sourceWord, 1);
    EXPECT_EQ(derived.targetWord, 1);
    const auto verb = wordnet.ReadSynset(derived.pos, derived.offset);
    EXPECT_EQ(verb.words, (std::vector<std::string>{"flower", "bloom"}));
    EXPECT_EQ(verb.gloss, "produce or yield flowers");  // after the verb frames

    const auto galore = wordnet.ReadSynset(TPartOfSpeech::Adjective, offsets.at("galore"));
    EXPECT_TRUE(galore.satellite);
    EXPECT_EQ(galore.words, std::vector<std::string>{"galore"});
}

TEST_F(WordNetTest, BaseFormsFollowExceptionsThenRulesOfDetachment) {
    TWordNet wordnet(dir.Path());
    struct Case {
        const char* word;
        TPartOfSpeech pos;
        std::vector<std::string> forms;
    };
    const Case cases[] = {
        {"flower", TPartOfSpeech::Noun, {"flower"}},
        {"FLOWERS", TPartOfSpeech::Noun, {"flower"}},
        {"flowers", TPartOfSpeech::Verb, {"flower"}},
        {"flowering", TPartOfSpeech::Verb, {"flower"}},
        {"flowered", TPartOfSpeech::Verb, {"flower"}},
        {"calls", TPartOfSpeech::Verb, {"call"}},
        {"calls", TPartOfSpeech::Noun, {}},
        {"geese", TPartOfSpeech::Noun, {"goose"}},
        {"ran", TPartOfSpeech::Verb, {"run"}},
        {"boxes", TPartOfSpeech::Noun, {"box"}},
        {"churches", TPartOfSpeech::Noun, {"church"}},
        {"hot tubs", TPartOfSpeech::Noun, {"hot_tub"}},
        {"bigger", TPartOfSpeech::Adjective, {"big"}},
        {"nicest", TPartOfSpeech::Adjective, {"nice"}},
        {"faster", TPartOfSpeech::Adverb, {}},  // adverbs have no rules
        {"s", TPartOfSpeech::Noun, {}},
        {"", TPartOfSpeech::Verb, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(wordnet.BaseForms(c.word, c.pos), c.forms);
    }
}

TEST_F(WordNetTest, WalksEveryLemmaAndException) {
    TWordNet wordnet(dir.Path());
    std::vector<std::string> lemmas;
    wordnet.ForEachLemma(TPartOfSpeech::Verb,
                         [&](std::string_view lemma) { lemmas.emplace_back(lemma); });
    EXPECT_EQ(lemmas, (std::vector<std::string>{"bloom", "call", "flower", "run"}));
    std::vector<std::string> pairs;
    wordnet.ForEachException(TPartOfSpeech::Noun,
                             [&](std::string_view form, const std::vector<std::string>& bases) {
                                 pairs.push_back(std::string(form) + ">" + bases.at(0));
                             });
    EXPECT_EQ(pairs, std::vector<std::string>{"geese>goose"});
}

TEST_F(WordNetTest, FindsTheGlossesHoldingATextInFileOrder) {
    TWordNet wordnet(dir.Path());
    auto glosses = [&](TPartOfSpeech pos, const std::vector<std::string>& texts) {
        std::vector<std::string> found;
        wordnet.ForEachGlossHolding(
            pos, texts, [&](std::uint32_t offset, std::uint8_t, std::string_view gloss) {
                EXPECT_EQ(wordnet.ReadSynset(pos, offset).gloss, gloss);
                found.emplace_back(gloss);
            });
        return found;
    };
    EXPECT_EQ(glosses(TPartOfSpeech::Noun, {"flower"}),
              (std::vector<std::string>{"part of a flower"}));
    EXPECT_EQ(glosses(TPartOfSpeech::Noun, {"roses", "a living", "rose"}),  // each line once
              (std::vector<std::string>{"a living organism", "a shrub that bears roses"}));
    EXPECT_EQ(glosses(TPartOfSpeech::Verb, {"flowers"}),
              std::vector<std::string>{"produce or yield flowers"});
    EXPECT_TRUE(glosses(TPartOfSpeech::Noun, {"tub a"}).empty());  // not across the bar
    EXPECT_TRUE(glosses(TPartOfSpeech::Noun, {"00 n"}).empty());   // nor in the fields
    EXPECT_TRUE(glosses(TPartOfSpeech::Noun, {""}).empty());
}

// Glosses are read a block at a time: lines across the blocks' ends count
// once and with their true offsets.
TEST(WordNetFiles, GlossesAcrossTheReadingBlocksAreFoundWithTheirOffsets) {
    std::vector<TFixtureSynset> synsets;
    for (int i = 0; i < 9000; ++i) {
        const auto id = std::to_string(i);
        synsets.push_back({id,
                           TPartOfSpeech::Noun,
                           {"word" + id},
                           {},
                           (i % 7 == 0 ? "a needle number " : "a long gloss of hay, number ") + id +
                               std::string(100, '.')});
    }
    TTempDir dir;
    const auto offsets = WriteWordNet(dir.Path(), synsets);
    ASSERT_GT(std::filesystem::file_size(dir.Path() / "data.noun"), 1u << 20);
    TWordNet wordnet(dir.Path());
    std::vector<std::uint32_t> found;
    wordnet.ForEachGlossHolding(
        TPartOfSpeech::Noun, {"needle"},
        [&](std::uint32_t offset, std::uint8_t, std::string_view) { found.push_back(offset); });
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 9000; i += 7) {
        expected.push_back(offsets.at(std::to_string(i)));
    }
    EXPECT_EQ(found, expected);
}

TEST_F(WordNetTest, AMissingFolderOrFileSaysWhatToInstall) {
    try {
        TWordNet wordnet(dir.Path() / "absent");
        FAIL() << "opened a missing folder";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("wordnet-base"), std::string::npos) << e.what();
    }
    std::filesystem::remove(dir.Path() / "data.verb");
    try {
        TWordNet wordnet(dir.Path());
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
        EXPECT_THROW(ParseIndexLine(line, TPartOfSpeech::Noun, "index.noun"), Exception);
    }
    const auto entry =
        ParseIndexLine("flower n 2 1 @ 2 1 11669921 11669335  ", TPartOfSpeech::Noun, "index.noun");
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
        EXPECT_THROW(ParseDataLine(line, TPartOfSpeech::Noun, "data.noun"), Exception);
    }
    const auto synset = ParseDataLine("03543603 06 n 01 hot_tub 0 001 @ 04493505 n 0000 | a tub  ",
                                      TPartOfSpeech::Noun, "data.noun");
    EXPECT_EQ(synset.words, std::vector<std::string>{"hot_tub"});
    EXPECT_EQ(synset.gloss, "a tub");
}

TEST_F(WordNetTest, OffsetsOffTheLinesRaise) {
    TWordNet wordnet(dir.Path());
    const auto flower = offsets.at("flower");
    for (const std::uint32_t offset : {flower + 1, 1u, 1u << 30}) {
        SCOPED_TRACE(offset);
        EXPECT_THROW(wordnet.ReadSynset(TPartOfSpeech::Noun, offset), Exception);
    }
    // A data file cut short in the middle of the synset the index points to.
    const auto data = dir.Path() / "data.noun";
    std::filesystem::resize_file(data, offsets.at("zymurgy") + 20);
    TWordNet cut(dir.Path());
    EXPECT_THROW(cut.ReadSynset(TPartOfSpeech::Noun, offsets.at("zymurgy")), Exception);
    EXPECT_EQ(cut.ReadSynset(TPartOfSpeech::Noun, flower).words.size(), 3u);
}

TEST(WordNetFiles, FilesWithoutLineEndsOrSortedLinesNeverCrash) {
    TTempDir dir;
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
        TWordNet wordnet(dir.Path());
        try {
            wordnet.Lookup("flower", TPartOfSpeech::Noun);
            wordnet.Lookup("aardvark", TPartOfSpeech::Noun);
            wordnet.BaseForms("flowers", TPartOfSpeech::Noun);
        } catch (const Exception&) {
            // a damaged file may be reported; anything else fails the test
        }
    }
}

}  // namespace
}  // namespace keyloom::wordnet
