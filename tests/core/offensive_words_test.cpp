// Offensive words never reach a puzzle: their mark covers the inflections a list holds, and the
// shipped lists' generated squares hold no marked word and no slur.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <cstdint>
#include <optional>
#include <vector>

#include "ScriptedPrompter.h"
#include "core/common/Random.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Inflections.h"
#include "core/search/Generator.h"

namespace quadlex {
namespace {

TEST(OffensiveWords, TheMarkCoversTheInflectionsTheListHolds)
{
    const std::vector<std::string> list = {
        "butt",   "butted", "butter", "butts",  "cat",     "cats",    "cattle",  "fag",
        "fagged", "fagging", "fags",  "grape",  "gyp",     "gypped",  "mong",   "monger",  "rape",
        "raped",  "raper",  "rapes",  "raping", "rapist",  "scat",    "scats",  "scatted", "scatter",
        "sexier", "sexiest", "sexy",  "spic",   "spiced",  "spices",  "spics",  "suck",    "sucked",
        "sucker", "sucks",  "tax",    "taxes",  "whore",   "whores",  "whoring"};
    struct Case {
        const char* name;
        std::vector<std::string> marked, expected;
    } cases[] = {
        {"plural -s (CATTLE only begins with CAT)", {"cat"}, {"cat", "cats"}},
        {"-es after a sibilant", {"tax"}, {"tax", "taxes"}},
        {"-d, -r, -ing with the e dropped (not GRAPE or RAPIST)", {"rape"}, {"rape", "raped", "raper", "rapes", "raping"}},
        {"a doubled consonant before -ed and -ing", {"fag", "gyp"}, {"fag", "fagged", "fagging", "fags", "gyp", "gypped"}},
        {"-er of a verb", {"suck"}, {"suck", "sucked", "sucker", "sucks"}},
        {"-ier and -iest of an adjective in -y", {"sexy"}, {"sexier", "sexiest", "sexy"}},
        {"whoring from whore", {"whore"}, {"whore", "whores", "whoring"}},
        // Not inflections: an -er of a base the list has no verb or adjective form of, a
        // doubled consonant before -er, SPIC+ED.
        {"MONGER is no -er of MONG", {"mong"}, {"mong"}},
        {"SCATTER is no -er of SCAT", {"scat"}, {"scat", "scats", "scatted"}},
        {"SPICED and SPICES are no forms of SPIC", {"spic"}, {"spic", "spics"}},
        {"a marked word the list lacks still counts", {"wop"}, {"wop"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithInflections(c.marked, list), c.expected) << c.name;
}

// Slurs and their forms, kept here rather than read from data/, so that a list that loses one
// fails.
const std::set<std::string> kSlurs = {
    "CHINK", "CHINKS", "COON",  "COONS", "CUNT",  "CUNTS",  "DAGO",  "DAGOS", "DYKE",  "DYKES", "FAG",
    "FAGS",  "GOOK",   "GOOKS", "GYP",   "GYPS",  "HOMO",   "HOMOS", "HONKY", "KIKE",  "KIKES", "KRAUT",
    "NIGGA", "PAKI",   "PAKIS", "RAPE",  "RAPED", "RAPES",  "SLUT",  "SLUTS", "SPIC",  "SPICS", "SQUAW",
    "TWAT",  "TWATS",  "WHORE", "WOG",   "WOGS",  "WOP",    "WOPS",  "YID",   "YIDS",  "RETARD"};

// 10,000 squares a list, spread over the three sizes, the slow 5x5 ones over four cases, so
// that the cases run side by side (a sanitizer build is many times slower).
struct Batch {
    const char* file;
    int n;
    int squares;
    std::uint64_t seed;
};

std::vector<Batch> Batches()
{
    std::vector<Batch> batches;
    for (const char* file : {"General.Dic", "Full.Dic"}) {
        batches.push_back({file, 3, 3334, 3});
        batches.push_back({file, 4, 3333, 4});
        for (int part = 0; part < 4; ++part)
            batches.push_back({file, 5, part < 3 ? 833 : 834, 50 + static_cast<std::uint64_t>(part)});
    }
    return batches;
}

class ShippedSquares : public ::testing::TestWithParam<Batch> {};

TEST_P(ShippedSquares, HoldNoMarkedWordAndNoSlur)
{
    const Batch& b = GetParam();
    testing::ScriptedPrompter prompter;
    Dictionary dic(prompter, QUADLEX_SOURCE_DIR "/data/");
    ASSERT_TRUE(dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/" + std::string(b.file)).ok);
    const std::vector<std::string> words = dic.WholeWordsOfLength(b.n);
    const std::vector<std::string> all = dic.WordsOfLength(b.n, true);
    std::set<std::string> marked;
    std::set_difference(all.begin(), all.end(), words.begin(), words.end(), std::inserter(marked, marked.end()));
    ASSERT_FALSE(marked.empty());

    Random random(b.seed);
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    const auto n = static_cast<std::size_t>(b.n);
    for (int i = 0; i < b.squares; ++i) {
        const std::optional<std::string> square = GenerateQuadlex(b.n, false, words, random, hooks, {});
        ASSERT_TRUE(square);
        for (std::size_t k = 0; k < n; ++k) {
            std::string column;
            for (std::size_t r = 0; r < n; ++r)
                column += (*square)[r * n + k];
            for (const std::string& w : {square->substr(k * n, n), column}) {
                ASSERT_FALSE(marked.count(w)) << b.file << ": " << *square << " holds the marked word " << w;
                ASSERT_FALSE(kSlurs.count(w)) << b.file << ": " << *square << " holds " << w;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLists, ShippedSquares, ::testing::ValuesIn(Batches()),
                         [](const ::testing::TestParamInfo<Batch>& param) {
                             return std::string(param.param.file[0] == 'G' ? "Medium" : "Large") +
                                    std::to_string(param.param.n) + "x" + std::to_string(param.param.n) + "_" +
                                    std::to_string(param.index);
                         });

}  // namespace
}  // namespace quadlex
