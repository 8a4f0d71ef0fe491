// The puzzle file: what loading accepts and refuses, the questions of a save in their order,
// what a save writes byte for byte, and what a failed or cancelled save leaves behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <tuple>

#include "FakeHost.h"
#include "ScriptedPrompter.h"
#include "TempDir.h"
#include "core/app/MainModel.h"
#include "core/store/PuzzleFile.h"
#include "core/store/PuzzleNames.h"

namespace fs = std::filesystem;
using namespace quadlex;
using quadlex::testing::FakeHost;
using quadlex::testing::ScriptedPrompter;

namespace {

// Binary mode writes the bytes of `text` unchanged, so byte-for-byte comparisons hold. The stream
// is a temporary that closes at the end of the statement, so the text can be read back at once. An
// existing file is replaced whole.
void Put(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the file's bytes without any newline translation. A file that can't be opened gives "",
// the same as an empty one, so tests that must tell the two apart ask fs::exists instead.
std::string Get(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Serves both as input and as the expected output of a save, so the order of the keys counts. The
// solution reads TUB, ERA, ANY by rows; its third letter B is the one hint, and the other eight
// letters, sorted, are the pool: 8 + 1 = 9 for size 3.
const std::string kDefaultSection =
    "[Default]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANY\n"
    "Dictionary=0\nUnique=1\nHighscore=0\n";

// A program started in a folder of its own, showing the default puzzle.
class PuzzleFileTest : public ::testing::Test {
protected:
    // The order of these members matters. `dir` is taken from `folder`, and the model is built
    // from `p`, `host` and `*dic`, so it is declared last and destroyed first, while they and the
    // folder still exist.
    quadlex::testing::TempDir folder;
    fs::path dir = folder.Root();
    ScriptedPrompter p;
    FakeHost host{p};
    std::unique_ptr<Dictionary> dic;
    std::unique_ptr<MainModel> m;

    // Builds the starting point each test relies on: two small word lists, a dictionary and a
    // model whose places all lie in the temporary folder. Only Full.Dic holds "urn", so tests ask
    // for that word to learn which list is loaded. No puzzle file is written here; a test that
    // needs one puts it there itself.
    void SetUp() override
    {
        Put(dir / "General.Dic", "any\nera\ntub\n");
        Put(dir / "Full.Dic", "any\nbay\nera\ntea\ntub\nurn\n");
        dic = std::make_unique<Dictionary>(p, dir.string());
        m = std::make_unique<MainModel>(p, host, *dic, PortablePlaces(dir.string()));
        m->FormCreate();
        // A wrong place here would let the tests write outside their own folder, so a mismatch
        // ends the test before its body runs.
        ASSERT_EQ(m->FilePlaces().puzzleFile, (dir / "PuzzleFile.ini").string());
        // Whatever the start-up logged is dropped, so that a test can compare the whole log with
        // just the prompts it caused.
        p.Log.clear();
        p.Informs.clear();
        p.Questions.clear();
    }
    // Runs after a failed or skipped test body too. It gives the folder back the owner's rights,
    // which one test takes away, since files can't be deleted from a folder without write
    // permission. The error_code overload keeps a failure here from throwing.
    void TearDown() override
    {
        EXPECT_EQ(p.Unexpected, "") << "a prompt without a scripted answer";
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    }

    // A change of the state that no handler makes, for a test's starting position.
    void Edit(const std::function<void(Game&)>& change)
    {
        // The change works on a copy, and the model sees it only through Restore, as one whole
        // state. That reaches fields outside State as well, such as Busy.
        Game g = m->Snapshot();
        change(g);
        m->Restore(std::move(g));
    }
    std::string File() const { return Get(m->FilePlaces().puzzleFile); }
    void PutFile(const std::string& text) const { Put(m->FilePlaces().puzzleFile, text); }
    // The list dialog closes with OK on the row it preselected, or on `row`.
    void PickPuzzle(int row = -1)
    {
        // Queues one answer for one showing of the dialog; several picks are used up in the order
        // they were queued. `selected` arrives holding the preselected row, so leaving it alone
        // accepts that row. `row` is captured by value because the lambda runs after PickPuzzle
        // has returned.
        host.PuzzleAnswers.push_back([row](const std::vector<std::string>&, int& selected) {
            if (row >= 0)
                selected = row;
            return true;
        });
    }
    void CancelPuzzleDialog()
    {
        // Returning false is the dialog's Cancel.
        host.PuzzleAnswers.push_back([](const std::vector<std::string>&, int&) { return false; });
    }
};

// ---- Reading a section -------------------------------------------------------------------

TEST(PuzzleSection, LoadChecksRefuseInconsistentEntriesInTheirOrder)
{
    // Each case becomes a section of one shared file. Where an entry breaks more than one rule,
    // the expected reason shows which check comes first: Size=9 with Dictionary=-1 is refused for
    // its size, and the Dictionary=-1 case with a good size is needed to reach the other message.
    struct Case {
        const char* section;
        std::string keys;
        std::string reason;   // "" when the entry loads
    };
    // By rows the solution is TUBERAANY, by columns TEAURNBAY. `.E.U.....` fits the columns at
    // positions 1 and 3, so it loads. `TEB......` has E from the columns and B from the rows, so
    // neither reading fits all of it. In LowerCaseHint the pool alone has nine letters, so the
    // count comes out right only if the small b is not counted. A small letter is accepted in the
    // pool, but not in the grid or the solution.
    const Case cases[] = {
        {"OneHint", "FillLetters=AAENRTUY\nGridLetters=....B....", ""},
        {"ShortPool", "FillLetters=AAENRTU\nGridLetters=....B....",
         "Must be 9 Fill letters (AAENRTU)+grid letters (....B....)"},
        {"NoGrid", "FillLetters=AABENRTUY", "Must be 9 dots and grid letters ()"},
        {"LongGrid", "FillLetters=AAENRTUY\nGridLetters=....B.....",
         "Must be 9 dots and grid letters (....B.....)"},
        {"ShortSolution", "FillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAAN",
         "If solution exists, it must contain 9 letters(TUBERAAN)"},
        {"LongSolution", "FillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANYY",
         "If solution exists, it must contain 9 letters(TUBERAANYY)"},
        {"SizeZero", "Size=0\nFillLetters=\nGridLetters=", "Size must be 3, 4 or 5 (0)"},
        {"SizeTwo", "Size=2\nFillLetters=ABCD\nGridLetters=....", "Size must be 3, 4 or 5 (2)"},
        {"SizeSix", "Size=6\nFillLetters=A\nGridLetters=.", "Size must be 3, 4 or 5 (6)"},
        {"SizeNegative", "Size=-3\nFillLetters=AAENRTUY", "Size must be 3, 4 or 5 (-3)"},
        {"SizeNotANumber", "Size=three\nFillLetters=AAENRTUY\nGridLetters=..B......", ""},
        {"Size4", "Size=4\nFillLetters=ABCDEFGHIJKLMNO\nGridLetters=...............P", ""},
        {"LowerCasePool", "FillLetters=aaenrtuy\nGridLetters=..B......", ""},
        {"LowerCaseHint", "FillLetters=AAENRTUYB\nGridLetters=..b......",
         "GridLetters may hold only dots and the letters A to Z (..b......)"},
        {"DigitInPool", "FillLetters=AAENRTU1\nGridLetters=..B......",
         "FillLetters may hold only the letters A to Z (AAENRTU1)"},
        {"LowerCaseSolution", "FillLetters=AAENRTUY\nGridLetters=..B......\nSolution=tuberaany",
         "Solution may hold only the letters A to Z (tuberaany)"},
        {"Dictionary7", "FillLetters=AAENRTUY\nGridLetters=..B......\nDictionary=7",
         "Dictionary must be 0 (Medium) or 1 (Large) (7)"},
        {"DictionaryMinus1", "Size=9\nDictionary=-1", "Size must be 3, 4 or 5 (9)"},
        {"DictionaryMinus1Only", "FillLetters=AAENRTUY\nGridLetters=..B......\nDictionary=-1",
         "Dictionary must be 0 (Medium) or 1 (Large) (-1)"},
        {"DictionaryNotANumber", "FillLetters=AAENRTUY\nGridLetters=..B......\nDictionary=x", ""},
        // Givens agree with the solution, read by rows or (all of them) by columns.
        {"GivensOfTheSolution", "FillLetters=AAENTUY\nGridLetters=..B.R....\nSolution=TUBERAANY", ""},
        {"GivensOfItsColumns", "FillLetters=AABNRTY\nGridLetters=.E.U.....\nSolution=TUBERAANY", ""},
        {"AWrongGiven", "FillLetters=AENRTUY\nGridLetters=A.B......\nSolution=TUBERAANY",
         "GridLetters must agree with the solution (A.B......)"},
        {"GivensOfBothWays", "FillLetters=AANRUY\nGridLetters=TEB......\nSolution=TUBERAANY",
         "GridLetters must agree with the solution (TEB......)"},
        // A hand-edited value quoted in the message is cut to 60 characters.
        {"HugePool", "FillLetters=" + std::string(100000, 'A') + "\nGridLetters=..B......",
         "Must be 9 Fill letters (" + std::string(60, 'A') + "...)+grid letters (..B......)"},
    };
    // The process id in the name keeps test processes that run at the same time from writing over
    // each other's file.
    const fs::path path = fs::temp_directory_path() / ("quadlex-sections-" + std::to_string(::getpid()));
    std::string text;
    for (const auto& c : cases)
        text += std::string("[") + c.section + "]\n" + c.keys + "\n";
    Put(path, text);
    IniFile file(path.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        PuzzleRecord r;
        // Filled() gives the message with its values put in, and "" for an entry that passes. The
        // record is new for each case, so nothing can carry over from the entry before.
        EXPECT_EQ(ReadPuzzleSection(file, c.section, r).Filled(), c.reason);
        // Checked for refused entries as well: the record gets its name even when the section is
        // turned down, so a message can name the puzzle.
        EXPECT_EQ(r.Name, c.section);
    }
    fs::remove(path);
}

// One record is read into again and again, so each later check also shows that a read overwrites
// what the previous section left there.
TEST(PuzzleSection, MissingKeysReadAsTheirDefaults)
{
    const fs::path path = fs::temp_directory_path() / ("quadlex-defaults-" + std::to_string(::getpid()));
    Put(path,
        "[Minimal]\nGridLetters=....B....\nFillLetters=AAENRTUY\n"
        "[Unique2]\nUnique=2\n[Unique0]\nUnique=0\n[Scored]\nHighscore=-4\nDictionary=0\n");
    IniFile file(path.string());
    PuzzleRecord r;
    // The section is found without regard to case, but the record keeps the name as it was asked
    // for: "minimal", not "Minimal".
    EXPECT_EQ(ReadPuzzleSection(file, "minimal", r).Filled(), "");
    EXPECT_EQ(r.Name, "minimal");
    EXPECT_EQ(r.Size, 3);
    EXPECT_EQ(r.Solution, "");
    EXPECT_EQ(r.Dictionary, 1);   // Large
    EXPECT_FALSE(r.Unique);
    EXPECT_EQ(r.HighScore, 0);
    // The file has no key for this: the count comes from the letters in GridLetters, here the
    // single B. The starting grid is likewise taken from GridLetters.
    EXPECT_EQ(r.HintCount, 1);
    EXPECT_EQ(r.InitialGrid, "....B....");
    EXPECT_EQ(r.Level, Difficulty::None);

    // The sections from here on have no pool and no grid and would be refused, so the result is
    // ignored. Their fields are filled in all the same. Unique=2 counts as true, and the 0 read
    // next has to turn that true back to false.
    ReadPuzzleSection(file, "Unique2", r);
    EXPECT_TRUE(r.Unique);
    ReadPuzzleSection(file, "Unique0", r);
    EXPECT_FALSE(r.Unique);
    ReadPuzzleSection(file, "Scored", r);
    // A negative high score is taken as it stands, not raised to 0.
    EXPECT_EQ(r.HighScore, -4);
    EXPECT_EQ(r.Dictionary, 0);
    fs::remove(path);
}

// A generated square becomes a puzzle that loading accepts: one hint top left, the rest of the
// letters sorted in the pool, and nothing else of the record touched.
TEST(PuzzleSection, AGeneratedSquareBecomesAPuzzleWithItsTopLeftHint)
{
    // The record starts with old values, four hints and ABC on the grid, which the new square must
    // replace. Taking the T off TUBERAANY leaves UBERAANY, which sorted is AABENRUY.
    PuzzleRecord p;
    p.Name = "GenCase7";
    p.Size = 3;
    p.Dictionary = 1;
    p.Unique = true;
    p.HighScore = 12;
    p.HintCount = 4;
    p.GridLetters = "ABC......";
    MakePuzzleOfSquare(p, "TUBERAANY");
    EXPECT_EQ(p.Solution, "TUBERAANY");
    EXPECT_EQ(p.GridLetters, "T........");
    EXPECT_EQ(p.InitialGrid, "T........");
    EXPECT_EQ(p.FillLetters, "AABENRUY");
    EXPECT_EQ(p.HintCount, 1);
    // Comparing tuples checks the five untouched fields at once. The extra parentheses keep the
    // macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::tuple{p.Name, p.Size, p.Dictionary, p.Unique, p.HighScore}),
              (std::tuple{std::string("GenCase7"), 3, 1, true, 12}));
    EXPECT_EQ(PuzzleProblem(p).Filled(), "");
}

// A generated puzzle's level is the Level key, written after the others only when there is one;
// a file without it (every file before levels) reads as no level, and so does a value that is
// no level. Saving a puzzle without a level over one with it empties the key.
TEST(PuzzleSection, TheLevelKey)
{
    quadlex::testing::TempDir folder;
    const std::string path = folder.Write("PuzzleFile.ini",
                                          "[Old]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
                                          "[Lower]\nLevel=medium\n[Odd]\nLevel=Impossible\n");
    IniFile file(path);
    PuzzleRecord r;
    // The order matters because the record is reused: "Odd" comes after "Lower", so its None shows
    // that an unknown level overwrites the Medium just read and does not merely leave the field
    // alone.
    const std::pair<const char*, Difficulty> reads[] = {
        {"Old", Difficulty::None}, {"Lower", Difficulty::Medium}, {"Odd", Difficulty::None}};
    for (const auto& [section, level] : reads) {
        ReadPuzzleSection(file, section, r);
        EXPECT_EQ(r.Level, level) << section;
    }

    PuzzleRecord p = DefaultCase();
    std::string error;
    // The section isn't in the file yet, so it is added at the end, and the text from its header
    // to the end of the file can be compared exactly. Without the header, substr would throw and
    // the test would fail.
    ASSERT_TRUE(WritePuzzleSection(file, "Default", p, 3, error)) << error;
    EXPECT_EQ(Get(path).substr(Get(path).find("[Default]")), kDefaultSection) << "no level: the keys as before";
    p.Level = Difficulty::Hard;
    ASSERT_TRUE(WritePuzzleSection(file, "Default", p, 3, error)) << error;
    // The second write goes over the same section: it still ends the file, the seven old keys are
    // unchanged, and Level follows them.
    EXPECT_EQ(Get(path).substr(Get(path).find("[Default]")), kDefaultSection + "Level=Hard\n");
    ReadPuzzleSection(file, "Default", r);
    EXPECT_EQ(r.Level, Difficulty::Hard);
    p.Level = Difficulty::None;
    ASSERT_TRUE(WritePuzzleSection(file, "Default", p, 3, error)) << error;
    ReadPuzzleSection(file, "Default", r);
    EXPECT_EQ(r.Level, Difficulty::None) << "the old level stayed behind";
    // The seven are Size, FillLetters, GridLetters, Solution, Dictionary, Unique and Highscore; a
    // puzzle without a level gets no eighth entry.
    EXPECT_EQ(PuzzleSectionEntries(p, 3).size(), 7u);
}

// ---- LoadPuzzle --------------------------------------------------------------------------

TEST_F(PuzzleFileTest, LoadOffersEverySectionAndPreselectsTheCurrentOneWithoutCase)
{
    // The current puzzle is called Default and the file spells it DEFAULT, yet row 1 is
    // preselected. A current name the file doesn't hold falls back to row 0. The sections are
    // offered in the file's order, not sorted.
    PutFile("[Zed]\nSize=3\n[DEFAULT]\nSize=3\n[Alpha]\nSize=3\n");
    CancelPuzzleDialog();
    m->LoadPuzzle();
    Edit([&](Game& g) { g.State.CurrentCase.Name = "Nowhere"; });
    CancelPuzzleDialog();
    m->LoadPuzzle();
    EXPECT_EQ(p.Log, (std::vector<std::string>{"puzzles: Zed,DEFAULT,Alpha|1",
                                                "puzzles: Zed,DEFAULT,Alpha|0"}));
}

TEST_F(PuzzleFileTest, LoadMakesTheEntryCurrentWithItsHintsWordListAndSize)
{
    // The pool A to N has 14 letters and the grid holds O and P, which makes the 16 of a 4×4.
    // There is no Dictionary key, so the entry counts as Large, and loading it must switch the
    // word list too.
    PutFile("[Easy]\nSize=3\n[Four]\nSize=4\nFillLetters=ABCDEFGHIJKLMN\n"
            "GridLetters=.O.............P\nHighscore=12\n");
    Edit([&](Game& g) {
        g.State.Score = 9;
        g.State.Modified = true;   // the caller has asked already; a load does not clear it
        g.State.PuzzleMode = pmPlay;
    });
    // No goes on with the load without saving; Cancel would have stopped it.
    p.Answers.push_back(Answer::No);   // "Save current case first?"
    PickPuzzle(1);
    m->LoadPuzzle();

    const PuzzleRecord& c = m->State().CurrentCase;
    EXPECT_EQ(p.Informs, std::vector<std::string>{});
    EXPECT_EQ(c.Name, "Four");
    EXPECT_EQ(c.Size, 4);
    EXPECT_EQ(c.FillLetters, "ABCDEFGHIJKLMN");
    EXPECT_EQ(c.GridLetters, ".O.............P");
    EXPECT_EQ(c.InitialGrid, c.GridLetters);
    EXPECT_EQ(c.HintCount, 2);
    EXPECT_EQ(c.HighScore, 12);
    EXPECT_EQ(c.Dictionary, 1);
    // Cells are column first, then row. Position 1 of the grid string is {1, 0}, and position 15
    // is 3 * 4 + 3, so {3, 3}.
    EXPECT_EQ(m->State().HintCells, (std::vector<TCell>{{1, 0}, {3, 3}}));
    // The running score starts again at 0, while the stored high score of 12 is taken over with
    // the entry.
    EXPECT_EQ(m->State().Score, 0);
    EXPECT_EQ(m->State().GridSize, 4);
    EXPECT_EQ(m->Options().DicGrp, 1);
    EXPECT_EQ(dic->LargeDicPath(), (dir / "Full.Dic").string());
    EXPECT_TRUE(dic->IsValidWord("urn"));   // the Large list is loaded
    EXPECT_EQ(m->Options().Sizegrp, 1);
    EXPECT_EQ(m->Puzzle().Name, "Four");
    // The loaded puzzle has no changes of its own yet, so the mark set above is gone, while the
    // play mode stays as it was.
    EXPECT_FALSE(m->State().Modified);
    EXPECT_EQ(m->State().PuzzleMode, pmPlay);
}

TEST_F(PuzzleFileTest, ARefusedEntryLeavesTheCurrentPuzzleAndItsPlayState)
{
    // Seven pool letters and one hint make 8, not 9. The entry also asks for the Large list, so
    // the test would notice if the word list were switched before the entry had been checked.
    PutFile("[Broken]\nSize=3\nFillLetters=AAENRTU\nGridLetters=..B......\nDictionary=1\n");
    Edit([&](Game& g) {
        g.State.Score = 6;
        g.State.HintCells = {{2, 0}};
    });
    // A copy, not a reference: it has to keep the old state while the model goes through the load.
    const PlayState before = m->State();
    PickPuzzle();
    m->LoadPuzzle();
    EXPECT_EQ(p.Informs, std::vector<std::string>{"Error in puzzle Broken. Not loaded\rMust be 9 "
                                                  "Fill letters (AAENRTU)+grid letters (..B......)"});
    EXPECT_EQ(m->State().CurrentCase, before.CurrentCase);
    EXPECT_EQ(m->State().HintCells, before.HintCells);
    EXPECT_EQ(m->State().Score, 6);
    EXPECT_EQ(m->Options().DicGrp, 0);
    EXPECT_FALSE(dic->IsValidWord("urn"));   // still the Medium list
}

TEST_F(PuzzleFileTest, AnUnknownWordListIsRefusedBeforeAnyChoiceFollowsIt)
{
    // Both loads are refused, one for each queued pick. The long name is cut to 60 characters and
    // marked with three dots; the sentence's own full stop follows, which is why the message shows
    // four.
    const std::string longName(200, 'Q');
    PutFile("[Odd]\nFillLetters=AAENRTUY\nGridLetters=..B......\nDictionary=7\n[" + longName +
            "]\nSize=4\n");
    PickPuzzle(0);
    PickPuzzle(1);
    m->LoadPuzzle();
    m->LoadPuzzle();
    EXPECT_EQ(p.Informs,
              (std::vector<std::string>{
                  "Error in puzzle Odd. Not loaded\rDictionary must be 0 (Medium) or 1 (Large) (7)",
                  "Error in puzzle " + std::string(60, 'Q') +
                      ".... Not loaded\rMust be 16 Fill letters ()+grid letters ()"}));
    // The first entry asked for list 7 and the second gave none, which would mean Large. The
    // option and the current puzzle still say Medium, so neither entry got as far as changing
    // them.
    EXPECT_EQ(m->Options().DicGrp, 0);
    EXPECT_EQ(m->Puzzle().Dictionary, 0);
    EXPECT_EQ(m->State().CurrentCase.Name, "Default");
}

TEST_F(PuzzleFileTest, LoadWithNothingToLoadOrAnUnreadableFileKeepsTheCurrentPuzzle)
{
    // With a name of its own, the current puzzle can't be mistaken for one that was reloaded from
    // the file's Default section.
    Edit([&](Game& g) { g.State.CurrentCase.Name = "Mine"; });
    const PuzzleRecord before = m->State().CurrentCase;

    PickPuzzle();   // no file yet: OK on an empty list
    m->LoadPuzzle();
    EXPECT_EQ(p.Log, (std::vector<std::string>{
                         "puzzles: |-1",
                         "inform: There are no saved puzzles in " + m->FilePlaces().puzzleFile}));

    PutFile(kDefaultSection);
    CancelPuzzleDialog();
    m->LoadPuzzle();
    // The one message is still the first, about the empty list; cancelling a list that has entries
    // says nothing.
    EXPECT_EQ(p.Informs.size(), 1u);
    EXPECT_EQ(m->State().CurrentCase, before);

    // A file that can't be read is reported as such, not listed as empty.
    p.Log.clear();
    fs::remove(m->FilePlaces().puzzleFile);
    // A folder in the file's place makes reading fail for every user, root included, which taking
    // away the read permission would not. No pick is queued, since the dialog must not open.
    fs::create_directory(m->FilePlaces().puzzleFile);
    m->LoadPuzzle();
    EXPECT_EQ(p.Log, std::vector<std::string>{"inform: Could not read " + m->FilePlaces().puzzleFile +
                                              "\rIs a directory"});
    EXPECT_EQ(m->State().CurrentCase, before);
}

TEST_F(PuzzleFileTest, CancelInTheSaveQuestionStopsTheLoadBeforeAnythingChanges)
{
    // The file holds a puzzle that could be loaded and no dialog answer is queued. The log with
    // its single question shows that Cancel ended the load before the list was offered.
    PutFile(kDefaultSection);
    Edit([&](Game& g) {
        g.State.Modified = true;
        g.State.Score = 4;
    });
    const PlayState before = m->State();
    p.Answers.push_back(Answer::Cancel);
    m->LoadPuzzle();
    EXPECT_EQ(p.Log, std::vector<std::string>{"ask: Save current case first?"});
    EXPECT_EQ(m->State().CurrentCase, before.CurrentCase);
    EXPECT_TRUE(m->State().Modified);
    EXPECT_EQ(m->State().Score, 4);
    EXPECT_EQ(File(), kDefaultSection);
}

// ---- SavePuzzle and the Save button ------------------------------------------------------

TEST_F(PuzzleFileTest, TheUntouchedDefaultPuzzleSavesAsItsSection)
{
    // The grid is still the starting position, so the Save button goes straight to the name,
    // without asking which grid to store. With no file yet, there is no stored puzzle to replace
    // either.
    p.InputAnswers.push_back("Default");   // OK on the name proposed
    m->SaveBtnClick();
    EXPECT_EQ(p.Log, std::vector<std::string>{"input: Save current puzzle|Enter puzzle name|Default"});
    EXPECT_EQ(File(), kDefaultSection);
    EXPECT_FALSE(m->State().Modified);

    // It loads back as the same puzzle.
    const PuzzleRecord saved = m->State().CurrentCase;
    // The current puzzle is blanked first, so the match after loading can only come from the file.
    Edit([&](Game& g) { g.State.CurrentCase = PuzzleRecord{}; });
    PickPuzzle();
    m->LoadPuzzle();
    EXPECT_EQ(m->State().CurrentCase, saved);
}

TEST_F(PuzzleFileTest, SaveWarnsAboutNewHintsAndAMissingSolution)
{
    // Calls SavePuzzle directly, which leaves out the Save button's choice between the grid and
    // the starting position. The warning about hints depends on how many letters are on the grid:
    // the default puzzle has one hint, so `T.B.R.A..` with four letters brings it up and
    // `..B......` does not. Both warnings, where due, share one question.
    struct Case {
        const char* name;
        std::string grid, pool, solution;
        const char* question;   // nullptr: none
    };
    const Case cases[] = {
        {"nothing to warn about", "..B......", "AAENRTUY", "TUBERAANY", nullptr},
        {"no solution", "..B......", "AAENRTUY", "", "\rSolution not known. \r save anyway?"},
        {"four letters on the grid, one hint", "T.B.R.A..", "AENUY", "TUBERAANY",
         "4 current grid letters will be saved as hints.\r save anyway?"},
        {"both", "T.B.R.A..", "AENUY", "",
         "4 current grid letters will be saved as hints.\rSolution not known. \r save anyway?"},
        {"a full grid", "TUBERAANY", "", "TUBERAANY",
         "All 9 grid letters will be saved as hints: nothing would be left to place.\r save anyway?"},
        {"a full grid without a solution", "TUBERAANY", "", "",
         "All 9 grid letters will be saved as hints: nothing would be left to place.\rSolution not known. \r "
         "save anyway?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the file of the previous case, the whole new file can be compared with a single
        // section.
        fs::remove(m->FilePlaces().puzzleFile);
        p.Log.clear();
        Edit([&](Game& g) {
            // The previous save renamed the puzzle to "Saved", and the prompt proposes the current
            // name, so the name must be set back for the expected log to hold.
            g.State.CurrentCase.Name = "Default";
            g.State.CurrentCase.GridLetters = c.grid;
            g.State.CurrentCase.FillLetters = c.pool;
            g.State.CurrentCase.Solution = c.solution;
        });
        if (c.question)
            p.Answers.push_back(Answer::Yes);
        p.InputAnswers.push_back("Saved");
        m->SavePuzzle();
        std::vector<std::string> expected;
        if (c.question)
            expected.push_back(std::string("ask: ") + c.question);
        expected.push_back("input: Save current puzzle|Enter puzzle name|Default");
        EXPECT_EQ(p.Log, expected);
        EXPECT_EQ(File(), "[Saved]\nSize=3\nFillLetters=" + c.pool + "\nGridLetters=" + c.grid +
                              "\nSolution=" + c.solution + "\nDictionary=0\nUnique=1\nHighscore=0\n");
    }
}

TEST_F(PuzzleFileTest, NoAndCancelInTheWarningWriteNothing)
{
    // An unknown solution is enough to bring up the warning that the loop answers in two ways.
    Edit([&](Game& g) { g.State.CurrentCase.Solution.clear(); });
    for (Answer a : {Answer::Cancel, Answer::No}) {
        Edit([&](Game& g) { g.State.Modified = true; });
        p.Answers.push_back(a);
        m->SavePuzzle();
        EXPECT_FALSE(fs::exists(m->FilePlaces().puzzleFile));
        // Cancel leaves the changes marked as unsaved, so the next question about them still
        // comes. No gives them up and clears the mark, though nothing was written.
        EXPECT_EQ(m->State().Modified, a == Answer::Cancel);
    }
    EXPECT_EQ(p.Questions.size(), 2u);
}

TEST_F(PuzzleFileTest, OnlyASolvedGridRaisesTheHighScore)
{
    // A reference into the model, so the checks below read the state after each save and not the
    // one from before it.
    const PuzzleRecord& c = m->Puzzle();
    Edit([&](Game& g) {
        g.State.CurrentCase.GridLetters = "TUBERAANY";
        g.State.CurrentCase.FillLetters = "";
        g.State.CurrentCase.HintCount = 9;   // no warning: the grid holds the puzzle's hints only
        g.State.Score = 14;
    });
    p.InputAnswers.push_back("Solved");
    m->SavePuzzle();
    EXPECT_NE(File().find("Highscore=14\n"), std::string::npos);
    EXPECT_EQ(c.HighScore, 14);

    Edit([&](Game& g) {
        g.State.CurrentCase.GridLetters = "TUBERAAYN";   // full, but not the solution
        g.State.Score = 30;
    });
    // The same name again raises no question about replacing, because this game wrote that entry
    // itself.
    p.InputAnswers.push_back("Solved");
    m->SavePuzzle();
    // Its two wrong letters go back to the pool.
    EXPECT_NE(File().find("FillLetters=NY\nGridLetters=TUBERAA..\n"), std::string::npos);
    // The score of 30 is higher, but N and Y are swapped at the end of the grid, so the 14 from
    // the solved grid stays.
    EXPECT_NE(File().find("Highscore=14\n"), std::string::npos);
    EXPECT_EQ(c.HighScore, 14);
}

// A refused name leads to a message and then to the same prompt again, which proposes the text
// just typed so that it can be corrected. That gives three log entries: prompt, message, prompt.
TEST_F(PuzzleFileTest, ANameTheFileCannotHoldIsAskedAgain)
{
    struct Case {
        const char* name;
        std::string typed;
    };
    const Case cases[] = {
        {"empty", ""},
        {"closing bracket", "Hard]"},
        {"line break", "Two\nLines"},
        {"leading blank", " Easy"},
        {"trailing blank", "Easy "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(m->FilePlaces().puzzleFile);
        p.Log.clear();
        p.InputAnswers.push_back(c.typed);
        p.InputAnswers.push_back("Easy");
        m->SavePuzzle();
        ASSERT_EQ(p.Log.size(), 3u);
        // rfind with position 0 matches only at the start of the string. The rest of the message,
        // which gives the reason, is left open here.
        EXPECT_EQ(p.Log[1].rfind("inform: Puzzle name \"" + c.typed + "\" cannot be used.\r", 0), 0u)
            << p.Log[1];
        EXPECT_EQ(p.Log[2], "input: Save current puzzle|Enter puzzle name|" + c.typed);
        EXPECT_EQ(m->State().CurrentCase.Name, "Easy");
        EXPECT_EQ(IniFile(m->FilePlaces().puzzleFile).SectionNames(), std::vector<std::string>{"Easy"});
        // The accepted name became the puzzle's name. Setting it back lets the Cancel check after
        // the loop show that nothing was renamed.
        Edit([&](Game& g) { g.State.CurrentCase.Name = "Default"; });
    }

    // Given back unchanged it is refused again; Cancel then ends the save: nothing written,
    // nothing renamed.
    fs::remove(m->FilePlaces().puzzleFile);
    p.Log.clear();
    Edit([&](Game& g) { g.State.Modified = true; });
    // std::nullopt stands for Cancel on the name prompt. Three prompts and two refusals make the
    // five log entries.
    p.InputAnswers = {"Bad]", "Bad]", std::nullopt};
    m->SavePuzzle();
    EXPECT_EQ(p.Log.size(), 5u);
    EXPECT_FALSE(fs::exists(m->FilePlaces().puzzleFile));
    EXPECT_EQ(m->State().CurrentCase.Name, "Default");
    EXPECT_TRUE(m->State().Modified);
}

TEST_F(PuzzleFileTest, SavingKeepsOtherPuzzlesAndWhatTheUserWroteInTheFile)
{
    // The stored section is spelled "default", has a key the program doesn't write, and lacks four
    // that it does. The save must find it without regard to case and merge into it instead of
    // replacing it whole.
    const std::string handEdited =
        "; puzzles for the club\n"
        "[Other]\nSize=4\nFillLetters=X\n"
        "\n"
        "[default]\nSize=3\nNote=my favourite\nSolution=\nHighscore=5\n";
    PutFile(handEdited);
    p.InputAnswers.push_back("Default");
    p.Answers.push_back(Answer::Yes);   // "A puzzle named Default is already saved. Replace it?"
    m->SavePuzzle();
    // Keys that exist change where they stand: Solution is filled in and Highscore goes from 5 to
    // 0. The missing ones follow at the end of the section in the usual order. The note, the
    // comment line, the blank line and the header's spelling stay.
    EXPECT_EQ(File(), "; puzzles for the club\n"
                      "[Other]\nSize=4\nFillLetters=X\n"
                      "\n"
                      "[default]\nSize=3\nNote=my favourite\nSolution=TUBERAANY\nHighscore=0\n"
                      "FillLetters=AAENRTUY\nGridLetters=..B......\nDictionary=0\nUnique=1\n");

    // A new name adds a section and leaves the old one.
    p.InputAnswers.push_back("Copy");
    m->SavePuzzle();
    EXPECT_EQ(IniFile(m->FilePlaces().puzzleFile).SectionNames(),
              (std::vector<std::string>{"Other", "default", "Copy"}));
    EXPECT_EQ(m->Puzzle().Name, "Copy");
}

// A letter that the known solution contradicts never becomes a given: it is stored in the pool.
TEST_F(PuzzleFileTest, AWrongLetterIsNotSavedAsAGiven)
{
    // The solution starts with T, so the A in the first cell is wrong while B and R are right. Six
    // pool letters and three on the grid make nine; in the file the A moves over, giving seven and
    // two.
    Edit([&](Game& g) {
        g.State.CurrentCase.GridLetters = "A.B.R....";
        g.State.CurrentCase.FillLetters = "AENTUY";
    });
    // The first Yes stores the grid as it stands, the second accepts the warning. That warning
    // counts two letters, not three, because the wrong A will not become a hint.
    p.Answers = {Answer::Yes, Answer::Yes};
    p.InputAnswers.push_back("Wrong");
    m->SaveBtnClick();
    EXPECT_EQ(p.Questions.at(1), "2 current grid letters will be saved as hints.\r save anyway?");
    EXPECT_NE(File().find("[Wrong]\nSize=3\nFillLetters=AAENTUY\nGridLetters=..B.R....\nSolution=TUBERAANY\n"),
              std::string::npos)
        << File();
    EXPECT_EQ(m->Puzzle().GridLetters, "A.B.R....");   // the game goes on as it was
    PickPuzzle(0);
    m->LoadPuzzle();
    EXPECT_EQ(m->Puzzle().Name, "Wrong");
    EXPECT_EQ(m->Puzzle().GridLetters, "..B.R....");
}

// Goes through the button's question with all three answers. The question comes up because the
// grid differs from the starting position. The later steps build on the names and sections left by
// the earlier ones, so their order matters.
TEST_F(PuzzleFileTest, TheSaveButtonStoresTheGridOrTheStartingPosition)
{
    const PuzzleRecord& c = m->Puzzle();
    const std::string question =
        "ask: Do you want to save current grid contents as initial hints after saving?\rClick "
        "\"No\" to restore grid to initial condition before saving\rClick \"Cancel\" to abort "
        "save operation";
    // Moves the T from the pool to the first cell, as a player would. The total stays at nine
    // letters, so the puzzle can still be saved.
    auto placeT = [&] {
        Edit([&](Game& g) {
            g.State.CurrentCase.GridLetters = "T.B......";
            g.State.CurrentCase.FillLetters = "AAENRUY";
        });
    };

    placeT();
    p.Answers = {Answer::Cancel};
    m->SaveBtnClick();
    EXPECT_EQ(p.Log, std::vector<std::string>{question});
    EXPECT_FALSE(fs::exists(m->FilePlaces().puzzleFile));

    p.Log.clear();
    // One Yes for the button's question and one for the warning: T and B are two letters, but the
    // puzzle has one hint.
    p.Answers = {Answer::Yes, Answer::Yes};
    p.InputAnswers.push_back("WithT");
    m->SaveBtnClick();
    EXPECT_EQ(p.Log, (std::vector<std::string>{
                         question, "ask: 2 current grid letters will be saved as hints.\r save anyway?",
                         "input: Save current puzzle|Enter puzzle name|Default"}));
    EXPECT_NE(File().find("[WithT]\nSize=3\nFillLetters=AAENRUY\nGridLetters=T.B......\n"),
              std::string::npos);

    p.Log.clear();
    placeT();
    // Saving WithT didn't change the starting position of the game in progress, so No goes back to
    // the lone B and returns the T to the pool. One letter for one hint needs no warning.
    p.Answers = {Answer::No};
    p.InputAnswers.push_back("Restored");
    m->SaveBtnClick();
    EXPECT_EQ(p.Log, (std::vector<std::string>{
                         question, "input: Save current puzzle|Enter puzzle name|WithT"}));
    EXPECT_EQ(c.GridLetters, "..B......");
    EXPECT_NE(File().find("[Restored]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"),
              std::string::npos);

    // The stored grid's letters are the hints of the puzzle loaded back.
    PickPuzzle(0);
    m->LoadPuzzle();
    EXPECT_EQ(c.Name, "WithT");
    EXPECT_EQ(c.HintCount, 2);
    EXPECT_EQ(m->State().HintCells, (std::vector<TCell>{{0, 0}, {2, 0}}));

    // While a search runs the button does nothing.
    p.Log.clear();
    placeT();
    // Busy belongs to the whole game and not to its State, and it is checked before any question
    // is asked.
    Edit([&](Game& g) { g.Busy = true; });
    m->SaveBtnClick();
    EXPECT_TRUE(p.Log.empty());
}

TEST_F(PuzzleFileTest, CancelOnTheNamePromptWritesNothingAndStopsTheActionThatAsked)
{
    // Runs three ways into a save through the same steps. `act` returns false when the action
    // stopped. A button click has no result, so that case returns false itself and is judged by
    // its log. For a load, the pick still waiting in the queue shows that the dialog was never
    // opened.
    struct Case {
        const char* name;
        std::function<bool()> act;   // false: the action stopped
        std::vector<std::string> log;
    };
    const std::string namePrompt = "input: Save current puzzle|Enter puzzle name|Default";
    const Case cases[] = {
        {"the Save button", [&] { m->SaveBtnClick(); return false; }, {namePrompt}},
        {"closing the window", [&] { return m->FormCloseQuery(); },
         {"ask: Save current case first?", namePrompt}},
        {"loading another puzzle", [&] { m->LoadPuzzle(); return host.PuzzleAnswers.empty(); },
         {"ask: Save current case first?", namePrompt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.Log.clear();
        Edit([&](Game& g) { g.State.Modified = true; });
        p.Answers = {Answer::Yes};   // "Save current case first?" where it is asked
        p.InputAnswers = {std::nullopt};
        PickPuzzle();   // must not be reached
        EXPECT_FALSE(c.act());
        EXPECT_EQ(p.Log, c.log);
        EXPECT_FALSE(fs::exists(m->FilePlaces().puzzleFile));
        EXPECT_TRUE(m->State().Modified);
        EXPECT_EQ(m->State().CurrentCase.Name, "Default");
        EXPECT_EQ(host.PuzzleAnswers.size(), 1u);
        // The pick was not used, and the Save button leaves its Yes unused too, because it doesn't
        // ask about saving first. Left in the queues, they would answer prompts of the next case.
        host.PuzzleAnswers.clear();
        p.Answers.clear();
    }
}

TEST_F(PuzzleFileTest, ANameTheFileHoldsForAnotherPuzzleIsReplacedOnlyOnYes)
{
    // A complete entry, since it is loaded further down: the U at position 1 agrees with the
    // solution, and eight pool letters and one hint make nine.
    const std::string easy =
        "[Easy]\nSize=3\nFillLetters=AABENRTY\nGridLetters=.U.......\nSolution=TUBERAANY\n";
    // The question quotes the name as typed, "default", although the file spells it "Default".
    const std::string replace =
        "ask: A puzzle named default is already saved. Replace it?\rClick \"No\" to enter another name";
    const std::string prompt = "input: Save current puzzle|Enter puzzle name|";
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::vector<std::optional<std::string>> names;
        std::vector<std::string> log;
        std::vector<std::string> sections;   // the file's afterwards
        bool defaultReplaced;
    };
    const Case cases[] = {
        {"Yes replaces", {Answer::Yes}, {"default"}, {prompt + "Default", replace},
         {"Easy", "Default"}, true},
        {"No asks for another name", {Answer::No}, {"default", "Mine"},
         {prompt + "Default", replace, prompt + "default"}, {"Easy", "Default", "Mine"}, false},
        {"No, then Cancel on the name", {Answer::No}, {"default", std::nullopt},
         {prompt + "Default", replace, prompt + "default"}, {"Easy", "Default"}, false},
        {"Cancel", {Answer::Cancel}, {"default"}, {prompt + "Default", replace}, {"Easy", "Default"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stored = easy + "[Default]\nSize=3\nFillLetters=X\n";
        PutFile(stored);
        Edit([&](Game& g) {
            g.State.CurrentCase = DefaultCase();   // not the file's Default: a puzzle of its own
            // Forgets which entry this puzzle was last saved to. Otherwise the default entry
            // replaced in the first case would count as the puzzle's own, and the next case would
            // not be asked.
            g.State.SavedTo.clear();
        });
        p.Log.clear();
        p.Answers.assign(c.answers.begin(), c.answers.end());
        p.InputAnswers.assign(c.names.begin(), c.names.end());
        m->SavePuzzle();
        EXPECT_EQ(p.Log, c.log);
        EXPECT_EQ(IniFile(m->FilePlaces().puzzleFile).SectionNames(), c.sections);
        // The pool of a single X marks the stored entry: its line is gone exactly when that entry
        // was replaced.
        EXPECT_EQ(File().find("FillLetters=X\n") == std::string::npos, c.defaultReplaced);
        // Position 0 means the old text still opens the file unchanged, which also allows for the
        // "Mine" section added after it.
        EXPECT_EQ(File().rfind(stored, 0), c.defaultReplaced ? std::string::npos : 0u);
    }

    // The entry the puzzle was loaded from, or saved to in this run, is its own: no question.
    PutFile(easy);
    PickPuzzle(0);
    m->LoadPuzzle();
    p.Questions.clear();
    // Four saves without a question: over the entry loaded, to a new name, over that new entry in
    // another spelling, and back to the first one. Names are compared without regard to case, so
    // two sections are left.
    p.InputAnswers = {"EASY", "Easy copy", "easy copy", "Easy"};
    for (int i = 0; i < 4; ++i)
        m->SavePuzzle();
    EXPECT_EQ(p.Questions, std::vector<std::string>{});
    EXPECT_EQ(IniFile(m->FilePlaces().puzzleFile).SectionNames(),
              (std::vector<std::string>{"Easy", "Easy copy"}));

    // A new puzzle is no longer the loaded one.
    m->NewBlankPuzzle();
    EXPECT_EQ(m->State().CurrentCase.Name, "New puzzle");
    // A puzzle that can be saved takes the place of the blank one, whose empty grid and pool would
    // be refused before any name is asked for. The link to Easy was dropped by the new puzzle, so
    // Easy now brings up the question.
    Edit([&](Game& g) { g.State.CurrentCase = DefaultCase(); });
    p.InputAnswers = {"Easy"};
    p.Answers = {Answer::Cancel};
    m->SavePuzzle();
    EXPECT_EQ(p.Questions, std::vector<std::string>{"A puzzle named Easy is already saved. Replace "
                                                    "it?\rClick \"No\" to enter another name"});
}

TEST_F(PuzzleFileTest, NewPuzzlesAreOfferedANameTheFileDoesNotHold)
{
    struct Case {
        const char* file;
        const char* base;
        const char* name;
    };
    // The bare name comes first if it is free, then numbers from 2 upwards. Held names are
    // compared without regard to case, so [gencase] pushes GenCase to GenCase2. With GenCase, 3
    // and 2 held in any order, the first gap is 4.
    const Case cases[] = {
        {"", "GenCase", "GenCase"},
        {"[Easy]\n", "GenCase", "GenCase"},
        {"[gencase]\n", "GenCase", "GenCase2"},
        {"[GenCase]\n[GenCase3]\n[GenCase2]\n", "GenCase", "GenCase4"},
        // The first free number, not the one after the highest (quadlex-cli names by this rule too).
        {"[GenCase]\n[GenCase5]\n", "GenCase", "GenCase2"},
        {"[GenCase2]\n", "GenCase", "GenCase"},
        {"[New puzzle]\n[new puzzle 2]\n", "New puzzle", "New puzzle 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PutFile(c.file);
        EXPECT_EQ(m->NewPuzzleName(c.base), c.name);
    }
}

// A batch (quadlex-cli's --count) names one puzzle after another: each name given out is held.
TEST(FreeNames, NamesGivenOutCountAsHeld)
{
    // GenCase is held, so the first Take gives GenCase2. Next, 3 is held in another spelling, so 4
    // follows, and then 5. Easy is free and comes back without a number.
    FreeNames names({"GenCase", "gencase3", "Daily 2026-01-01"});
    std::vector<std::string> given;
    for (const char* base : {"GenCase", "GenCase", "GenCase", "Daily 2026-01-01", "Daily 2026-01-01", "Easy"})
        given.push_back(names.Take(base));
    EXPECT_EQ(given, (std::vector<std::string>{"GenCase2", "GenCase4", "GenCase5", "Daily 2026-01-01 2",
                                               "Daily 2026-01-01 3", "Easy"}));
}

// A save applies the checks of a load to the current puzzle, before the name is asked for: the log
// has no name prompt and no answer for one is queued. The pool with the digit has eight
// characters, so with the B it passes the count and is refused for its content.
TEST_F(PuzzleFileTest, WhatLoadingWouldRefuseIsNotSaved)
{
    struct Case {
        const char* name;
        std::string grid, pool;
        int dictionary;
        std::string message;
    };
    const Case cases[] = {
        {"the blank grid of a failed generation", ".........", "", 0,
         "Error in puzzle Default. Not saved\rMust be 9 Fill letters ()+grid letters (.........)"},
        {"a letter short", "..B......", "AAENRTU", 0,
         "Error in puzzle Default. Not saved\rMust be 9 Fill letters (AAENRTU)+grid letters "
         "(..B......)"},
        {"a pool typed with a digit", "..B......", "1AAENRTU", 0,
         "Error in puzzle Default. Not saved\rFillLetters may hold only the letters A to Z "
         "(1AAENRTU)"},
        {"no word list", "..B......", "AAENRTUY", -1,
         "Error in puzzle Default. Not saved\rDictionary must be 0 (Medium) or 1 (Large) (-1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.Log.clear();
        Edit([&](Game& g) {
            g.State.CurrentCase.GridLetters = c.grid;
            // The starting grid is set to the same letters, so the save doesn't first ask which of
            // the two to store.
            g.State.CurrentCase.InitialGrid = c.grid;
            g.State.CurrentCase.FillLetters = c.pool;
            g.State.CurrentCase.Dictionary = c.dictionary;
            g.State.Modified = true;
        });
        // From the question about unsaved changes: told why, and the window stays open.
        p.Answers = {Answer::Yes};
        EXPECT_FALSE(m->FormCloseQuery());
        EXPECT_EQ(p.Log, (std::vector<std::string>{"ask: Save current case first?", "inform: " + c.message}));
        EXPECT_TRUE(m->State().Modified);
        EXPECT_FALSE(fs::exists(m->FilePlaces().puzzleFile));
    }
}

// Closing the window with Yes must lead to the same choice as the Save button, and the answer to
// it decides whether the window may close.
TEST_F(PuzzleFileTest, TheSaveFirstQuestionOffersTheSaveButtonsChoice)
{
    const std::string choice =
        "ask: Do you want to save current grid contents as initial hints after saving?\rClick "
        "\"No\" to restore grid to initial condition before saving\rClick \"Cancel\" to abort "
        "save operation";
    struct Case {
        const char* name;
        std::vector<Answer> answers;   // after "Save current case first?"
        bool mayClose;
        const char* stored;   // the stored GridLetters, nullptr: nothing
    };
    // A full grid has nine letters for one hint, so the first case needs a second Yes for the
    // warning. Going back to the starting position leaves just the hint, and no warning follows.
    const Case cases[] = {
        {"the grid as it stands", {Answer::Yes, Answer::Yes}, true, "TUBERAANY"},
        {"the starting position", {Answer::No}, true, "..B......"},
        {"Cancel", {Answer::Cancel}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(m->FilePlaces().puzzleFile);
        p.Log.clear();
        // The default puzzle solved by hand: a new high score, so unsaved.
        Edit([&](Game& g) {
            // Starts again from the default puzzle because the previous case left its own name and
            // grid in the model.
            g.State.CurrentCase = DefaultCase();
            g.State.CurrentCase.GridLetters = "TUBERAANY";
            g.State.CurrentCase.FillLetters = "";
            g.State.CurrentCase.HighScore = 16;
            g.State.Modified = true;
        });
        p.Answers = {Answer::Yes};
        p.Answers.insert(p.Answers.end(), c.answers.begin(), c.answers.end());
        if (c.stored)
            p.InputAnswers = {"Solved"};
        EXPECT_EQ(m->FormCloseQuery(), c.mayClose);
        // Guards the access to the second log entry on the next line; a missing one ends the test
        // instead of reading past the end.
        ASSERT_GE(p.Log.size(), 2u);
        EXPECT_EQ(p.Log[1], choice);
        EXPECT_EQ(fs::exists(m->FilePlaces().puzzleFile), c.stored != nullptr);
        if (c.stored) {
            EXPECT_NE(File().find(std::string("GridLetters=") + c.stored + "\n"), std::string::npos);
            // The high score is stored with either grid: going back to the starting position does
            // not lose it.
            EXPECT_NE(File().find("Highscore=16\n"), std::string::npos);
        }
        EXPECT_EQ(m->State().Modified, !c.mayClose);
    }
}

// ---- The question about unsaved changes ----------------------------------------------------

TEST_F(PuzzleFileTest, TheCloseQuestionSavesDiscardsOrKeepsTheProgramRunning)
{
    struct Case {
        const char* name;
        bool modified;
        std::vector<Answer> answers;   // "Save current case first?", then the save's own
        bool mayClose;
        bool modifiedAfter;
        bool written;
    };
    // The two ways of saying No differ. At the first question it closes the window and leaves the
    // changes marked as unsaved; in the save's own warning it closes too, but the mark is cleared.
    // Cancel keeps the window open at either point.
    const Case cases[] = {
        {"nothing to save", false, {}, true, false, false},
        {"Cancel", true, {Answer::Cancel}, false, true, false},
        // The game is kept for the next run, its changes still unsaved there.
        {"No", true, {Answer::No}, true, true, false},
        {"Yes", true, {Answer::Yes}, true, false, true},
        {"Yes, then Cancel in the save's warning", true, {Answer::Yes, Answer::Cancel}, false,
         true, false},
        {"Yes, then No in the save's warning", true, {Answer::Yes, Answer::No}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(m->FilePlaces().puzzleFile);
        p.Log.clear();
        Edit([&](Game& g) { g.State.Modified = c.modified; });
        // A warning only where the case answers one.
        Edit([&](Game& g) { g.State.CurrentCase.Solution = c.answers.size() > 1 ? "" : "TUBERAANY"; });
        p.Answers.assign(c.answers.begin(), c.answers.end());
        if (c.written)
            p.InputAnswers.push_back("Default");
        EXPECT_EQ(m->FormCloseQuery(), c.mayClose);
        EXPECT_EQ(m->State().Modified, c.modifiedAfter);
        EXPECT_EQ(fs::exists(m->FilePlaces().puzzleFile), c.written);
        EXPECT_EQ(p.Log.empty(), !c.modified);
        if (c.modified) {
            EXPECT_EQ(p.Log.front(), "ask: Save current case first?");
        }
        // An answer left over would mean that a question the case expects was not asked.
        EXPECT_TRUE(p.Answers.empty());
    }
}

// ---- Saves that fail ---------------------------------------------------------------------

TEST_F(PuzzleFileTest, AFolderThatCannotBeWrittenEndsTheSaveAndTheAction)
{
    Places places = PortablePlaces(dir.string());
    // The missing parent folder makes the save fail for every user, root included, with an error
    // text that is known beforehand.
    places.puzzleFile = (dir / "no such folder" / "PuzzleFile.ini").string();
    // The fixture's model is replaced by one with the other place; prompter, host and dictionary
    // are shared. Starting it adds to the log, which is therefore cleared again.
    m = std::make_unique<MainModel>(p, host, *dic, places);
    m->FormCreate();
    p.Log.clear();
    Edit([&](Game& g) { g.State.Modified = true; });
    p.Answers.push_back(Answer::Yes);
    p.InputAnswers.push_back("Renamed");
    PickPuzzle();   // must not be reached
    m->LoadPuzzle();
    EXPECT_EQ(p.Log, (std::vector<std::string>{
                         "ask: Save current case first?",
                         "input: Save current puzzle|Enter puzzle name|Default",
                         "inform: Could not save the puzzle in " + m->FilePlaces().puzzleFile +
                             "\rNo such file or directory"}));
    // The name typed was accepted before the write was tried, so it stays with the puzzle even
    // though no file holds it.
    EXPECT_EQ(m->State().CurrentCase.Name, "Renamed");
    EXPECT_TRUE(m->State().Modified);   // still unsaved: the next close asks again
    EXPECT_EQ(host.PuzzleAnswers.size(), 1u);
    host.PuzzleAnswers.clear();
}

// The new file fills up part way (a file size limit binds root too): the old file stays as it
// was, with its other puzzles, and the error is the system's.
TEST_F(PuzzleFileTest, ASaveThatFailsHalfWayLeavesTheFileIntact)
{
    const std::string others =
        "[Other]\nSize=4\nFillLetters=ABCDEFGHIJKLMNOP\nGridLetters=................\n"
        "[Default]\nSize=5\nFillLetters=X\n";
    // The stored Default is short, so the new one makes the file longer than the limit set below
    // allows.
    PutFile(others);

    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write fails with an error instead, and the save can report it.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Twenty bytes more than the old file, and the new one needs more than that: the pool grows by
    // 7 and the GridLetters line alone adds 22. The write therefore begins and then fails. Only
    // the soft limit is lowered, so it can be raised again afterwards.
    small.rlim_cur = others.size() + 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    p.InputAnswers.push_back("Default");
    p.Answers.push_back(Answer::Yes);   // replace the stored Default
    Edit([&](Game& g) { g.State.Modified = true; });
    m->SavePuzzle();
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The limit and the handler apply to the whole process, so both are put back before the
    // checks, whose own output must not run into them.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(p.Informs, std::vector<std::string>{"Could not save the puzzle in " +
                                                  m->FilePlaces().puzzleFile + "\rFile too large"});
    EXPECT_EQ(File(), others);
    EXPECT_TRUE(m->State().Modified);
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(dir))
        entries.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before comparing. The
    // exact list also shows that the failed save left no partly written file behind.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"Full.Dic", "General.Dic", "PuzzleFile.ini"}));
}

TEST_F(PuzzleFileTest, AReadOnlyFolderReportsTheSystemError)
{
    // Root is not held back by permission bits, so the save would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    PutFile(kDefaultSection);
    // Replaces the folder's rights with read and search only: the puzzle file can still be read,
    // but no file can be created beside it. TearDown adds the write permission back.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    Edit([&](Game& g) { g.State.CurrentCase.Name = "New"; });
    p.InputAnswers.push_back("New");
    m->SavePuzzle();
    EXPECT_EQ(p.Informs, std::vector<std::string>{
                             "Could not save the puzzle in " + m->FilePlaces().puzzleFile +
                             "\rPermission denied: no new file can be made in the folder " +
                             dir.string() + ", so the file can't be replaced safely"});
    // The file itself was still writable. The save gives up because it can't make a new file next
    // to it, and does not fall back to writing over the old one.
    EXPECT_EQ(File(), kDefaultSection);
}

}  // namespace
