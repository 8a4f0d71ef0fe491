// Fuzzes the two files the window keeps between runs, read as the window reads them.
//
// Input: the file's bytes, optionally followed by "\x01" and moves (one byte each: a cell, a
// letter, a key, a hint, Restart, undo, redo, the answer to a question, the letters box, Set as
// current), then "\x01" and the figures of a solve. The bytes are tried both as Resume.ini
// (also with its check sum made right) and as Statistics.ini.
//
// Resume.ini, checked on every input:
//  - reading the file and parsing its text agree, and a game read is written as a text that
//    reads back the same;
//  - a game read comes back into a model started on the real Medium or Large list, as the
//    window does at start, and that model keeps the same game (or none, when there is none to
//    keep);
//  - after the moves, the game kept is one that can be read, the file holds it, and it comes
//    back into a new model as the same game.
// Statistics.ini:
//  - a solve's update leaves a file that reads back with that kind's new records, as the update
//    reported them, every other kind as it was before; an update that fails leaves the bytes;
//  - a daily's solve (its day and the date it was solved on, from the figures) leaves a file
//    whose daily records read back as the update reported them, the kinds' records untouched,
//    with the days solved grown by one at most and the streak no longer than the longest.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include "FuzzSupport.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "FakeHost.h"
#include "KeyStroke.h"
#include "ScriptedPrompter.h"
#include "core/app/MainModel.h"
#include "core/app/Resume.h"
#include "core/common/Random.h"
#include "core/dictionary/Dictionary.h"
#include "core/play/Keys.h"
#include "core/play/Statistics.h"
#include "core/store/Places.h"

using namespace quadlex;
using fuzz::Part;
using fuzz::ReadAll;
using fuzz::WriteAll;

namespace {

// The program's folder: the real word lists, and the kept files in a scratch folder.
Places FuzzPlaces()
{
    Places p = PortablePlaces(fuzz::ScratchDir("keptfuzz").string());
    p.listDirs.push_back(std::string(QUADLEX_SOURCE_DIR) + "/data/");
    return p;
}

// A started program with each list loaded, made once: loading a real list per input would
// leave little time for anything else. Each input's model starts from a copy of its game.
struct Started {
    testing::ScriptedPrompter prompter;
    testing::FakeHost host{prompter};
    Dictionary dic{prompter, prompter, prompter, FuzzPlaces()};
    MainModel model{prompter, host, dic, FuzzPlaces()};
    Game game;

    explicit Started(bool large)
    {
        model.FormCreate();
        if (large) {
            CHECK(dic.LoadLargeDic().ok);
            Game g = model.Snapshot();
            g.Options.DicGrp = 1;
            model.Restore(std::move(g));
        }
        game = model.Snapshot();
    }
};

Started& StartedOn(int dictionary)
{
    static Started medium(false), large(true);
    return dictionary == 1 ? large : medium;
}

// One run of the window on the kept file: a model started as the window starts.
struct Run {
    Started& started;
    testing::ScriptedPrompter prompter;
    testing::FakeHost host{prompter};
    MainModel model{prompter, host, started.dic, FuzzPlaces()};

    explicit Run(int dictionary) : started(StartedOn(dictionary))
    {
        ProgramRandom().seed(1);
        model.Restore(started.game);
    }
};

using quadlex::testing::Stroke;

void Play(Run& run, const std::string& moves)
{
    MainModel& m = run.model;
    for (unsigned char b : moves.substr(0, 64)) {
        run.host.NowMs += 1000;
        const int n = m.Puzzle().Size;
        const int arg = b >> 3;
        switch (b & 7) {
        case 0:
            m.GridSelectCell(arg % n, (arg / n) % n);
            break;
        case 1: {
            // Mostly a letter of the pool, which is what a player types.
            const std::string& pool = m.Pool();
            const char letter = !pool.empty() && arg < 24 ? pool[static_cast<size_t>(arg) % pool.size()]
                                                          : static_cast<char>('A' + arg % 26);
            Stroke(m, letter, letter);
            break;
        }
        case 2: {
            static const int keys[] = {vk::Back, vk::Delete, vk::Left, vk::Right, vk::Up, vk::Down, vk::Home,
                                       vk::End, vk::Space, vk::Tab, vk::Return, vk::Escape};
            Stroke(m, keys[arg % 12], arg % 12 == 8 ? ' ' : 0);
            break;
        }
        case 3:
            m.HintBrnClick();
            break;
        case 4:
            m.ResetBtnClick();
            break;
        case 5:
            m.Undo();
            break;
        case 6:
            m.Redo();
            break;
        default:
            switch (arg % 4) {
            case 0: {
                const int a = arg / 4 % 3;
                run.prompter.Answers.push_back(a == 0 ? Answer::Yes : a == 1 ? Answer::No : Answer::Cancel);
                break;
            }
            case 1:
            case 2:
                // The letters box: a key typed (the box keeps letters only, beeps at others), or the last
                // character taken out.
                if (m.AvailableKeyDown()) {
                    static const char* const typed[] = {"A", "E", "Q", "S", "T", "Z", "1", " ", ".", "\xc3\x89"};
                    std::string box = m.LettersBoxText();
                    if (arg % 4 == 1)
                        box += typed[arg / 4 % 10];
                    else if (!box.empty())
                        box.pop_back();
                    m.AvailableKeyUp(box);
                }
                break;
            default:
                m.SetCurrentBtnClick();
                break;
            }
            break;
        }
    }
}

void CheckResume(const std::string& text, const std::string& moves)
{
    const std::string path = FuzzPlaces().resumeFile;
    WriteAll(path, text);
    const std::optional<resume::KeptGame> read = resume::Read(path);
    CHECK(read == resume::Parse(text));
    if (!read)
        return;
    CHECK(resume::Problem(*read).empty());
    CHECK(resume::Parse(resume::Text(*read)) == read);

    Run run(read->Puzzle().Dictionary);
    CHECK(run.model.ResumeGame());
    // Nothing happened since: the game the window would keep is the one it read.
    const std::optional<resume::KeptGame> back = resume::GameToKeep(run.model.Snapshot(), run.model.Moves(), run.host.PlayClockNow());
    CHECK(!back || *back == *read);

    Play(run, moves);
    const std::optional<resume::KeptGame> kept = resume::GameToKeep(run.model.Snapshot(), run.model.Moves(), run.host.PlayClockNow());
    // A game the player can reach is one that can be kept.
    if (kept && !resume::Problem(*kept).empty())
        std::fprintf(stderr, "not kept: %s\n", resume::Problem(*kept).c_str());
    CHECK(!kept || resume::Problem(*kept).empty());
    run.model.KeepGame();
    const std::optional<resume::KeptGame> again = resume::Read(path);
    CHECK(again == kept);
    if (!kept) {
        CHECK(!std::filesystem::exists(path));
        return;
    }
    CHECK(ReadAll(path) == resume::Text(*kept));
    Run next(kept->Puzzle().Dictionary);
    CHECK(next.model.ResumeGame());
    const std::optional<resume::KeptGame> brought = resume::GameToKeep(next.model.Snapshot(), next.model.Moves(), next.host.PlayClockNow());
    CHECK(brought == kept);
}

template <class Int>
Int Take(const std::string& bytes, size_t& at)
{
    Int v{};
    const size_t n = std::min(sizeof v, bytes.size() > at ? bytes.size() - at : 0);
    std::memcpy(&v, bytes.data() + at, n);
    at += sizeof v;
    return v;
}

// A day of the years 2000 to 2099 taken from the figures: out-of-range days are made real.
CivilDate TakeDay(const std::string& figures, size_t& at)
{
    const int year = 2000 + Take<std::uint8_t>(figures, at) % 100;
    const int month = 1 + Take<std::uint8_t>(figures, at) % 12;
    const int day = 1 + Take<std::uint8_t>(figures, at) % 28;
    return {year, month, day};
}

void CheckDailySolve(const Places& places, const std::string& figures, size_t& at)
{
    const std::string& path = places.statisticsIni;
    const std::string text = ReadAll(path);
    const Statistics kinds = ReadStatistics(path);
    const DailyRecord before = ReadDailyRecord(path);
    const CivilDate day = TakeDay(figures, at);
    const CivilDate today = TakeDay(figures, at);
    DailyRecord after;
    std::string error;
    if (!RecordDailySolve(places, day, today, after, error)) {
        CHECK(!error.empty());
        CHECK(ReadAll(path) == text);
        return;
    }
    CHECK(ReadDailyRecord(path) == after);
    CHECK(after.DaysSolved == before.DaysSolved || after.DaysSolved == before.DaysSolved + 1);
    CHECK(after.Streak <= after.Longest && after.Longest >= before.Longest);
    const Statistics kept = ReadStatistics(path);
    for (int size = 3; size <= 5; ++size)
        for (int dictionary = 0; dictionary < 2; ++dictionary)
            CHECK(kept.Of(size, dictionary) == kinds.Of(size, dictionary));
}

void CheckStatistics(const std::string& text, const std::string& figures)
{
    const Places places = FuzzPlaces();
    const std::string& path = places.statisticsIni;
    WriteAll(path, text);
    const Statistics before = ReadStatistics(path);
    size_t at = 0;
    SolveFigures solve;
    solve.Size = 3 + Take<std::uint8_t>(figures, at) % 3;
    solve.Dictionary = Take<std::uint8_t>(figures, at) & 1;
    solve.Score = Take<std::int32_t>(figures, at);
    solve.Ms = Take<std::int64_t>(figures, at);

    RecordChange change;
    std::string error;
    if (!RecordSolve(places, solve, change, error)) {
        CHECK(!error.empty());
        CHECK(ReadAll(path) == text);
        return;
    }
    CHECK(change.Before == before.Of(solve.Size, solve.Dictionary));
    CHECK(change.After.Solved >= change.Before.Solved);
    CHECK(change.After.BestScore && change.After.FastestMs);
    const Statistics after = ReadStatistics(path);
    for (int size = 3; size <= 5; ++size)
        for (int dictionary = 0; dictionary < 2; ++dictionary)
            if (size == solve.Size && dictionary == solve.Dictionary)
                CHECK(after.Of(size, dictionary) == change.After);
            else
                CHECK(after.Of(size, dictionary) == before.Of(size, dictionary));
    CheckDailySolve(places, figures, at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string text = Part(input, 0);
    const std::string moves = Part(input, 1);
    CheckResume(text, moves);
    // A changed byte nearly always breaks the check sum; summed again, the lines behind it are
    // read too.
    if (!resume::Parse(text)) {
        const size_t at = text.rfind("\nCheck=");
        CheckResume(resume::WithCheckSum(text.substr(0, at == std::string::npos ? text.size() : at + 1)), moves);
    }
    CheckStatistics(text, Part(input, 2));
    return 0;
}
