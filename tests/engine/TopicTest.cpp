// The topic's expansion on a tiny WordNet in WordNet's format: which words
// each kind of link brings, how close, and where it stops.

#include "engine/Topic.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/WordNetFixture.h"

namespace keyloom {
namespace {

using testing::TFixtureSynset;
using wordnet::TPartOfSpeech;

// plumbing -> plumb (verb, derived) -> sounding; the gloss names a plumber;
// a chain of hypernyms; a synset with many kinds; names in capitals.
const std::vector<TFixtureSynset> kSynsets = {
    {"plumbing",
     TPartOfSpeech::Noun,
     {"plumbing", "plumbery"},
     {{"@", "trade"}, {"+", "plumb.v"}, {"%p", "pipe"}},
     "the occupation of a plumber; \"plumbing paid well\""},
    {"trade",
     TPartOfSpeech::Noun,
     {"trade", "craft"},
     {{"@", "occupation"}, {"~", "plumbing"}},
     "the skilled practice of a practical occupation"},
    {"occupation",
     TPartOfSpeech::Noun,
     {"occupation", "business"},
     {{"~", "trade"}},
     "the principal activity in your life that you do to earn money"},
    {"pipe",
     TPartOfSpeech::Noun,
     {"pipe", "pipage"},
     {{"#p", "plumbing"}, {"~", "drainpipe"}},
     "a long tube made of metal or plastic"},
    {"drainpipe",
     TPartOfSpeech::Noun,
     {"drainpipe", "waste_pipe"},
     {{"~", "downspout"}},
     "a pipe through which liquid is carried away"},
    {"downspout", TPartOfSpeech::Noun, {"downspout"}, {}, "a vertical pipe for rainwater"},
    {"plumber",
     TPartOfSpeech::Noun,
     {"plumber", "pipe_fitter"},
     {},
     "a craftsman who installs and repairs pipes and fixtures and appliances"},
    {"plumb.v",
     TPartOfSpeech::Verb,
     {"plumb"},
     {{"+", "plumbing"}, {"+", "sounding"}},
     "measure the depth of something"},
    {"sounding",
     TPartOfSpeech::Noun,
     {"sounding"},
     {{"+", "fathom"}},
     "the act of measuring depth"},
    {"fathom", TPartOfSpeech::Verb, {"fathom"}, {}, "measure the depth of water"},
    {"slumber",
     TPartOfSpeech::Noun,
     {"slumber", "sleep"},
     {},
     "a natural and periodic state of rest"},
    {"shop",
     TPartOfSpeech::Noun,
     {"plumbing_supply_store", "Plumbo"},
     {},
     "a shop selling plumbing things"},
    {"long",
     TPartOfSpeech::Noun,
     {"hydrodynamics"},
     {},
     "the study of fluids in motion, plumbing included, and of the forces on bodies immersed in "
     "them"},
    {"roof", TPartOfSpeech::Verb, {"roof"}, {}, "cover with a roof"},
    {"roofer", TPartOfSpeech::Noun, {"roofer"}, {}, "a craftsman who lays or repairs roofs"},
    {"bake", TPartOfSpeech::Verb, {"bake"}, {}, "cook in an oven"},
    {"baker", TPartOfSpeech::Noun, {"baker"}, {}, "someone who bakes commercially"},
    {"flow", TPartOfSpeech::Noun, {"flow"}, {}, "the motion of a liquid"},
    {"flower", TPartOfSpeech::Noun, {"flower"}, {}, "a plant with showy blooms"},
};

class TopicTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::WriteWordNet(dir.Path(), kSynsets); }
    testing::TTempDir dir;
};

std::optional<int> Grade(const TTopic& topic, const char* word) {
    const auto grade = topic.Closeness(word);
    return grade ? std::optional<int>(static_cast<int>(*grade)) : std::nullopt;
}

TEST_F(TopicTest, EachKindOfLinkBringsItsWordsAtItsDistance) {
    wordnet::TWordNet wordnet(dir.Path());
    const auto topic = BuildTopic(wordnet, {"Plumbing"});
    struct Case {
        const char* word;
        std::optional<int> grade;
    };
    const Case cases[] = {
        {"PLUMBING", 0},
        {"plumbery", 0},  // the topic and its synonym
        {"PLUMB", 0},     // a lemma of it, through morphy
        {"TRADE", 1},
        {"CRAFT", 1},  // its hypernym
        {"PIPE", 1},
        {"PIPAGE", 1},             // a part
        {"SOUNDING", 1},           // derived from the derived verb
        {"PLUMBER", 1},            // the one who plumbs
        {"DRAINPIPE", 2},          // a kind of a part
        {"FATHOM", 2},             // derived, two steps
        {"WASTE", 3},              // a word of a two-word lemma, a step further
        {"FITTER", std::nullopt},  // the one who plumbs alone, not his synset
        {"SUPPLY", 3},
        {"STORE", 3},                 // a short definition names plumbing
        {"OCCUPATION", 3},            // its own definition's word
        {"DOWNSPOUT", std::nullopt},  // three steps
        {"BUSINESS", std::nullopt},   // the hypernym's hypernym
        {"SLUMBER", std::nullopt},
        {"SLEEP", std::nullopt},
        {"PLUMBO", std::nullopt},         // a name
        {"HYDRODYNAMICS", std::nullopt},  // a definition too long to be about it
        {"PAID", std::nullopt},           // the example, not the definition
        {"THE", std::nullopt},            // a stop word of the definition
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(Grade(topic, c.word), c.grade);
    }
}

TEST_F(TopicTest, InflectedDictionaryWordsCountAsTheirLemma) {
    wordnet::TWordNet wordnet(dir.Path());
    const auto topic = BuildTopic(wordnet, {"plumbing", "roof", "bake"});
    EXPECT_EQ(Grade(topic, "PLUMBERS"), 1);
    EXPECT_EQ(Grade(topic, "PIPES"), 1);
    EXPECT_EQ(Grade(topic, "ROOFING"), 0);
    EXPECT_EQ(Grade(topic, "ROOFER"), 1);
    EXPECT_EQ(Grade(topic, "BAKER"), 1);  // BAKE + R
    EXPECT_EQ(Grade(topic, "BAKERS"), 1);
    EXPECT_EQ(Grade(topic, "BAKEER"), std::nullopt);

    const auto flow = BuildTopic(wordnet, {"flow"});
    EXPECT_EQ(Grade(flow, "FLOWS"), 0);
    EXPECT_EQ(Grade(flow, "FLOWER"), std::nullopt);  // no comparative of a noun
}

TEST_F(TopicTest, AWordWordNetLacksIsItsOwnTopicAndNothingMore) {
    wordnet::TWordNet wordnet(dir.Path());
    const auto topic = BuildTopic(wordnet, {"zyzzyva"});
    EXPECT_EQ(topic.Words().size(), 1u);
    EXPECT_EQ(Grade(topic, "ZYZZYVA"), 0);
    EXPECT_TRUE(BuildTopic(wordnet, {}).Empty());
    EXPECT_TRUE(BuildTopic(wordnet, {"", "x-1"}).Empty());
    // Stop words name nothing: no definition is taken for them.
    const auto the = BuildTopic(wordnet, {"the"});
    EXPECT_EQ(the.Words().size(), 1u);
}

TEST(TTopicLimits, AWordOfManyKindsStopsAtTheCapKeepingTheClosest) {
    std::vector<TFixtureSynset> synsets = {
        {"hub", TPartOfSpeech::Noun, {"thing", "item"}, {}, "hub"}};
    for (int i = 0; i < 40; ++i) {
        const std::string kind = "kind" + std::string(1, static_cast<char>('a' + i % 26)) +
                                 std::string(1, static_cast<char>('a' + i / 26));
        synsets[0].pointers.push_back({"~", kind});
        synsets.push_back({kind, TPartOfSpeech::Noun, {kind}, {{"~", kind + "x"}}, "a kind"});
        synsets.push_back({kind + "x", TPartOfSpeech::Noun, {kind + "x"}, {}, "a subkind"});
    }
    testing::TTempDir dir;
    testing::WriteWordNet(dir.Path(), synsets);
    wordnet::TWordNet wordnet(dir.Path());
    TTopicLimits limits;
    limits.maxWords = 30;
    const auto topic = BuildTopic(wordnet, {"thing"}, limits);
    EXPECT_EQ(topic.Words().size(), 30u);
    EXPECT_EQ(Grade(topic, "ITEM"), 0);
    for (const auto& [word, grade] : topic.Words()) {
        EXPECT_LE(static_cast<int>(grade), 1) << word;  // the subkinds are the ones left out
    }
    limits = {};
    limits.linksPerSynset = 5;
    // THING, ITEM, five kinds, their subkinds, and HUB of the definition.
    EXPECT_EQ(BuildTopic(wordnet, {"thing"}, limits).Words().size(), 2u + 5u + 5u + 1u);
}

}  // namespace
}  // namespace keyloom
