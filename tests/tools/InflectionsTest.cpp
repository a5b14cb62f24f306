#include <gtest/gtest.h>

#include <algorithm>

#include "Inflections.h"

namespace keyloom::wordlist {
namespace {

TEST(Inflections, CountsTheFormsAtTheWordsLevelOrMoreCommon) {
    std::vector<format::LeveledWord> words = {
        {"CALL", 10},     {"CALLS", 10},  {"CALLED", 10}, {"CALLING", 10}, {"BALL", 10},
        {"BALLS", 10},    {"BALLED", 50}, {"STOP", 10},   {"STOPS", 20},   {"STOPPED", 10},
        {"STOPPING", 10}, {"TRY", 10},    {"TRIES", 10},  {"TRIED", 10},   {"TRYING", 35},
        {"DIE", 20},      {"DIES", 20},   {"DIED", 20},   {"DYING", 20},   {"BOX", 10},
        {"BOXES", 10},    {"MAKE", 10},   {"MAKES", 10},  {"MAKING", 10},  {"MATURE", 35},
        {"MATURER", 50},  {"RARE", 0},    {"RARES", 0}};
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.word < b.word; });
    CountCommonForms(words);
    const std::pair<const char*, int> expected[] = {
        {"CALL", 3}, {"BALL", 1},  {"STOP", 2},   {"TRY", 2},     {"DIE", 3}, {"BOX", 1},
        {"MAKE", 2}, {"CALLS", 0}, {"MATURE", 0}, {"MATURER", 0}, {"RARE", 0}};
    for (const auto& [word, forms] : expected) {
        const auto found =
            std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.word == word; });
        ASSERT_NE(found, words.end());
        EXPECT_EQ(found->forms, forms) << word;
    }
}

}  // namespace
}  // namespace keyloom::wordlist
