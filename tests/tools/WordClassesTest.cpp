// Word classes for dict.dat: WordNet's open classes through morphy and the
// reviewed closed-class list.

#include "tools/dict/WordClasses.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/WordNetFixture.h"

namespace keyloom::wordlist {
namespace {

using namespace wordclass;
using wordnet::PartOfSpeech;

TEST(ClosedClasses, ParsesClassLinesAndRefusesAnythingElse) {
    const auto words = ParseClosedClasses(
        "# a comment\n\npronoun: I ME  # and a trailing one\r\n"
        "possessive: MY\npronoun: MY\nconjunction:FOR\npreposition: FOR\t TO\n");
    const std::map<std::string, Mask> expected = {{"I", kPronoun},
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

TEST(WordClasses, OpenClassesCountInflectedFormsThroughMorphy) {
    testing::TempDir dir;
    testing::WriteWordNet(dir.Path(),
                          {{"flower", PartOfSpeech::Noun, {"flower"}, {}, "a bloom"},
                           {"flower.v", PartOfSpeech::Verb, {"flower"}, {}, "to bloom"},
                           {"call", PartOfSpeech::Verb, {"call"}, {}, "to telephone"},
                           {"goose", PartOfSpeech::Noun, {"goose"}, {}, "a bird"},
                           {"big", PartOfSpeech::Adjective, {"big"}, {}, "large"},
                           {"tall", PartOfSpeech::Adjective, {"tall"}, {}, "high"},
                           {"fast", PartOfSpeech::Adverb, {"fast"}, {}, "quickly"},
                           {"a", PartOfSpeech::Noun, {"a"}, {}, "the letter"}},
                          {{PartOfSpeech::Noun, "geese", {"goose"}},
                           {PartOfSpeech::Adjective, "bigger", {"big"}},
                           {PartOfSpeech::Noun, "oxen", {"ox"}}});  // a base WordNet lacks
    wordnet::WordNet wordnet(dir.Path());
    WordClasses classes(wordnet, "article: A\npronoun: WE\n");
    struct Case {
        const char* word;
        Mask mask;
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

TEST(WordClasses, RealWordNetGivesTheClassesPeopleExpect) {
    wordnet::WordNet wordnet(KEYLOOM_WORDNET_DIR);
    WordClasses classes(wordnet);
    struct Case {
        const char* word;
        Mask has;
        Mask hasNot;
    };
    const Case cases[] = {
        {"CALLS", kNoun | kVerb, kAdjective | kAdverb | kClosed},
        {"FLOWERS", kNoun | kVerb, kAdjective | kAdverb | kClosed},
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
