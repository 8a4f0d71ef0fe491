// The options for new puzzles beside the first four: the difficulty level and everyday words
// (the window's generation goes through the puzzle maker quadlex-cli uses), locked givens and
// judging as typed; all four remembered in Settings.ini.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PlayFixture.h"
#include "TinyWordNet.h"
#include "core/app/KeptGame.h"
#include "core/app/Resume.h"
#include "core/common/Random.h"
#include "core/search/EverydaySquares.h"
#include "core/search/PuzzleMaker.h"
#include "core/search/SolutionCount.h"
#include "core/store/Settings.h"

namespace quadlex {
namespace {

using testing::PlayModel;

const std::string kData = QUADLEX_SOURCE_DIR "/data/";
// The puzzle sources' places on the page.
constexpr int kGenerate = 1;
constexpr int kDaily = 4;

TEST(NewPuzzleOptions, RememberedBetweenRunsWithTheirDefaults)
{
    testing::TempDir shared;
    shared.Write("General.Dic", "tub\nera\nany\ntea\nurn\nbay\n");
    // One run of the program: the options it started with, then `change` chosen in the dialog.
    const auto run = [&shared](const std::function<void(OptionsState&)>& change) {
        PlayModel p;
        Dictionary dic(p.Prompter, shared.Dir());
        MainModel model(p.Prompter, p.Host, dic, PortablePlaces(shared.Dir()));
        model.FormCreate();
        const OptionsState started = model.Options();
        OptionsState choice = started;
        change(choice);
        if (model.OpsGrp1Click(kGenerate))
            model.OptionsChosen(choice, false);   // Cancel keeps the choices too, as the list's
        EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
        return started;
    };
    const OptionsState defaults = run([](OptionsState& o) {
        o.Level = Difficulty::Hard;
        o.EverydayBox = true;
        o.LockGivensBox = true;
        o.JudgeAsTypedBox = false;
    });
    EXPECT_EQ(defaults.Level, Difficulty::None);
    EXPECT_FALSE(defaults.EverydayBox);
    EXPECT_FALSE(defaults.LockGivensBox);
    EXPECT_TRUE(defaults.JudgeAsTypedBox);
    const OptionsState second = run([](OptionsState& o) {
        o.Level = Difficulty::None;
        o.JudgeAsTypedBox = true;
    });
    EXPECT_EQ(second.Level, Difficulty::Hard);
    EXPECT_TRUE(second.EverydayBox);
    EXPECT_TRUE(second.LockGivensBox);
    EXPECT_FALSE(second.JudgeAsTypedBox);
    const OptionsState third = run([](OptionsState&) {});
    EXPECT_EQ(third.Level, Difficulty::None);
    EXPECT_TRUE(third.JudgeAsTypedBox);
    EXPECT_TRUE(third.LockGivensBox);
    // A level no program writes reads as none.
    shared.Write("Settings.ini", "[Options]\r\nDifficulty=Hardest\r\n");
    EXPECT_EQ(ReadSettings(PortablePlaces(shared.Dir())).Level, Difficulty::None);
}

TEST(NewPuzzleOptions, EverydayWordsAreOfferedForAListWithLevelsOnly)
{
    PlayModel p("");
    EXPECT_FALSE(p.Model.OpsGrp1Click(kGenerate)->EverydayEnabled);   // words from memory
    p.Dic.LoadDicFile(kData + "General.Dic");
    EXPECT_TRUE(p.Model.OpsGrp1Click(kGenerate)->EverydayEnabled);
    EXPECT_FALSE(p.Model.OpsGrp1Click(kDaily)->EverydayEnabled);   // the day's rules are fixed
    p.Folder.Write("Own.Dic", "tub\nera\nany\ntea\nurn\nbay\n");
    p.Dic.LoadDicFile(p.Folder.Path("Own.Dic"));
    EXPECT_FALSE(p.Model.OpsGrp1Click(kGenerate)->EverydayEnabled);
}

// The window's generation is the puzzle maker's with the dialog's options: the same seed gives
// the same puzzle, its givens are the hint cells, and the puzzle keeps its level.
TEST(NewPuzzleOptions, TheWindowGeneratesThroughThePuzzleMaker)
{
    struct Case {
        int size;
        Difficulty level;
        bool everyday;
    };
    const Case cases[] = {
        {4, Difficulty::Easy, false},   {5, Difficulty::Medium, false}, {4, Difficulty::Hard, false},
        {3, Difficulty::Expert, false}, {5, Difficulty::None, true},    {4, Difficulty::Medium, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " level " + std::string(DifficultyName(c.level)) +
                     (c.everyday ? " everyday" : ""));
        PlayModel p("");
        p.Dic.LoadDicFile(kData + "General.Dic");
        p.Edit([&](Game& g) {
            g.Options.Sizegrp = c.size - 3;
            g.Options.UniqueWordsBox = true;
            g.Options.Level = c.level;
            g.Options.EverydayBox = c.everyday;
            g.State.PuzzleMode = pmManualEntry;   // as the puzzle-source choice leaves it
        });
        ProgramRandom().seed(7);
        p.Model.genBtnClick();
        ASSERT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();

        EverydaySource source;
        std::string error;
        ASSERT_EQ(ReadEverydaySource(kData + "General.Dic", c.size, source, error), ReadOutcome::Read) << error;
        PuzzleMaker maker({c.size, true, false, c.level, c.everyday, 1}, p.Dic.WholeWordsOfLength(c.size),
                          CountWords(p.Dic, c.size, CountRule::Completion), source);
        ProgramRandom().seed(7);
        int stop = 0;
        std::int64_t tests = 0;
        SearchHooks hooks{{}, stop, tests};
        const std::optional<MadePuzzle> made = maker.Next(ProgramRandom(), hooks, [](std::int64_t) { return false; });
        ASSERT_TRUE(made);

        const PuzzleRecord& r = p.Case();
        EXPECT_EQ(r.Solution, made->Square);
        EXPECT_EQ(r.InitialGrid, made->Start);
        EXPECT_EQ(r.Level, c.level);
        EXPECT_EQ(r.HintCount, CountLetters(made->Start));
        EXPECT_EQ(static_cast<int>(p.State().HintCells.size()), r.HintCount);
        for (const TCell& h : p.State().HintCells)
            EXPECT_NE(made->Start[static_cast<std::size_t>(h.Row * c.size + h.Col)], '.');
        EXPECT_EQ(p.Model.Snapshot().IsOneSolutionPuzzle(), c.level != Difficulty::None);
        if (c.level != Difficulty::None) {
            EXPECT_EQ(CompletionCount(p), 1);
        }
        if (c.everyday) {
            EXPECT_TRUE(KeepsEverydayRule(r.Solution, c.size, source.Levels)) << r.Solution;
        }
    }
}

// A list without levels has no everyday words: the option is left aside, and the plain
// generator makes the puzzle (one hint, no level).
TEST(NewPuzzleOptions, EverydayWordsOfAListWithoutLevelsGiveThePartsPuzzle)
{
    PlayModel p("");
    p.Folder.Write("Own.Dic", "tub\nera\nany\ntea\nurn\nbay\n");
    p.Dic.LoadDicFile(p.Folder.Path("Own.Dic"));
    p.Edit([](Game& g) {
        g.Options.EverydayBox = true;
        g.State.PuzzleMode = pmManualEntry;
    });
    p.Model.genBtnClick();
    EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
    EXPECT_EQ(p.Case().HintCount, 1);
    EXPECT_EQ(p.Case().Level, Difficulty::None);
    EXPECT_EQ(p.Case().Solution.size(), 9u);
}

// "Only squares whose every word has a clue": offered with WordNet only (and not for the puzzle
// of the day), remembered, and the window's generation makes a fully clued square or none.
TEST(NewPuzzleOptions, CluedSquaresNeedWordNetAndAreAllTheGeneratorGives)
{
    struct Case {
        const char* name;
        const char* wordnet;   // WNSEARCHDIR
        bool anyClued;
        bool offered;
        const char* message;   // of the generation; empty: a square made
        bool tubOnly;          // the one square of the list whose words all have a clue
    } cases[] = {
        {"every word clued", "wn", true, true, "", true},
        {"ANY without a clue: no square, not an unclued one", "wn", false, true, "No solution found", false},
        {"no WordNet: not offered, and the option is left aside", "none", false, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        testing::TinyWordNet wn;
        wn.Synset(PartOfSpeech::Noun, {"tub"}, "a large open vessel");
        wn.Synset(PartOfSpeech::Noun, {"era"}, "a period of time");
        wn.Synset(PartOfSpeech::Noun, {"tea"}, "a beverage");
        wn.Synset(PartOfSpeech::Noun, {"urn"}, "a vase with a foot");
        wn.Synset(PartOfSpeech::Noun, {"bay"}, "an indentation of a shoreline");
        if (c.anyClued)
            wn.Synset(PartOfSpeech::Adjective, {"any"}, "one or some or every or all, whichever it be");
        const std::string folder = wn.Write(dir);
        setenv("WNSEARCHDIR", std::string(c.wordnet) == "wn" ? folder.c_str() : dir.Path("none").c_str(), 1);
        PlayModel p;
        EXPECT_EQ(p.Model.OpsGrp1Click(kGenerate)->CluedEnabled, c.offered);
        EXPECT_FALSE(p.Model.OpsGrp1Click(kDaily)->CluedEnabled);
        p.Edit([](Game& g) {
            g.Options.CluedBox = true;
            g.State.PuzzleMode = pmManualEntry;
        });
        p.Model.genBtnClick();
        if (*c.message) {
            ASSERT_EQ(p.Prompter.Log, std::vector<std::string>{std::string("inform: ") + c.message});
            EXPECT_TRUE(p.Case().Solution.empty());
        } else {
            EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
            EXPECT_EQ(p.Case().Solution.size(), 9u);
            if (c.tubOnly) {
                EXPECT_TRUE(p.Case().Solution == "TUBERAANY" || p.Case().Solution == "TEAURNBAY") << p.Case().Solution;
            }
        }
    }
    unsetenv("WNSEARCHDIR");
}

// Modifying a level puzzle makes it the player's own: it loses its level.
TEST(NewPuzzleOptions, AModifiedPuzzleHasNoLevel)
{
    PlayModel p;
    PuzzleRecord c = DefaultCase();
    c.Level = Difficulty::Medium;
    p.Show(c);
    p.Host.OptionsAnswers.push_back([](OptionsState&) { return true; });
    p.Source(3);   // Modify the current puzzle
    EXPECT_EQ(p.State().PuzzleMode, pmModify);
    EXPECT_EQ(p.Case().Level, Difficulty::None);
    EXPECT_TRUE(p.State().Modified);
}

// The kept game keeps the level; a game kept before the level was (version 1) reads without one.
TEST(NewPuzzleOptions, TheKeptGameKeepsTheLevel)
{
    PlayModel p("");
    p.Dic.LoadDicFile(kData + "General.Dic");
    p.Edit([](Game& g) {
        g.Options.Level = Difficulty::Hard;
        g.State.PuzzleMode = pmManualEntry;
    });
    p.Model.genBtnClick();
    p.TypeAt(1, 1, p.Case().Solution[4]);
    const std::optional<resume::KeptGame> kept = resume::GameToKeep(p.Model.Snapshot(), p.Model.Moves(), p.Host.PlayClockNow());
    ASSERT_TRUE(kept);
    const std::string text = resume::Text(*kept);
    EXPECT_NE(text.find("\nLevel=Hard\n"), std::string::npos);
    EXPECT_EQ(resume::Parse(text), kept);

    std::string old = text.substr(0, text.rfind("Check="));
    old.replace(old.find("Version=2\n"), 10, "Version=1\n");
    old.erase(old.find("Level=Hard\n"), 11);
    const std::optional<resume::KeptGame> read = resume::Parse(resume::WithCheckSum(old));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Puzzle().Level, Difficulty::None);
    EXPECT_EQ(read->Puzzle().Solution, kept->Puzzle().Solution);
}

}  // namespace
}  // namespace quadlex
