// phrases.dat from WordNet: which lemmas are collocations, and the bundled
// file the build makes.

#include "tools/dict/Phrases.h"

#include <gtest/gtest.h>

#include "dictionary/Collocations.h"
#include "support/TempDir.h"
#include "support/WordNetFixture.h"

namespace keyloom::wordlist {
namespace {

using wordnet::TPartOfSpeech;

TEST(Phrases, TwoWordLemmasOfLettersFromEveryPartOfSpeechOnce) {
    testing::TTempDir dir;
    testing::WriteWordNet(
        dir.Path(), {{"tub", TPartOfSpeech::Noun, {"hot_tub", "tub", "hot_tub_bath"}, {}, "a tub"},
                     {"rc", TPartOfSpeech::Noun, {"Red_Cross"}, {}, "an organisation"},
                     {"xray", TPartOfSpeech::Noun, {"x-ray_tube", "o'clock_tower"}, {}, "x"},
                     {"first", TPartOfSpeech::Noun, {"1st_class", "class_a"}, {}, "first"},
                     {"go", TPartOfSpeech::Verb, {"hot_tub", "go_on", "go__on"}, {}, "continue"},
                     {"adj", TPartOfSpeech::Adjective, {"well_off(p)"}, {}, "rich"},
                     {"adv", TPartOfSpeech::Adverb, {"by_far", "_far"}, {}, "much"}});
    wordnet::TWordNet wordnet(dir.Path());
    EXPECT_EQ(WordNetCollocations(wordnet),
              (std::vector<std::string>{"BY FAR", "CLASS A", "GO ON", "HOT TUB", "RED CROSS",
                                        "WELL OFF"}));
    const auto kept = WordNetCollocations(wordnet, [](std::string_view w) { return w != "ON"; });
    EXPECT_EQ(kept,
              (std::vector<std::string>{"BY FAR", "CLASS A", "HOT TUB", "RED CROSS", "WELL OFF"}));

    TCollocations file(dir.Write("phrases.dat", EncodeCollocations(kept, "a test\nsource")));
    EXPECT_EQ(file.Count(), kept.size());
    EXPECT_TRUE(file.IsCollocation("WELL", "OFF"));
    EXPECT_FALSE(file.IsCollocation("GO", "ON"));
}

TEST(Phrases, TheBundledFileHoldsWordNetsPhrasesOfDictionaryWords) {
    TCollocations bundled(std::string(KEYLOOM_BIN_DIR) + "/" + kCollocationFileName);
    for (const auto& [first, second] : std::vector<std::pair<const char*, const char*>>{
             {"HOT", "TUB"}, {"RED", "CROSS"}, {"PET", "FOOD"}, {"ICE", "CREAM"}}) {
        EXPECT_TRUE(bundled.IsCollocation(first, second)) << first << ' ' << second;
    }
    EXPECT_FALSE(bundled.IsCollocation("SEE", "CROSS"));
    EXPECT_FALSE(bundled.IsCollocation("ACER", "RUBRUM"));  // Latin, not in dict.dat
}

}  // namespace
}  // namespace keyloom::wordlist
