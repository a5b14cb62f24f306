#include <gtest/gtest.h>

#include "base/Exception.h"
#include "support/TempDir.h"
#include "tools/dict/Scowl.h"

namespace keyloom::wordlist {
namespace {

TEST(Scowl, TakesEachKindOfListUpToItsOwnLevel) {
    testing::TTempDir dir;
    for (const char* name :
         {"english-words.10", "english-words.50", "english-words.60", "american-words.35",
          "british-words.10", "english-upper.35", "english-upper.50", "american-proper-names.35",
          "english-abbreviations.20", "english-abbreviations.35", "english-contractions.10",
          "variant_1-words.10", "special-hacker.50", "special-roman-numerals.35", "README",
          "english-words.10.orig"}) {
        dir.Write(name, "word\n");
    }
    const auto lists = FindScowlLists(dir.Path(), "american", {50, 35, 20});
    std::vector<std::pair<std::string, int>> got;
    got.reserve(lists.size());
    for (const auto& list : lists) {
        got.emplace_back(list.path.filename().string(), list.level);
    }
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"american-proper-names.35", 35},
                                                             {"american-words.35", 35},
                                                             {"english-abbreviations.20", 20},
                                                             {"english-upper.35", 35},
                                                             {"english-words.10", 10},
                                                             {"english-words.50", 50}}));

    EXPECT_EQ(FindScowlLists(dir.Path(), "british", {10, 0, 0}).size(), 2u);
    EXPECT_THROW(FindScowlLists(dir.Path(), "klingon", {50, 35, 20}), Exception);
    EXPECT_THROW(FindScowlLists(dir.Path(), "canadian", {5, 5, 5}), Exception);
    EXPECT_THROW(FindScowlLists(dir.Path() / "missing", "american", {50, 35, 20}), Exception);
}

}  // namespace
}  // namespace keyloom::wordlist
