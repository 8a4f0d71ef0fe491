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
    g.State.ScoredCells.clear();   // a new game: every cell may earn its placement again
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
    if (g.Run.Hints < INT32_MAX)
        ++g.Run.Hints;
}

void Hold(Game& g, Context& ctx, ClockHold why, bool on)
{
    g.Run.Clock.Hold(why, on, ctx.host.PlayClockNow());
}

SolveReport Solved(Game& g, Context& ctx)
{
    const bool counts = g.Run.Counts && g.Run.Typed;
    End(g, ctx);
    const PuzzleRecord& c = g.Puzzle();
    SolveReport report;
    if (!counts || !HasRecords(c.Size, c.Dictionary))
        return report;
    const SolveFigures solve{c.Size, c.Dictionary, g.State.Score, g.Run.Clock.ElapsedMs(ctx.host.PlayClockNow()),
                             g.Run.Hints};
    RecordChange change;
    const Places& places = ctx.places;
    if (std::string error; !RecordSolve(places, solve, change, error))
        report.WriteError = Message::Tr("Could not write %1\r%2").Arg(Shorten(places.statisticsIni)).Arg(ErrorText(error));
    else
        report.Records = RecordMessage(solve, change);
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
