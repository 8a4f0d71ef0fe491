#include "core/app/SearchRuns.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/app/Options.h"
#include "core/app/SaveLoad.h"
#include "core/app/Sources.h"
#include "core/common/Random.h"
#include "core/common/Sizes.h"
#include "core/dictionary/WordNet.h"
#include "core/play/PlayRun.h"
#include "core/play/Show.h"
#include "core/search/Daily.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/PuzzleMaker.h"
#include "core/search/SearchMessages.h"
#include "core/search/SolutionCount.h"
#include "core/search/Solver.h"
#include "core/search/SplitCount.h"
#include "core/store/PuzzleFile.h"

namespace quadlex::runs {

namespace {

// The search is over: the labels show where it ended, not its last tick. True when the window
// is still there to hear of it.
bool EndSearch(Game& g, Context& ctx)
{
    ctx.host.StopTimer();
    Timer1Timer(g, ctx);
    return !std::exchange(g.SearchUnwatched, false);
}

void ShowGridLetters(Game& g, const std::string& grid, int n)
{
    for (int r = 0; r < n; ++r)
        for (int col = 0; col < n; ++col)
            g.Grid.SetCell(col, r, grid[static_cast<std::size_t>(r * n + col)]);
}

// The questions and checks before a solve. False when the solve goes no further.
bool ReadyToSolve(Game& g, Context& ctx, Outcome& did)
{
    if (g.State.PuzzleMode == pmManualEntry)
        switch (ctx.prompter.ask(Message::Tr("End manual entry mode and set as current puzzle?"), Buttons::YesNo)) {
        case Answer::Yes:
            // Cancelled there too: no search on a puzzle the user stopped setting up.
            if (sources::SetCurrentBtnClick(g, ctx, did) == sources::SetCurrentOutcome::Cancelled)
                return false;
            break;
        case Answer::No: break;
        case Answer::Cancel: return false;   // closing the box is no answer to go on with
        }
    show::ShowCase(g, ctx);

    const PuzzleRecord& c = g.Puzzle();
    const int n = c.Size;
    const auto cells = static_cast<std::size_t>(n > 0 ? n * n : 0);
    // A puzzle of a size the grid can't show, or whose strings don't fit its size, came from a
    // hand-edited file; ShowCase has said so, and there is nothing the search could index.
    if (!IsPlayableSize(n) || c.GridLetters.size() != cells || c.InitialGrid.size() != cells)
        return false;
    if (c.Solution.size() == cells &&
        ctx.prompter.ask(Message::Tr("Solution already exists, search anyway?"), Buttons::YesNo) != Answer::Yes) {
        ShowGridLetters(g, c.Solution, n);
        g.Page.Available.clear();
        playrun::GiveUp(g, ctx);
        return false;
    }
    return true;
}

// The solver's input from the restarted puzzle; nothing when the letters don't fill the grid.
std::optional<SolveInput> SolveInputOf(const Game& g)
{
    const PuzzleRecord& c = g.Puzzle();
    SolveInput input;
    input.N = c.Size;
    const auto cells = static_cast<std::size_t>(input.N * input.N);
    input.Placed.assign(cells, '.');
    for (int r = 0; r < input.N; ++r)
        for (int col = 0; col < input.N; ++col)
            if (const char letter = g.ShownLetter(col, r))
                input.Placed[static_cast<std::size_t>(r * input.N + col)] = letter;
    if (GatherLetterPool(input.N, c.FillLetters, input.Placed).size() != cells)
        return std::nullopt;
    input.Grid = c.GridLetters;
    input.Letters = c.FillLetters;
    input.Unique = c.Unique;
    return input;
}

// A found grid becomes the puzzle's solution (asked when it differs from a known one) and its
// grid.
void StoreSolution(Game& g, Context& ctx, const std::string& grid, int n)
{
    PuzzleRecord& c = g.Puzzle();
    PlayState& s = g.State;
    ShowGridLetters(g, grid, n);
    if (c.Solution.empty()) {
        c.Solution = grid;
        TransposeSolution(s);
        s.Modified = true;
    } else {
        TransposeSolution(s);
        if (grid != c.Solution && grid != s.TransposedSolution &&
            ctx.prompter.ask(Message::Tr("Replace previous non-matching solution?"), Buttons::YesNo) == Answer::Yes) {
            c.Solution = grid;
            TransposeSolution(s);
            s.Modified = true;
        }
    }
    c.FillLetters.clear();
    c.GridLetters = grid;
    show::RefreshBoard(g);
    playrun::GiveUp(g, ctx);
}

// A search begins: its driver counts afresh from now, and the one-second tick shows it.
void BeginSearch(Context& ctx)
{
    ctx.search.Begin();
    ctx.host.StartTimer();
}

}  // namespace

namespace {

// The solve ended without a grid: the player's letters come back as they were before the
// search restarted the puzzle, and the message says whether STOP ended it.
Message NoGridFound(Game& g, Context& ctx, const PlayPoint& before)
{
    SetPosition(g, before);
    show::RefreshBoard(g);
    if (ctx.search.StopRequested())
        return SearchStoppedMessage(ctx.search.Tests());
    return Message::Tr("No solution found");
}

}  // namespace

Outcome SearchBtnClick(Game& g, Context& ctx)
{
    Outcome did;
    if (g.IsBusy() || !ReadyToSolve(g, ctx, did))
        return did;
    const int n = g.Puzzle().Size;
    // The player's position: undo comes back to it after a solve, a search without a grid
    // leaves it as it was. The restart below is only the search's own starting point.
    const PlayPoint before = PointOf(g);
    show::ResetBtnClick(g);
    BeginSearch(ctx);
    const show::BusyScope busy(g, ctx);

    const std::optional<SolveInput> input = SolveInputOf(g);
    if (!input) {
        ctx.host.StopTimer();
        SetPosition(g, before);
        show::RefreshBoard(g);
        show::HideStopPanel(g, ctx);
        ctx.prompter.inform(PoolSizeMessage(static_cast<std::size_t>(n * n)));
        return did;
    }
    SearchHooks hooks = ctx.search.Hooks();
    const std::optional<std::string> grid = SolveQuadlex(*input, ctx.dic.WholeWordsOfLength(n), hooks);
    const bool watched = EndSearch(g, ctx);

    Message message;
    // The size can't change while the search runs (everything that could change it is refused
    // while busy); the test keeps a result of one size out of a puzzle of another all the same.
    if (grid && g.Puzzle().Size == n) {
        StoreSolution(g, ctx, *grid, n);
        message = Message::Tr("Solution found");
        // One step from the player's position; after a set-up that began a new puzzle, the
        // history starts at that puzzle as the search found it.
        did = did.Kind == MoveKind::Fresh ? Outcome::FreshThenMove(before, PointOf(g))
                                          : Outcome{MoveKind::Move, PointOf(g), {}};
    } else {
        message = NoGridFound(g, ctx, before);
    }
    show::HideStopPanel(g, ctx);
    if (watched)
        ctx.prompter.inform(message);
    return did;
}

namespace {

// A generated square becomes the current puzzle: its first letter the hint, the rest the pool;
// with `start`, the hints that leave it one solution.
void TakeSquare(Game& g, Context& ctx, const std::string& square, const std::optional<OneSolutionStart>& start,
                Difficulty level, const std::string& name)
{
    PuzzleRecord& c = g.Puzzle();
    c.Level = level;
    g.State.Score = 0;
    if (start) {
        MakePuzzleOfSquare(c, square, start->Grid);
        g.State.HintCells.clear();
        for (int p : start->Hints)
            g.State.HintCells.push_back(TCell{p % c.Size, p / c.Size});
    } else {
        MakePuzzleOfSquare(c, square);
        g.State.HintCells = {TCell{0, 0}};
    }
    c.Name = saveload::NewPuzzleName(ctx, name);
    if (start)
        g.OneSolution = OneSolutionPuzzle::Of(c);
    show::ShowCase(g, ctx);
    playrun::NewGame(g, ctx);
}

struct Made {
    std::optional<std::string> square;
    std::optional<OneSolutionStart> start;
    Difficulty level = Difficulty::None;
};
// Makes the square (and its hints) of a generation of size n from the list's n-letter words.
using MakeFn = std::function<Made(int n, const std::vector<std::string>& words, SearchHooks& hooks,
                                  const KeepLookingFn& keepLooking)>;

// The generator's steps around `make`: a blank puzzle while it searches, then the square as
// the puzzle `name` (or the first free name after it).
Outcome Generate(Game& g, Context& ctx, const MakeFn& make, const std::string& name)
{
    if (g.IsBusy())
        return {};
    options::NewBlankPuzzle(g, ctx);
    show::ShowCase(g, ctx);
    playrun::SetUp(g, ctx);
    // The grid stays blank while the search runs, and nothing is being set up any more.
    g.Page.Available.clear();
    g.State.PuzzleMode = pmReady;
    g.Page.SetCurrentBtnVisible = false;
    g.Grid.Clear();
    g.Progress.GenerationBegun = true;
    BeginSearch(ctx);

    const int n = g.Puzzle().Size;
    const std::vector<std::string> words = ctx.dic.WholeWordsOfLength(n);
    const show::BusyScope busy(g, ctx);

    SearchHooks hooks = ctx.search.Hooks();
    // Once stopped the search ends whatever the answer, so the question is not asked.
    const KeepLookingFn keepLooking = [&ctx](std::int64_t tries) {
        return !ctx.search.StopRequested() &&
               ctx.prompter.ask(KeepLookingQuestion(tries), Buttons::YesNo) == Answer::Yes;
    };
    const Made made = make(n, words, hooks, keepLooking);
    ctx.host.setBusyCursor(false);
    const bool watched = EndSearch(g, ctx);

    if (made.square && g.Puzzle().Size == n) {
        TakeSquare(g, ctx, *made.square, made.start, made.level, name);
    } else {
        // The blank puzzle stays, as the grid already shows it; showing it again would only add
        // a definition error (it has no letters) to "No solution found". The search is over,
        // so the STOP panel goes before the message, as it does after a solve.
        show::HideStopPanel(g, ctx);
        if (watched)
            ctx.prompter.inform(Message::Tr("No solution found"));
    }
    show::HideStopPanel(g, ctx);
    ctx.host.FocusGrid();
    return Outcome::FreshStart();   // the square made, or the blank puzzle a failure leaves
}

}  // namespace

namespace {

void TellLevelsUnread(Context& ctx, const std::string& error)
{
    ctx.prompter.inform(Message::Tr("Could not read the familiarity levels of %1\r%2")
                            .Arg(Shorten(ctx.dic.LoadedPath()))
                            .Arg(ErrorText(error)));
}

// The puzzle maker for a level, everyday words or clued squares, the one quadlex-cli's generate
// uses; none for the plain generator (also when the list has no levels for everyday words).
// False (told) when the levels or the table of everyday squares can't be read. `wordnet` (for
// clued squares) must outlive the maker.
bool LevelMaker(Game& g, Context& ctx, const WordNet* wordnet, std::optional<PuzzleMaker>& out)
{
    const OptionsState& o = g.Options;
    const bool everyday = o.EverydayBox && options::ListHasLevels(ctx.dic);
    const bool clued = o.CluedBox && wordnet && wordnet->Available();
    if (o.Level == Difficulty::None && !everyday && !clued)
        return true;
    const int n = (o.Sizegrp >= 0 ? o.Sizegrp : 0) + kMinGridSize;
    std::optional<EverydaySource> source;
    if (everyday) {
        source.emplace();
        std::string error;
        if (ReadEverydaySource(ctx.dic.LoadedPath(), n, *source, error) == ReadOutcome::Failed) {
            TellLevelsUnread(ctx, error);
            return false;
        }
    }
    const PuzzleRecipe recipe{n, o.UniqueWordsBox, o.OneSolutionBox, o.Level, everyday, WindowCountThreads(), clued};
    out.emplace(recipe, ctx.dic.WholeWordsOfLength(n), CountWords(ctx.dic, n, CountRule::Completion), std::move(source),
                wordnet);
    return true;
}

// The maker's puzzle as the generator's steps take it: the givens as hints, and the hints of one
// solution when it has them (a level's, or with "Only puzzles with one solution").
Made MadeOf(const std::optional<MadePuzzle>& puzzle, bool oneSolution)
{
    Made m;
    if (!puzzle)
        return m;
    m.square = puzzle->Square;
    m.level = puzzle->Level;
    if (oneSolution || puzzle->Level != Difficulty::None) {
        OneSolutionStart start{puzzle->Start, {}};
        for (std::size_t p = 0; p < puzzle->Start.size(); ++p)
            if (puzzle->Start[p] != '.')
                start.Hints.push_back(static_cast<int>(p));
        m.start = std::move(start);
    }
    return m;
}

}  // namespace

Outcome genBtnClick(Game& g, Context& ctx)
{
    if (g.IsBusy())
        return {};
    // Opened for the generation only: the clues of its squares are looked up while it runs.
    std::optional<WordNet> wordnet;
    if (g.Options.CluedBox)
        wordnet.emplace();
    std::optional<PuzzleMaker> maker;
    if (!LevelMaker(g, ctx, wordnet ? &*wordnet : nullptr, maker))
        return {};
    if (maker) {
        const MakeFn made = [&g, &maker](int, const std::vector<std::string>&, SearchHooks& hooks,
                                         const KeepLookingFn& keepLooking) {
            return MadeOf(maker->Next(ProgramRandom(), hooks, keepLooking), g.Options.OneSolutionBox);
        };
        return Generate(g, ctx, made, "GenCase");
    }
    const MakeFn make = [&g, &ctx](int n, const std::vector<std::string>& words, SearchHooks& hooks,
                                   const KeepLookingFn& keepLooking) {
        Made m;
        m.square = GenerateQuadlex(n, g.Options.UniqueWordsBox, words, ProgramRandom(), hooks, keepLooking);
        // A stop while the hints are chosen leaves the square as the plain generator gives it.
        if (m.square && g.Options.OneSolutionBox)
            m.start =
                OneSolutionHints(*m.square, CountWords(ctx.dic, n, CountRule::Completion), hooks, WindowCountThreads());
        return m;
    };
    return Generate(g, ctx, make, "GenCase");
}

namespace {

// The list's familiarity levels and table for the daily of size `n`: nothing for a list without
// levels (its daily is the generator's draw). False with `error` when they can't be read.
bool DailySource(const Context& ctx, int n, std::optional<EverydaySource>& out, std::string& error)
{
    if (!options::ListHasLevels(ctx.dic))
        return true;
    EverydaySource source;
    switch (ReadEverydaySource(ctx.dic.LoadedPath(), n, source, error)) {
    case ReadOutcome::Read: out = std::move(source); return true;
    case ReadOutcome::Missing: return true;
    case ReadOutcome::Failed: break;
    }
    return false;
}

}  // namespace

Outcome DailyBtnClick(Game& g, Context& ctx, const CivilDate& date)
{
    if (g.IsBusy())
        return {};
    // A day still to come has no puzzle yet: the day's square would be known before its day.
    if (DayNumber(date) > DayNumber(ctx.today())) {
        ctx.prompter.inform(Message::Tr("The puzzle of %1 is not out yet.").Arg(DateText(date)));
        return {};
    }
    const int n = (g.Options.Sizegrp >= 0 ? g.Options.Sizegrp : 0) + kMinGridSize;
    std::optional<EverydaySource> everyday;
    if (std::string error; !DailySource(ctx, n, everyday, error)) {
        TellLevelsUnread(ctx, error);
        return {};
    }
    std::optional<std::string> square;
    const MakeFn make = [&](int size, const std::vector<std::string>& words, SearchHooks& hooks,
                            const KeepLookingFn& keepLooking) {
        // The day's rules, whatever the options dialog says: unique words, one solution.
        g.Puzzle().Unique = true;
        Made m;
        if (std::optional<DailyPuzzle> day =
                MakeDaily(date, size, words, CountWords(ctx.dic, size, CountRule::Completion),
                          size == n ? everyday : std::nullopt, hooks, keepLooking, WindowCountThreads())) {
            m.square = std::move(day->Square);
            m.start = std::move(day->Start);
            m.level = day->Level;
            square = m.square;
        }
        return m;
    };
    const Outcome did = Generate(g, ctx, make, DailyName(date));
    g.Daily.reset();
    if (square && g.Puzzle().Solution == *square)
        g.Daily = DailyGame{date, OneSolutionPuzzle::Of(g.Puzzle())};
    return did;
}

std::optional<DailyGame> KeptDaily(const Game& g, Context& ctx)
{
    const PuzzleRecord& c = g.Puzzle();
    const std::optional<CivilDate> day = DailyDayOfName(c.Name);
    std::optional<EverydaySource> everyday;
    std::string error;
    if (!day || DayNumber(*day) > DayNumber(ctx.today()) || !IsPlayableSize(c.Size) ||
        !DailySource(ctx, c.Size, everyday, error))
        return std::nullopt;
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    const std::optional<DailyPuzzle> made =
        MakeDaily(*day, c.Size, ctx.dic.WholeWordsOfLength(c.Size), CountWords(ctx.dic, c.Size, CountRule::Completion),
                  everyday, hooks, [](std::int64_t) { return false; }, WindowCountThreads());
    if (!made || made->Square != c.Solution || made->Start.Grid != c.InitialGrid)
        return std::nullopt;
    return DailyGame{*day, OneSolutionPuzzle::Of(c)};
}

void StopPanelClick(Context& ctx)
{
    ctx.search.RequestStop();
}

void FormClose(Game& g, Context& ctx)
{
    if (!g.IsBusy())
        return;
    g.SearchUnwatched = true;
    StopPanelClick(ctx);
}

void Timer1Timer(Game& g, Context& ctx)
{
    g.Progress = {false, true, ctx.search.Seconds(), ctx.search.Tests()};
    ctx.host.RefreshWindow();
}

}  // namespace quadlex::runs
