// The WordNet reader on the installed WordNet 3.0 (the build needs
// Debian's wordnet-base): what the fixture cannot show, the real files'
// sort order, sizes and inflections.

#include <gtest/gtest.h>

#include "dictionary/WordNet.h"

namespace keyloom::wordnet {
namespace {

TEST(WordNetData, BinarySearchFindsEveryLemmaTheFileHolds) {
    TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    for (const auto pos : kPartsOfSpeech) {
        std::vector<std::string> sample;
        std::size_t n = 0;
        wordnet.ForEachLemma(pos, [&](std::string_view lemma) {
            if (n++ % 61 == 0) {
                sample.emplace_back(lemma);
            }
        });
        ASSERT_GT(sample.size(), 50u);
        for (const auto& lemma : sample) {
            const auto entry = wordnet.Lookup(lemma, pos);
            ASSERT_TRUE(entry) << lemma;
            EXPECT_EQ(entry->lemma, lemma);
            ASSERT_FALSE(entry->synsets.empty()) << lemma;
            const auto synset = wordnet.ReadSynset(pos, entry->synsets.front());
            EXPECT_TRUE(std::any_of(synset.words.begin(), synset.words.end(), [&](const auto& w) {
                return LemmaKey(w) == lemma;
            })) << lemma;
        }
    }
}

TEST(WordNetData, InflectedFormsReachTheirLemmasInEveryPartOfSpeech) {
    TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    struct Case {
        const char* word;
        TPartOfSpeech pos;
        std::vector<std::string> forms;
    };
    const Case cases[] = {
        {"CALLS", TPartOfSpeech::Verb, {"call"}},
        {"CALLS", TPartOfSpeech::Noun, {"call"}},
        {"FLOWERS", TPartOfSpeech::Noun, {"flower"}},
        {"FLOWERS", TPartOfSpeech::Verb, {"flower"}},
        {"geese", TPartOfSpeech::Noun, {"goose"}},
        {"ran", TPartOfSpeech::Verb, {"run"}},
        {"plumbing", TPartOfSpeech::Noun, {"plumbing"}},
        {"plumbing", TPartOfSpeech::Verb, {"plumb"}},
        {"hot tubs", TPartOfSpeech::Noun, {"hot_tub"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(wordnet.BaseForms(c.word, c.pos), c.forms);
    }
}

}  // namespace
}  // namespace keyloom::wordnet
