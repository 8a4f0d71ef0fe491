#pragma once
// The current game's play time and whether its solve is the player's: the clock starts afresh
// when a puzzle is loaded, generated or set as current, stands while anything keeps the player
// from playing, and stops at the solve, which then enters the statistics. Solves by the solver,
// by hints alone, or of a puzzle still being set up are not counted.
#include "core/play/Context.h"
#include "core/play/Game.h"

namespace quadlex::playrun {

// A new game on the current puzzle: 0:00, running unless the window holds it.
void NewGame(Game& g, Context& ctx);
// No game: a puzzle being typed in or changed, or a generation under way. The clock shows 0:00
// and stands until the next game.
void SetUp(Game& g, Context& ctx);
// The solver showed the puzzle's solution: the clock stops and no later completion counts.
void GiveUp(Game& g, Context& ctx);
// The player placed a letter from the keyboard.
void Typed(Game& g);
// A hint was given (a wrong letter taken back or a right one placed); undo does not take it back.
void HintTaken(Game& g);
void Hold(Game& g, Context& ctx, ClockHold why, bool on);

// What the solve did to the statistics, to be told once the solve's own message has been shown.
struct SolveReport {
    Message Records;      // the fallen records' lines, or empty
    Message WriteError;   // why the statistics file could not be written, or empty
};
// The grid is solved (the completion check congratulates): the clock stops at this moment and,
// when the solve counts, it is added to the statistics file.
SolveReport Solved(Game& g, Context& ctx);
void Tell(Context& ctx, const SolveReport& report);

}  // namespace quadlex::playrun
