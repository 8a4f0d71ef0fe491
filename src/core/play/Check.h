#pragma once
// Play → Check: with "Show right and wrong letters as I type" off, the player's letters are in
// one neutral ink until the player asks which of them are wrong. A check costs a point, as a
// hint does, and undo never gives that point back; it counts as a hint in the statistics. Its
// marks show until the position next changes (a letter placed or taken back, a hint, Restart,
// undo or redo, another puzzle).
#include "core/play/CellInk.h"
#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/Move.h"

namespace quadlex::check {

// A check would tell the player something: judging as typed is off, the solution is known, the
// grid shows the player's own letters (not the solver's answer), at least one of them, and it
// is not solved; no search runs, no puzzle is being set up, and no check shows already.
bool CanCheck(const Game& g);
// Marks the wrong letters of the position and charges its point (Outcome::Paid, no move); with
// no wrong letter the player is told so. Nothing when CanCheck is false.
Outcome CheckLetters(Game& g, Context& ctx);
// A check's marks show: the position has not changed since.
bool Showing(const Game& g);
// Ends a check's marks: the position has changed.
inline void Forget(Game& g) { g.CheckedGrid.clear(); }
// The inks of the game's cells: judged as typed by the option, wrong letters marked while a
// check shows.
InkRules RulesOf(const Game& g);

}  // namespace quadlex::check
