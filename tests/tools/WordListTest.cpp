#include <gtest/gtest.h>

#include <sstream>

#include "WordList.h"

namespace keyloom::wordlist {
namespace {

TEST(WordList, DictionaryWord) {
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"flower", 1, "FLOWER"}, {"Aaron's", 1, ""},   {"CAB\r", 1, "CAB"}, {"caf\xC3\xA9", 1, ""},
        {"r2d2", 1, ""},         {"ice cream", 1, ""}, {"", 1, ""},         {"ox", 3, ""},
        {"oxen", 3, "OXEN"},     {"a", 0, "A"}};
    for (const auto& [line, minLength, word] : cases) {
        EXPECT_EQ(DictionaryWord(line, minLength), word) << line;
    }
}

TEST(WordList, CollectsSortsAndMergesDuplicates) {
    std::istringstream first("zebra\r\napple\nApple\nit's\n\nAPPLE\n");
    std::istringstream second("mango\nzebra");
    std::vector<std::string> words;
    CollectWords(first, words, 1);
    CollectWords(second, words, 1);
    SortUnique(words);
    EXPECT_EQ(words, (std::vector<std::string>{"APPLE", "MANGO", "ZEBRA"}));
}

}  // namespace
}  // namespace keyloom::wordlist
