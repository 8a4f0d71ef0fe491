// The familiarity levels beside a word list: the file's reading and its refusals, and the
// shipped levels against the list they belong to and against Debian's scowl.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptedPrompter.h"
#include "TempDir.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/WordLevels.h"

namespace quadlex {
namespace {

const std::string kData = QUADLEX_SOURCE_DIR "/data/";

TEST(WordLevelsTest, ReadsLevelsWordsAndComments)
{
    WordLevels levels;
    std::string error;
    ASSERT_TRUE(levels.Parse("# a comment\r\n[10]\r\ncat\r\ndog\r\n\r\n[35]\nabode\ncat\n[50]\nzebra", 0, error))
        << error;
    struct Case {
        const char* word;
        int level;
    } const cases[] = {
        {"cat", 10},      // listed again at 35: the smaller level stays
        {"DOG", 10},      // either case
        {"abode", 35},
        {"zebra", 50},    // the last line needs no line end
        {"horse", 0},     // not listed
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levels.LevelOf(c.word), c.level) << c.word;
    EXPECT_EQ(levels.Size(), 4u);

    // A word after the first of its level may be written as the letters it shares with the word
    // before it, by their number, then the rest; a level line starts afresh.
    ASSERT_TRUE(levels.Parse("[10]\nwalk\n4ing\n4s\n2ter\n[20]\nwand\n3e\n", 0, error)) << error;
    for (const Case& c : {Case{"walk", 10}, Case{"walking", 10}, Case{"walks", 10}, Case{"water", 10},
                          Case{"wand", 20}, Case{"wane", 20}, Case{"walkings", 0}, Case{"ing", 0}})
        EXPECT_EQ(levels.LevelOf(c.word), c.level) << c.word;
    EXPECT_EQ(levels.Size(), 6u);

    ASSERT_TRUE(levels.Parse("[10]\ncat\nabode\n[20]\nzebra\n", 5, error));
    EXPECT_EQ(levels.LevelOf("abode"), 10);
    EXPECT_EQ(levels.LevelOf("zebra"), 20);
    EXPECT_EQ(levels.LevelOf("cat"), 0) << "only the words of the length asked for";
}

TEST(WordLevelsTest, RefusesWhatIsNoLevelsFile)
{
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    } const cases[] = {
        {"word before a level", "cat\n[10]\ndog\n", "line 1: a word before the first level ('cat')"},
        {"level zero", "[0]\ncat\n", "line 1: neither a level nor a word ('[0]')"},
        {"level not a number", "[10]\ncat\n[x5]\n", "line 3: neither a level nor a word ('[x5]')"},
        {"an apostrophe", "[10]\ncat's\n", "line 2: neither a level nor a word ('cat's')"},
        {"a blank in a word", "[10]\nice cream\n", "line 2: neither a level nor a word ('ice cream')"},
        {"more shared than the word before has", "[10]\ncat\n4s\n", "line 3: neither a level nor a word ('4s')"},
        {"shared letters after a level line", "[10]\ncat\n[20]\n2b\n", "line 4: neither a level nor a word ('2b')"},
        {"a number and no letters", "[10]\ncat\n2\n", "line 3: neither a level nor a word ('2')"},
    };
    for (const Case& c : cases) {
        WordLevels levels;
        std::string error;
        EXPECT_FALSE(levels.Parse(c.text, 0, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_TRUE(levels.Empty()) << c.name;
    }
}

TEST(WordLevelsTest, FileBesideTheList)
{
    EXPECT_EQ(LevelsPathFor("/usr/share/quadlex/General.Dic"), "/usr/share/quadlex/General.levels");
    EXPECT_EQ(LevelsPathFor("my-words.txt"), "my-words.levels");

    testing::TempDir dir;
    const std::string own = dir.Write("own.txt", "cat\ndog\n");
    WordLevels levels;
    std::string error;
    EXPECT_EQ(ReadWordLevels(own, 0, levels, error), ReadOutcome::Missing) << "a user's own list has none";

    dir.Write("own.levels", "[20]\ncat\ndog's\n");
    EXPECT_EQ(ReadWordLevels(own, 0, levels, error), ReadOutcome::Failed);
    EXPECT_EQ(error, dir.Path("own.levels") + ": line 3: neither a level nor a word ('dog's')");

    dir.Write("own.levels", "[20]\ncat\ndog\n");
    ASSERT_EQ(ReadWordLevels(own, 3, levels, error), ReadOutcome::Read) << error;
    EXPECT_EQ(levels.LevelOf("DOG"), 20);
}

// Every word of each shipped list has a level of the sizes the list was made of, and nothing
// else is listed.
TEST(WordLevelsTest, ShippedLevelsCoverTheirListExactly)
{
    struct Case {
        const char* list;
        std::vector<int> sizes;
    } const cases[] = {
        {"General.Dic", {10, 20, 35, 40, 50}},
        {"Full.Dic", {10, 20, 35, 40, 50, 55, 60, 70}},
    };
    for (const Case& c : cases) {
        testing::ScriptedPrompter prompter;
        Dictionary dic(prompter, kData);
        ASSERT_TRUE(dic.LoadDicFile(kData + c.list).ok);
        WordLevels levels;
        std::string error;
        ASSERT_EQ(ReadWordLevels(kData + c.list, 0, levels, error), ReadOutcome::Read) << error;
        const std::vector<std::string> words = dic.AllWords();
        EXPECT_EQ(levels.Size(), words.size()) << c.list;
        for (const std::string& w : words) {
            const int level = levels.LevelOf(w);
            ASSERT_NE(std::find(c.sizes.begin(), c.sizes.end(), level), c.sizes.end()) << c.list << ": " << w;
        }
    }
}

// A sample of the Large list's words, each looked up in scowl's own files: its level is the size
// of the one list of english-words or american-words that holds it.
TEST(WordLevelsTest, ShippedLevelsAgreeWithScowl)
{
    const std::filesystem::path scowl = "/usr/share/dict/scowl";
    if (!std::filesystem::is_directory(scowl))
        GTEST_SKIP() << "scowl is not installed";
    WordLevels levels;
    std::string error;
    ASSERT_EQ(ReadWordLevels(kData + "Full.Dic", 0, levels, error), ReadOutcome::Read) << error;
    // The examples of each kind, and a spread of common and rare ones.
    const std::vector<std::string> sample = {"the",   "tuber", "inure", "aerie", "osier", "wooer", "istle",
                                             "mesne", "lyssa", "kvass", "color", "zebra", "quay"};
    for (const std::string& word : sample) {
        int found = 0;
        for (int size : {10, 20, 35, 40, 50, 55, 60, 70}) {
            for (const char* kind : {"english-words", "american-words"}) {
                std::ifstream in(scowl / (std::string(kind) + "." + std::to_string(size)));
                for (std::string line; std::getline(in, line);)
                    if (line == word && found == 0)
                        found = size;
            }
        }
        EXPECT_NE(found, 0) << word << " is in no scowl list of the Large sizes";
        EXPECT_EQ(levels.LevelOf(word), found) << word;
    }
    EXPECT_EQ(levels.LevelOf("inure"), 50);
    EXPECT_GT(levels.LevelOf("istle"), 50);
}

}  // namespace
}  // namespace quadlex
