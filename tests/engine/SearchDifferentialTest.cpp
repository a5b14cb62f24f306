// The search checked against a plain rendering of its definition: a
// recursive expansion that asks FindFirst/FindNext for every group at every
// node, and the recursive quicksort comparing texts.

#include <gtest/gtest.h>

#include <random>

#include "ExampleDictionary.h"
#include "engine/Keypad.h"
#include "engine/WordSearch.h"

namespace keyloom {
namespace {

using Lines = std::vector<std::string>;

void PlainExpand(TDictionary& dictionary, const std::string& prefix, const std::string& rest,
                 Lines& results) {
    if (rest.empty()) {
        if (ClassifyNumber(prefix) == ncLetters) {
            results.push_back(prefix);
        }
        return;
    }
    const auto dash = rest.find('-');
    const std::string group = rest.substr(0, dash);
    const std::string newRest = dash == std::string::npos ? "" : rest.substr(dash + 1);
    const std::string joint = prefix.empty() ? "" : prefix + "-";
    PlainExpand(dictionary, joint + group, newRest, results);
    std::int32_t cursor = 0;
    for (auto word = dictionary.FindFirst(cursor, group); !word.empty();
         word = dictionary.FindNext(cursor, group)) {
        PlainExpand(dictionary, joint + word, newRest, results);
    }
}

int PlainCompare(const std::string& a, const std::string& b) {
    const auto count = [](const std::string& s) {
        int n = 0;
        for (const char c : s) {
            n += c >= 'A' && c <= 'Z';
        }
        return n;
    };
    return count(a) > count(b) ? -1 : (count(a) < count(b) ? 1 : 0);
}

void PlainQuickSort(Lines& list, int l, int r) {
    do {
        int i = l;
        int j = r;
        int p = (l + r) / 2;
        do {
            while (PlainCompare(list[i], list[p]) < 0) {
                ++i;
            }
            while (PlainCompare(list[j], list[p]) > 0) {
                --j;
            }
            if (i <= j) {
                std::swap(list[i], list[j]);
                if (p == i) {
                    p = j;
                } else if (p == j) {
                    p = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) {
            PlainQuickSort(list, l, j);
        }
        l = i;
    } while (l < r);
}

Lines PlainSearch(TDictionary& dictionary, const std::string& number) {
    Lines results;
    PlainExpand(dictionary, "", number, results);
    if (results.size() > 1) {
        PlainQuickSort(results, 0, static_cast<int>(results.size()) - 1);
    }
    return results;
}

std::string RandomText(std::mt19937& random, std::string_view alphabet, int maxLength) {
    std::string text(std::uniform_int_distribution<int>(0, maxLength)(random), ' ');
    for (char& c : text) {
        c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    return text;
}

TEST(SearchDifferential, MatchesThePlainSearchOnRandomDictionaries) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 300; ++round) {
        // Few distinct letters make duplicates and long result lists likely;
        // lower case and an apostrophe must never be found.
        Lines words;
        const int count = std::uniform_int_distribution<int>(0, 14)(random);
        for (int w = 0; w < count; ++w) {
            words.push_back(RandomText(random, "AABBCDEEFaD'", 3));
        }
        const int spare = std::uniform_int_distribution<int>(0, 3)(random);
        testing::OpenedDictionary fixture(words, 4 + spare);
        for (int n = 0; n < 8; ++n) {
            const std::string number = RandomText(random, "2223333-01", 9);
            ASSERT_EQ(SearchWords(fixture.dictionary, number).ToStrings(),
                      PlainSearch(fixture.dictionary, number))
                << "number " << number << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace keyloom
