// "Only puzzles with one solution": the setting kept between runs in Settings.ini beside
// Dic.ini, and the generator's puzzle with the option on, counted independently.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "InstalledPlaces.h"
#include "PlayFixture.h"
#include "core/common/Random.h"
#include "core/search/SolutionCount.h"
#include "core/store/Places.h"
#include "core/store/Settings.h"

namespace quadlex {
namespace {

using testing::PlayModel;

// Gives the file byte for byte. A file that can't be opened reads as an empty string, so a
// comparison with expected text fails instead of throwing.
std::string ReadText(const std::string& path)
{
    // Binary mode keeps each \r\n pair on every platform; text mode on Windows would turn it into
    // \n and the exact comparison below would fail.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Settings, TheFileLivesWhereDicIniDoes)
{
    // The first function answers whether a file exists, the second whether a folder is writable.
    // Here only the portable.txt mark exists and every folder is writable, which keeps the INI
    // files beside the executable.
    const PlaceProbe writableMarked{[](const std::string& f) { return f == "/opt/q/bin/portable.txt"; },
                                    [](const std::string&) { return true; }};
    const PlaceProbe readOnly{[](const std::string&) { return false; }, [](const std::string&) { return false; }};
    PlaceCandidates c;
    c.exeDir = "/opt/q/bin";
    c.userConfigDir = "/home/u/.config";
    c.userDataDir = "/home/u/.local/share";
    EXPECT_EQ(PortablePlaces("/opt/q/bin").settingsIni, "/opt/q/bin/Settings.ini");
    EXPECT_EQ(ResolvePlaces(c, writableMarked).settingsIni, "/opt/q/bin/Settings.ini");
    // With no mark and nothing writable, both INI files must move to the user's configuration
    // folder together.
    const Places installed = ResolvePlaces(c, readOnly);
    EXPECT_EQ(installed.settingsIni, "/home/u/.config/quadlex/Settings.ini");
    EXPECT_EQ(installed.dicIni, "/home/u/.config/quadlex/Dic.ini");
}

TEST(Settings, ReadBackAsWrittenKeepingTheOtherKeys)
{
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    EXPECT_FALSE(ReadSettings(places).OneSolution);   // no file: off
    // A section the program's option does not belong to, there to show that a write leaves it
    // alone.
    dir.Write("Settings.ini", "[Window]\r\nLeft=12\r\n");
    std::string error;
    // The first pass has to add the [Options] section; the later two must change the value in
    // place.
    for (bool on : {true, false, true}) {
        ASSERT_TRUE(WriteOptionSetting(places, settingkeys::kOneSolution, on ? "1" : "0", error)) << error;
        EXPECT_EQ(ReadSettings(places).OneSolution, on);
    }
    // Three writes leave one section and one key, holding the last value, with the earlier text
    // untouched and a blank line between.
    EXPECT_EQ(ReadText(places.settingsIni), "[Window]\r\nLeft=12\r\n\r\n[Options]\r\nOneSolution=1\r\n");
}

TEST(Settings, TheInstalledFolderIsMadeOnTheFirstWrite)
{
    testing::TempDir dir;
    const Places places = testing::InstalledPlaces(dir);
    std::string error;
    ASSERT_TRUE(WriteOptionSetting(places, settingkeys::kOneSolution, "1", error)) << error;
    EXPECT_TRUE(ReadSettings(places).OneSolution);
    // Looks at the disk by its own path, since the read above would also pass if writer and reader
    // agreed on a wrong place.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path("config/quadlex/Settings.ini")));
}

// The check box is remembered: each run starts with it as the last one left it.
TEST(OneSolutionBox, RememberedBetweenRuns)
{
    // Outlives every run below. Each run builds its own model, so the setting can pass from one to
    // the next only through this folder.
    testing::TempDir shared;
    shared.Write("General.Dic", "tub\nera\nany\ntea\nurn\nbay\n");
    // One run of the program: what it started with; then the box clicked `clicks` times.
    const auto run = [&shared](int clicks) {
        PlayModel p;
        Dictionary dic(p.Prompter, shared.Dir());
        MainModel model(p.Prompter, p.Host, dic, PortablePlaces(shared.Dir()));
        model.FormCreate();
        // Taken after FormCreate and before any click, so it shows what was read at start-up.
        const bool started = model.Options().OneSolutionBox;
        for (int k = 0; k < clicks; ++k)
            model.OneSolutionBoxClick(!model.Options().OneSolutionBox);
        // gtest evaluates the streamed part only on failure, so front() is not called on an empty
        // log.
        EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
        return started;
    };
    EXPECT_FALSE(run(1));   // off by default, then switched on
    EXPECT_TRUE(run(0));
    EXPECT_TRUE(run(3));    // on, off, on, off
    EXPECT_FALSE(run(0));
}

TEST(OneSolutionBox, AFailedWriteIsTold)
{
    PlayModel p;
    // The setting is on nowhere else, so the click must both report the failure and keep the
    // choice in memory.
    std::filesystem::create_directory(p.Folder.Path("Settings.ini"));   // a folder can't be replaced
    p.Prompter.OnUnexpected = nullptr;
    p.Model.OneSolutionBoxClick(true);
    ASSERT_EQ(p.Prompter.Log.size(), 1u);
    // rfind from position 0 tests for a prefix; the system's own error text after the \r differs
    // between platforms.
    EXPECT_EQ(p.Prompter.Log[0].rfind("inform: Could not write " + p.Folder.Dir() + "Settings.ini\r", 0), 0u)
        << p.Prompter.Log[0];
    EXPECT_TRUE(p.Model.Options().OneSolutionBox);   // it still holds for this run
}

TEST(GenBtnClick, WithTheOptionThePuzzleShownHasOneSolution)
{
    for (const char* list : {"General.Dic", "Full.Dic"})
        for (int size = 3; size <= 5; ++size)
            for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                SCOPED_TRACE(std::string(list) + " " + std::to_string(size) + "x" + std::to_string(size) +
                             " seed " + std::to_string(seed));
                PlayModel p("");
                p.Dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/" + std::string(list));
                p.Edit([&](Game& g) {
                    // The choice is an index counted from 3x3: size 5 gives 2.
                    g.Options.Sizegrp = size - 3;
                    g.Options.OneSolutionBox = true;
                    g.State.PuzzleMode = pmManualEntry;   // as the puzzle-source choice leaves it
                });
                // Seeded right before the click, so that each seed gives a repeatable puzzle
                // whatever was drawn earlier.
                ProgramRandom().seed(seed);
                p.Model.genBtnClick();

                const PuzzleRecord& c = p.Case();
                // Must stop the test on a mismatch, because the checks below index into the
                // solution.
                ASSERT_EQ(c.Solution.size(), static_cast<std::size_t>(size * size));
                EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
                EXPECT_EQ(CompletionCount(p), 1);
                EXPECT_EQ(c.GridLetters, c.InitialGrid);
                EXPECT_EQ(c.GridLetters[0], c.Solution[0]);
                EXPECT_EQ(c.HintCount, static_cast<int>(p.State().HintCells.size()));
                // Cells are stored row by row: in a 4x4 puzzle column 1 of row 2 is letter 2 * 4 +
                // 1 = 9.
                for (const TCell& h : p.State().HintCells)
                    EXPECT_EQ(p.Model.ShownLetter(h.Col, h.Row), c.Solution[static_cast<std::size_t>(h.Row * size + h.Col)]);
                EXPECT_EQ(p.Model.Puzzle().Solution.empty(), false);
                EXPECT_EQ(p.Model.Snapshot().IsOneSolutionPuzzle(), true);
                EXPECT_FALSE(p.Model.IsBusy());

                // Playing it keeps the label; another puzzle is not known to have one solution.
                p.Model.ResetBtnClick();
                EXPECT_EQ(p.Model.Snapshot().IsOneSolutionPuzzle(), true);
                p.Show(DefaultCase());
                EXPECT_EQ(p.Model.Snapshot().IsOneSolutionPuzzle(), false);
            }
}

// Swapping rows and columns of a word square gives another from the same letters: TUB/ERA/ANY
// becomes TEA/URN/BAY. A hint on the diagonal stays put, so it can't tell the two apart.
TEST(GenBtnClick, WithoutTheOptionTheTransposeFitsToo)
{
    PlayModel p("");
    p.Dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/General.Dic");
    p.Edit([](Game& g) {
        g.Options.Sizegrp = 2;
        g.State.PuzzleMode = pmManualEntry;
    });
    ProgramRandom().seed(1);
    p.Model.genBtnClick();
    EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
    EXPECT_EQ(p.Case().HintCount, 1);
    // At least two, not exactly two, since other squares may fit the same letters as well.
    EXPECT_GE(CompletionCount(p), 2) << p.Case().Solution;
    EXPECT_EQ(p.Model.Snapshot().IsOneSolutionPuzzle(), false);
}

}  // namespace
}  // namespace quadlex
