// Everyday words: the enumeration of everyday squares against a plain search of every choice of
// rows, the spreading weights and the table's draw, the shipped tables, and the puzzle maker's
// everyday squares of every size, alone and with a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScriptedPrompter.h"
#include "core/dictionary/Dictionary.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/EverydaySquares.h"
#include "core/search/EverydayTable.h"
#include "core/search/Generator.h"
#include "core/search/PuzzleMaker.h"
#include "core/search/SolutionCount.h"

namespace quadlex {
namespace {

const std::string kData = QUADLEX_SOURCE_DIR "/data/";

WordLevels Levels(const std::string& text)
{
    WordLevels levels;
    std::string error;
    EXPECT_TRUE(levels.Parse(text, 0, error)) << error;
    return levels;
}

// Every choice of three row words, kept when the columns are words and the square keeps the rule
// with six different words; the first of it and its transpose.
std::vector<std::string> PlainSquares(const std::vector<std::string>& words, const WordLevels& levels)
{
    std::set<std::string> out;
    const std::set<std::string> known(words.begin(), words.end());
    for (const std::string& a : words)
        for (const std::string& b : words)
            for (const std::string& c : words) {
                const std::string square = a + b + c;
                const std::vector<std::string> lines = RowAndColumnWords(square, 3);
                const std::set<std::string> distinct(lines.begin(), lines.end());
                if (distinct.size() == 6 && std::includes(known.begin(), known.end(), distinct.begin(), distinct.end()) &&
                    KeepsEverydayRule(square, 3, levels))
                    out.insert(std::min(square, Transposed(square, 3)));
            }
    return {out.begin(), out.end()};
}

TEST(EverydayTest, EnumerationFindsWhatAPlainSearchFinds)
{
    // TUB ERA ANY / TEA URN BAY, and CAT ARE TEA (symmetric: its words repeat); a rare word (ZEBRA
    // is level 50 here) keeps squares out. In the second list no word starts with Y.
    const std::vector<std::string> words{"ANY", "ARE", "BAY", "BUN", "CAT", "ERA", "NAB", "RAY", "TAN",
                                         "TEA", "TUB", "URN", "YEN", "ZAP", "AZURE"};
    const WordLevels levels =
        Levels("[10]\nany\nare\nbay\ncat\nera\ntea\ntub\nurn\n[35]\nbun\nnab\nray\ntan\nyen\n[50]\nzap\n");
    const std::vector<std::string> plain = PlainSquares(words, levels);
    ASSERT_FALSE(plain.empty());
    for (int threads : {1, 3, 20})
        EXPECT_EQ(EnumerateEverydaySquares(3, words, levels, threads), plain) << threads << " threads";

    const std::vector<std::string> fewer{"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};
    const WordLevels noUStart = Levels("[10]\nany\nbay\nera\ntea\ntub\nurn\n");
    EXPECT_EQ(EnumerateEverydaySquares(3, fewer, noUStart, 2), std::vector<std::string>{"TEAURNBAY"});
    EXPECT_TRUE(EnumerateEverydaySquares(3, fewer, Levels("[40]\nany\nbay\nera\ntea\ntub\nurn\n"), 2).empty())
        << "level 40 is no everyday word in a 3x3";
}

TEST(EverydayTest, TheRuleOfEachSize)
{
    // ABACK BACON ERODE AGREE MENDS across, ABEAM BARGE ACORN CODED KNEES down.
    const std::string five = "ABACKBACONERODEAGREEMENDS";
    const std::string others = "abeam\nbarge\nacorn\ncoded\nknees\nbacon\nerode\nagree\n";
    struct Case {
        const char* name;
        std::string levels;
        bool keeps;
    } const cases[] = {
        {"all common", "[10]\naback\nmends\n" + others, true},
        {"one of level 50", "[10]\naback\n" + others + "[50]\nmends\n", true},
        {"two of level 50", "[10]\n" + others + "[50]\naback\nmends\n", false},
        {"one of level 55", "[10]\naback\n" + others + "[55]\nmends\n", false},
        {"one not listed", "[10]\naback\n" + others, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepsEverydayRule(five, 5, Levels(c.levels)), c.keeps) << c.name;
    // A 3x3 has no rarer word to spare.
    EXPECT_TRUE(KeepsEverydayRule("TUBERAANY", 3, Levels("[35]\ntub\nera\nany\ntea\nurn\nbay\n")));
    EXPECT_FALSE(KeepsEverydayRule("TUBERAANY", 3, Levels("[35]\ntub\nera\nany\ntea\nurn\n[40]\nbay\n")));
    EXPECT_EQ(EverydayWords({"ABACK", "MENDS", "ZZZZZ"}, Levels("[35]\naback\n[50]\nmends\n"), 5),
              (std::vector<std::string>{"ABACK", "MENDS"}));
    EXPECT_EQ(EverydayWords({"TUB", "BAY", "ZZZ"}, Levels("[35]\ntub\n[50]\nbay\n"), 3), std::vector<std::string>{"TUB"});
}

TEST(EverydayTest, SpreadWeightsPickSquaresOfLittleUsedWords)
{
    // 2x2 squares: the first two share the row AB, the third shares nothing.
    const std::vector<std::string> squares{"ABCD", "ABEF", "GHIJ"};
    EXPECT_EQ(SpreadWeights(squares, 2, 2), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(SpreadWeights(squares, 2, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(SpreadWeights(squares, 2, 6), (std::vector<int>{2, 1, 3}))
        << "AB is used by two squares: each of them is picked less";
}

TEST(EverydayTest, TableTextDrawAndRefusals)
{
    const std::string text = EverydayTable::Text("A test table\nof three", {"ABCD", "EFGH", "IJKL"}, {0, 3, 1});
    EXPECT_EQ(text, "# A test table\n# of three\nABCD 0\nEFGH 3\nIJKL 1\n");
    EverydayTable table;
    std::string error;
    ASSERT_TRUE(table.Parse(text, error)) << error;
    EXPECT_EQ(table.Size(), 2);
    EXPECT_EQ(table.Count(), 3u);
    std::map<std::string, int> drawn;
    Random random(7);
    for (int i = 0; i < 400; ++i)
        ++drawn[table.Draw(random)];
    EXPECT_EQ(drawn.count("ABCD") + drawn.count("ACBD"), 0u) << "weight 0: never drawn";
    EXPECT_GT(drawn["EFGH"], 0);
    EXPECT_GT(drawn["EGFH"], 0) << "transposed too";
    EXPECT_GT(drawn["EFGH"] + drawn["EGFH"], 2 * (drawn["IJKL"] + drawn["IKJL"]));

    struct Bad {
        const char* text;
        const char* error;
    } const bad[] = {
        {"ABCD 1\nABCDEFGHI 1\n", "line 2: a square of another size ('ABCDEFGHI 1')"},
        {"ABCD\n", "line 1: not a square and its weight ('ABCD')"},
        {"ABC 1\n", "line 1: not a square and its weight ('ABC 1')"},
        {"abcd 1\n", "line 1: not a square and its weight ('abcd 1')"},
        {"ABCD -1\n", "line 1: not a square and its weight ('ABCD -1')"},
        {"# only\nABCD 0\n", "line 2: no square has a weight above 0"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(table.Parse(b.text, error)) << b.text;
        EXPECT_EQ(error, b.error) << b.text;
        EXPECT_EQ(table.Count(), 0u);
    }
}

// The shipped tables: the 6,535 everyday 5x5 squares of the lists (the Large list adds no word
// of level 50 or less; 6,795 before the inflections of offensive words and our additions were
// marked), each with ten different words of its list, within the levels, the first
// of it and its transpose, in order.
TEST(EverydayTest, ShippedTablesHoldEveryday5x5SquaresOfTheirList)
{
    for (const char* list : {"General.Dic", "Full.Dic"}) {
        testing::ScriptedPrompter prompter;
        Dictionary dic(prompter, kData);
        ASSERT_TRUE(dic.LoadDicFile(kData + list).ok);
        WordLevels levels;
        EverydayTable table;
        std::string error;
        ASSERT_EQ(ReadWordLevels(kData + list, 5, levels, error), ReadOutcome::Read) << error;
        ASSERT_EQ(ReadEverydayTable(kData + list, table, error), ReadOutcome::Read) << error;
        const std::vector<std::string> words = dic.WholeWordsOfLength(5);
        EXPECT_EQ(table.Size(), 5) << list;
        EXPECT_EQ(table.Count(), 6535u) << list;
        for (std::size_t i = 0; i < table.Count(); ++i) {
            const std::string& s = table.Square(i);
            ASSERT_TRUE(KeepsEverydayRule(s, 5, levels)) << list << ": " << s;
            ASSERT_TRUE(AllWordsDistinct(5, s)) << s;
            ASSERT_LT(s, Transposed(s, 5)) << s;
            ASSERT_TRUE(i == 0 || table.Square(i - 1) < s) << s;
            for (const std::string& w : RowAndColumnWords(s, 5))
                ASSERT_TRUE(std::binary_search(words.begin(), words.end(), w)) << w << " of " << s;
        }
    }
}

// The numbers of 3x3 and 4x4 everyday squares of the Medium list with all words different (a
// square and its transpose once). An independent enumeration gave 7,971 and 89,690 before the
// inflections of offensive words and our additions were marked; those marks take 9 4x4 squares.
TEST(EverydayTest, EnumerationOfTheMediumListAgreesWithAnIndependentCount)
{
    testing::ScriptedPrompter prompter;
    Dictionary dic(prompter, kData);
    ASSERT_TRUE(dic.LoadDicFile(kData + "General.Dic").ok);
    for (const auto& [n, count] : {std::pair{3, 7971u}, std::pair{4, 89681u}}) {
        WordLevels levels;
        std::string error;
        ASSERT_EQ(ReadWordLevels(kData + "General.Dic", n, levels, error), ReadOutcome::Read);
        EXPECT_EQ(EnumerateEverydaySquares(n, dic.WholeWordsOfLength(n), levels, 8).size(), count) << n;
    }
}

// Everyday squares of every size from the Medium list, alone and at a level: each square keeps
// the rule and has all its words different, and none of the seeds fails.
TEST(EverydayTest, TheMakerGivesEverydaySquaresOfEverySize)
{
    testing::ScriptedPrompter prompter;
    Dictionary dic(prompter, kData);
    ASSERT_TRUE(dic.LoadDicFile(kData + "General.Dic").ok);
    for (int n = 3; n <= 5; ++n) {
        for (Difficulty level : {Difficulty::None, Difficulty::Hard}) {
            EverydaySource everyday;
            std::string error;
            ASSERT_EQ(ReadWordLevels(kData + "General.Dic", n, everyday.Levels, error), ReadOutcome::Read);
            const WordLevels levels = everyday.Levels;
            EverydayTable table;
            if (ReadEverydayTable(kData + "General.Dic", table, error) == ReadOutcome::Read)
                everyday.Table = table;
            PuzzleRecipe recipe;
            recipe.N = n;
            recipe.Unique = true;
            recipe.Everyday = true;
            recipe.Level = level;
            PuzzleMaker maker(recipe, dic.WholeWordsOfLength(n), CountWords(dic, n, CountRule::Completion), everyday);
            for (std::uint64_t seed = 1; seed <= 25; ++seed) {
                Random random(seed);
                int stop = 0;
                std::int64_t tests = 0;
                SearchHooks hooks{{}, stop, tests};
                const std::optional<MadePuzzle> made = maker.Next(random, hooks, {});
                ASSERT_TRUE(made) << n << " seed " << seed;
                EXPECT_TRUE(KeepsEverydayRule(made->Square, n, levels)) << made->Square;
                EXPECT_TRUE(AllWordsDistinct(n, made->Square)) << made->Square;
                EXPECT_EQ(made->Level, level);
                if (level == Difficulty::None) {
                    EXPECT_EQ(std::count(made->Start.begin(), made->Start.end(), '.'), n * n - 1) << "one hint";
                }
            }
        }
    }
}

}  // namespace
}  // namespace quadlex
