// Word classes for dict.dat: WordNet's open classes through morphy and the
// reviewed closed-class list.

#include "tools/dict/WordClasses.h"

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

TEST(TWordClasses, RealWordNetGivesTheClassesPeopleExpect) {
    wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    TWordClasses classes(wordnet);
    struct Case {
        const char* word;
        TMask has;
        TMask hasNot;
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

// verb.exc's forms tell of something done; one that is also a base verb of
// index.verb stays a verb of its own (to found a firm, to wound).
TEST(TWordClasses, IrregularVerbFormsAreVerbExceptionsThatAreNoVerbThemselves) {
    testing::TTempDir dir;
    testing::WriteWordNet(dir.Path(),
                          {{"know", TPartOfSpeech::Verb, {"know"}, {}, "to be aware"},
                           {"find", TPartOfSpeech::Verb, {"find"}, {}, "to come upon"},
                           {"found", TPartOfSpeech::Verb, {"found"}, {}, "to set up"},
                           {"goose", TPartOfSpeech::Noun, {"goose"}, {}, "a bird"}},
                          {{TPartOfSpeech::Verb, "knew", {"know"}},
                           {TPartOfSpeech::Verb, "found", {"find"}},
                           {TPartOfSpeech::Noun, "geese", {"goose"}}});
    wordnet::TWordNet wordnet(dir.Path());
    const TWordClasses classes(wordnet, "");
    const std::pair<const char*, bool> cases[] = {
        {"KNEW", true},   {"knew", true},   {"FOUND", false}, {"KNOW", false},
        {"KNOWS", false}, {"GEESE", false}, {"", false},
    };
    for (const auto& [word, irregular] : cases) {
        EXPECT_EQ(classes.IsIrregularVerbForm(word), irregular) << word;
    }

    wordnet::TWordNet real(KEYLOOM_WORDNET_DIR);
    const TWordClasses realClasses(real);
    const std::pair<const char*, bool> realCases[] = {
        {"KNEW", true},  {"MET", true},    {"ATE", true},     {"GOT", true},
        {"SEEN", true},  {"FOUND", false}, {"BOUND", false},  {"WOUND", false},
        {"FELL", false}, {"MEET", false},  {"CALLED", false},
    };
    for (const auto& [word, irregular] : realCases) {
        EXPECT_EQ(realClasses.IsIrregularVerbForm(word), irregular) << word;
    }
}

}  // namespace
}  // namespace keyloom::wordlist
