// Word classes for dict.dat: WordNet's open classes through morphy and the
// reviewed closed-class list.

#include "tools/dict/WordClasses.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/WordNetFixture.h"

namespace keyloom::wordlist {
namespace {

using namespace wordclass;
using wordnet::TPartOfSpeech;

TEST(ClosedClasses, ParsesClassLinesAndRefusesAnythingElse) {
    const auto words = ParseClosedClasses(
        "# a comment\n\npronoun: I ME  # and a trailing one\r\n"
        "possessive: MY\npronoun: MY\nconjunction:FOR\npreposition: FOR\t TO\n");
    const std::map<std::string, TMask> expected = {{"I", kPronoun},
                                                   {"ME", kPronoun},
                                                   {"MY", kPronoun | kDeterminer},
                                                   {"FOR", kConnective},
                                                   {"TO", kConnective}};
    EXPECT_EQ(words, expected);
    const char* bad[] = {"I ME",        "pronouns: I", "noun: CAT",   ": I",
                         "pronoun: me", "pronoun: O'", "article: A-N"};
    for (const auto* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseClosedClasses(text), Exception);
    }
}

TEST(ClosedClasses, TheReviewedListParsesWithWordsOfSeveralClasses) {
    const auto words = ParseClosedClasses(ClosedClassList());
    EXPECT_EQ(words.at("THAT"), kPronoun | kDeterminer | kConnective);
    EXPECT_EQ(words.at("MY"), kPronoun | kDeterminer);
    EXPECT_EQ(words.at("THE"), kDeterminer);
    EXPECT_EQ(words.at("TWO"), kDeterminer);
    EXPECT_EQ(words.at("CAN"), kAuxiliary);
    EXPECT_EQ(words.at("WE"), kPronoun);
    EXPECT_FALSE(words.contains("CALL"));
}

TEST(TWordClasses, OpenClassesCountInflectedFormsThroughMorphy) {
    testing::TTempDir dir;
    testing::WriteWordNet(dir.Path(),
                          {{"flower", TPartOfSpeech::Noun, {"flower"}, {}, "a bloom"},
                           {"flower.v", TPartOfSpeech::Verb, {"flower"}, {}, "to bloom"},
                           {"call", TPartOfSpeech::Verb, {"call"}, {}, "to telephone"},
                           {"goose", TPartOfSpeech::Noun, {"goose"}, {}, "a bird"},
                           {"big", TPartOfSpeech::Adjective, {"big"}, {}, "large"},
                           {"tall", TPartOfSpeech::Adjective, {"tall"}, {}, "high"},
                           {"fast", TPartOfSpeech::Adverb, {"fast"}, {}, "quickly"},
                           {"a", TPartOfSpeech::Noun, {"a"}, {}, "the letter"}},
                          {{TPartOfSpeech::Noun, "geese", {"goose"}},
                           {TPartOfSpeech::Adjective, "bigger", {"big"}},
                           {TPartOfSpeech::Noun, "oxen", {"ox"}}});  // a base WordNet lacks
    wordnet::TWordNet wordnet(dir.Path());
    TWordClasses classes(wordnet, "article: A\npronoun: WE\n");
    struct Case {
        const char* word;
        TMask mask;
    };
    const Case cases[] = {
        {"FLOWER", kNoun | kVerb},
        {"FLOWERS", kNoun | kVerb},
        {"flowering", kVerb},
        {"CALLS", kVerb},
        {"GEESE", kNoun},
        {"BIGGER", kAdjective},
        {"TALLEST", kAdjective},
        {"FAST", kAdverb},
        {"OXEN", kNone},
        {"A", kNoun | kDeterminer},
        {"WE", kPronoun},
        {"XYZZY", kNone},
        {"", kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(+classes.Of(c.word), +c.mask);
    }
}

// A class whose senses hold a sliver of the word's tagged uses is left
// out once the corpus has seen the word often enough.
TEST(TWordClasses, OpenClassesAreThoseOfARealShareOfTaggedUses) {
    testing::TTempDir dir;
    const auto both = [](const char* word) {
        return std::vector<testing::TFixtureSynset>{
            {std::string(word) + ".n", TPartOfSpeech::Noun, {word}, {}, "a thing"},
            {std::string(word) + ".a", TPartOfSpeech::Adjective, {word}, {}, "a quality"}};
    };
    std::vector<testing::TFixtureSynset> synsets;
    for (const auto* word : {"good", "fair", "thin", "rare", "even"}) {
        const auto two = both(word);
        synsets.insert(synsets.end(), two.begin(), two.end());
    }
    testing::WriteWordNet(dir.Path(), synsets);
    // Sense keys: 1 noun, 3 adjective, 5 a satellite, counted as adjective.
    std::ofstream(dir.Path() / "cntlist.rev")
        << "good%1:07:00:: 1 8\ngood%3:00:01:: 1 90\ngood%5:00:00:nice:00 2 2\n"
        << "fair%1:07:00:: 1 10\nfair%3:00:01:: 1 90\n"
        << "thin%1:07:00:: 1 1\nthin%3:00:01:: 1 8\n"
        << "even%3:00:01:: 1 40\n";
    wordnet::TWordNet wordnet(dir.Path());
    TWordClasses classes(wordnet, "");
    const struct {
        const char* word;
        TMask mask;
    } cases[] = {
        {"GOOD", kAdjective},          // 8 of 100: a sliver
        {"FAIR", kNoun | kAdjective},  // 10 of 100: a share
        {"THIN", kNoun | kAdjective},  // 9 uses in all say too little
        {"RARE", kNoun | kAdjective},  // never tagged
        {"EVEN", kAdjective},          // no noun use tagged among 40
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(+classes.Of(c.word), +c.mask);
    }
}

TEST(TWordClasses, ADamagedCountListIsRefused) {
    for (const char* line :
         {"good 1 8", "good%9:07:00:: 1 8", "good%1:07:00:: 1", "good%1:07:00:: 1 x"}) {
        SCOPED_TRACE(line);
        testing::TTempDir dir;
        testing::WriteWordNet(dir.Path(), {{"good", TPartOfSpeech::Noun, {"good"}, {}, "a thing"}});
        std::ofstream(dir.Path() / "cntlist.rev") << line << "\n";
        wordnet::TWordNet wordnet(dir.Path());
        EXPECT_THROW(TWordClasses(wordnet, ""), Exception);
    }
}

TEST(TWordClasses, RealWordNetGivesTheClassesPeopleExpect) {
    wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    TWordClasses classes(wordnet);
    struct Case {
        const char* word;
        TMask has;
        TMask hasNot;
    };
    const Case cases[] = {
        // By use: CALL is a verb, FLOWER a noun, GOOD an adjective, though
        // WordNet files senses of the other class too.
        {"CALLS", kVerb, kNoun | kAdjective | kAdverb | kClosed},
        {"FLOWERS", kNoun, kVerb | kAdjective | kAdverb | kClosed},
        {"GOOD", kAdjective, kNoun},
        {"NEW", kAdjective, kNoun},
        {"JUNK", kNoun | kVerb, kClosed},
        {"PLUMBER", kNoun, kVerb | kClosed},
        {"QUICKLY", kAdverb, kNoun | kVerb | kClosed},
        {"HAPPIER", kAdjective, kNoun | kVerb},
        {"GEESE", kNoun, kVerb},
        {"RAN", kVerb, kClosed},
        {"THE", kDeterminer, kOpen},
        {"MY", kDeterminer | kPronoun, kVerb},
        {"AND", kConnective, kVerb},
        {"WILL", kAuxiliary | kNoun | kVerb, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto mask = classes.Of(c.word);
        EXPECT_EQ(mask & c.has, c.has) << +mask;
        EXPECT_EQ(mask & c.hasNot, 0) << +mask;
    }
}

}  // namespace
}  // namespace keyloom::wordlist
