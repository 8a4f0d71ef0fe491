/*
 * Moves a game's run through its start, its holds and its end, and turns a counted solve into
 * statistics. Starting resets the clock and the run's flags; ending holds the clock as over and
 * stops later completions from counting. A solve ends the run first, then writes the records and,
 * for a daily puzzle, the streak. The results are gathered in a report, which a separate call
 * shows to the player.
 */
#include "core/play/PlayRun.h"

#include <cstdint>

#include "core/common/Text.h"
#include "core/play/Statistics.h"
#include "core/store/Places.h"

namespace quadlex::playrun {

namespace {

void Start(Game& g, Context& ctx, bool game)
{
    g.Run.Clock.Reset(ctx.host.PlayClockNow());
    g.Run.Counts = game;
    g.Run.Typed = false;
    g.Run.Hints = 0;
    g.Run.Told.clear();
    g.DailySolved.reset();
    g.State.ScoredCells.clear();   // a new game: every cell may earn its placement again
    // Must follow the Reset above, which lifts the Over hold; set earlier, it would be lost and
    // the clock could run.
    if (!game)
        g.Run.Clock.Hold(ClockHold::Over, true, ctx.host.PlayClockNow());
}

void End(Game& g, Context& ctx)
{
    g.Run.Clock.Hold(ClockHold::Over, true, ctx.host.PlayClockNow());
    g.Run.Counts = false;
}

}  // namespace

void NewGame(Game& g, Context& ctx) { Start(g, ctx, true); }
void SetUp(Game& g, Context& ctx) { Start(g, ctx, false); }
void GiveUp(Game& g, Context& ctx) { End(g, ctx); }
void Typed(Game& g) { g.Run.Typed = true; }
void HintTaken(Game& g)
{
    // The count stops at the maximum, since overflowing a signed integer is undefined.
    if (g.Run.Hints < INT32_MAX)
        ++g.Run.Hints;
}

void Hold(Game& g, Context& ctx, ClockHold why, bool on)
{
    g.Run.Clock.Hold(why, on, ctx.host.PlayClockNow());
}

namespace {

Message WriteErrorOf(const Places& places, const std::string& error)
{
    return Message::Tr("Could not write %1\r%2").Arg(Shorten(places.statisticsIni)).Arg(ErrorText(error));
}

// The daily's solve enters the streaks: the day's own on that day extends the streak, a past
// day's (or the day's after midnight) counts as a day solved only.
void RecordDaily(Game& g, Context& ctx, std::int64_t ms, SolveReport& report)
{
    const CivilDate day = g.Daily->Day;
    const CivilDate today = ctx.today();
    DailyRecord after;
    std::string error;
    const bool written = RecordDailySolve(ctx.places, day, today, after, error);
    // An error already reported by the record write is kept, so the player is told of one failure
    // at most.
    if (!written && report.WriteError.empty())
        report.WriteError = WriteErrorOf(ctx.places, error);
    // The streak stays 0 when the write failed or the puzzle is of another day than today.
    const int streak = written && day == today ? StreakOn(after, today) : 0;
    g.DailySolved = DailyResult{day, g.Puzzle().Size, ms, g.Run.Hints, streak};
}

}  // namespace

SolveReport Solved(Game& g, Context& ctx)
{
    // Read before End, which clears Counts; read after it, no solve would ever count.
    const bool counts = g.Run.Counts && g.Run.Typed;
    const bool daily = g.IsDailyPuzzle();
    End(g, ctx);
    const PuzzleRecord& c = g.Puzzle();
    SolveReport report;
    if (!counts)
        return report;
    // End has already stopped the clock, so this reading no longer grows.
    const std::int64_t ms = g.Run.Clock.ElapsedMs(ctx.host.PlayClockNow());
    if (HasRecords(c.Size, c.Dictionary)) {
        const SolveFigures solve{c.Size, c.Dictionary, g.State.Score, ms, g.Run.Hints};
        RecordChange change;
        if (std::string error; !RecordSolve(ctx.places, solve, change, error))
            report.WriteError = WriteErrorOf(ctx.places, error);
        else
            report.Records = RecordMessage(solve, change);
    }
    if (daily)
        RecordDaily(g, ctx, ms, report);
    return report;
}

void Tell(Context& ctx, const SolveReport& report)
{
    if (!report.Records.empty())
        ctx.prompter.inform(report.Records);
    if (!report.WriteError.empty())
        ctx.prompter.inform(report.WriteError);
}

}  // namespace quadlex::playrun
