#pragma once
// Word lists for the search tests: the words of N letters of a shipped list (data/), as the two
// counting rules take them, read once per test program; and every word of A and B.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedPrompter.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/SolutionCount.h"

namespace quadlex::testing {

struct ShippedWords {
    std::vector<std::string> solver;       // the unmarked words: the solver's and the generator's
    std::vector<std::string> completion;   // marked ones too: the completion check's
};

inline const ShippedWords& Shipped(const std::string& file, int n)
{
    static std::map<std::pair<std::string, int>, ShippedWords> cache;
    ShippedWords& lists = cache[{file, n}];
    if (lists.solver.empty()) {
        ScriptedPrompter prompter;
        Dictionary dic(prompter, QUADLEX_SOURCE_DIR "/data/");
        dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/" + file);
        lists.solver = CountWords(dic, n, CountRule::Solver);
        lists.completion = CountWords(dic, n, CountRule::Completion);
    }
    return lists;
}

// Every word of `n` letters over A and B, in order: every grid of them is a square.
inline std::vector<std::string> AllWordsOfAB(int n)
{
    std::vector<std::string> words;
    for (int bits = 0; bits < 1 << n; ++bits) {
        std::string w;
        for (int k = n - 1; k >= 0; --k)
            w += (bits >> k & 1) != 0 ? 'B' : 'A';
        words.push_back(w);
    }
    return words;
}

}  // namespace quadlex::testing
