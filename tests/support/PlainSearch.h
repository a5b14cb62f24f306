/*
 * PlainSearch fills one result list through PlainExpand, which walks the dash-separated groups
 * from left to right. At each group it branches into the group as written and into every word that
 * FindFirst/FindNext return for that group. A complete line is kept only when ClassifyNumber
 * reports it as ncLetters. PlainQuickSort then orders the list with PlainCompare, so lines with
 * more capital letters come first.
 */
#pragma once

// The word search as first defined: a recursive expansion that asks
// FindFirst/FindNext for every group at every node, and a recursive
// quicksort that counts letters at every comparison.  The reference for
// the real search in tests, and its baseline in benchmarks.

#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "engine/Keypad.h"

namespace keyloom::testing {

using TLines = std::vector<std::string>;

inline void PlainExpand(TDictionary& dictionary, const std::string& prefix, const std::string& rest,
                        TLines& results) {
    // All groups are used up, so prefix is one whole candidate line.
    if (rest.empty()) {
        if (ClassifyNumber(prefix) == ncLetters) {
            results.push_back(prefix);
        }
        return;
    }
    // With no dash, find gives npos, substr(0, npos) takes the whole rest, and newRest becomes "".
    // For example, "22-3" splits into group "22" and rest "3".
    const auto dash = rest.find('-');
    const std::string group = rest.substr(0, dash);
    const std::string newRest = dash == std::string::npos ? "" : rest.substr(dash + 1);
    // The dash goes in only between groups. A prefix of "" with group "2" gives "2", while a
    // prefix of "A" gives "A-2".
    const std::string joint = prefix.empty() ? "" : prefix + "-";
    PlainExpand(dictionary, joint + group, newRest, results);
    // Each level has its own cursor, because the recursive call inside the loop runs its own
    // FindFirst/FindNext walk before this level asks for its next word.
    std::int32_t cursor = 0;
    for (auto word = dictionary.FindFirst(cursor, group); !word.empty();
         word = dictionary.FindNext(cursor, group)) {
        PlainExpand(dictionary, joint + word, newRest, results);
    }
}

inline int PlainCompare(const std::string& a, const std::string& b) {
    // Only the letters 'A' to 'Z' are counted, so digits and dashes add nothing.
    const auto count = [](const std::string& s) {
        int n = 0;
        for (const char c : s) {
            n += c >= 'A' && c <= 'Z';
        }
        return n;
    };
    // A higher count sorts earlier. "AB-2" (2) against "A-2" (1) gives -1, and equal counts give
    // 0.
    return count(a) > count(b) ? -1 : (count(a) < count(b) ? 1 : 0);
}

inline void PlainQuickSort(TLines& list, int l, int r) {
    do {
        int i = l;
        int j = r;
        // p follows the pivot element by index rather than by a copied value, so swaps that move
        // that element must update p.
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
                // If the swap moved the pivot itself, p is pointed at its new slot so later
                // comparisons still use the same element.
                if (p == i) {
                    p = j;
                } else if (p == j) {
                    p = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        // The left part is sorted by recursion and the right part by the outer loop, which starts
        // again from i. Among lines with equal counts, the final order comes from the swaps, not
        // from the input order.
        if (l < j) {
            PlainQuickSort(list, l, j);
        }
        l = i;
    } while (l < r);
}

inline TLines PlainSearch(TDictionary& dictionary, const std::string& number) {
    TLines results;
    PlainExpand(dictionary, "", number, results);
    // With fewer than two lines there is nothing to order, and r would fall below l.
    if (results.size() > 1) {
        PlainQuickSort(results, 0, static_cast<int>(results.size()) - 1);
    }
    return results;
}

}  // namespace keyloom::testing
