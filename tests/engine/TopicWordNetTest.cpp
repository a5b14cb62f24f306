// The topic on the installed WordNet 3.0 (the build needs wordnet-base):
// the topics a user would type bring in the words of their trade.

#include <gtest/gtest.h>

#include "engine/Topic.h"

namespace keyloom {
namespace {

TEST(TopicWordNet, FlowersAndRosesBothBringFlowerWords) {
    wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    struct Case {
        const char* topic;
        std::vector<const char*> related;
    };
    const Case cases[] = {
        {"flowers",
         {"FLOWER", "FLOWERS", "BLOOM", "BLOSSOM", "PETAL", "FLORIST", "ROSE", "BOUQUET",
          "FLORAL"}},
        {"roses", {"ROSE", "ROSES", "ROSEBUSH", "ROSEBUD", "FLOWER", "FLOWERS"}},
        {"plumbing", {"PLUMBER", "PLUMBERS", "PLUMBING", "PIPE", "FIXTURE", "TOILET"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        const auto topic = BuildTopic(wordnet, {c.topic});
        for (const auto* word : c.related) {
            EXPECT_TRUE(topic.Closeness(word)) << word;
        }
        EXPECT_FALSE(topic.Closeness("SLUMBER"));
    }
}

TEST(TopicWordNet, TheTopicsOwnWordsAreClosest) {
    wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    const auto plumbing = BuildTopic(wordnet, {"plumbing"});
    EXPECT_EQ(plumbing.Closeness("PLUMBING"), TTopicGrade::Own);
    EXPECT_LE(plumbing.Closeness("PLUMBER"), TTopicGrade::Related);
    const auto flowers = BuildTopic(wordnet, {"flowers"});
    EXPECT_EQ(flowers.Closeness("BLOOM"), TTopicGrade::Own);
    EXPECT_LT(flowers.Closeness("PETAL"), flowers.Closeness("ARRANGEMENT"));
}

TEST(TopicWordNet, GeneralWordsStayBounded) {
    wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    const TTopicLimits limits;
    for (const auto* general : {"thing", "entity", "object", "act", "make"}) {
        SCOPED_TRACE(general);
        const auto topic = BuildTopic(wordnet, {general});
        EXPECT_LE(topic.Words().size(), limits.maxWords);
        EXPECT_EQ(topic.Closeness(general), TTopicGrade::Own);
    }
    const auto both = BuildTopic(wordnet, {"flowers", "plumbing"});
    EXPECT_TRUE(both.Closeness("FLORIST"));
    EXPECT_TRUE(both.Closeness("PLUMBER"));
}

}  // namespace
}  // namespace keyloom
