#pragma once
// The solve and generate commands as the main window runs them: the steps around the two
// searches (questions, restart, timer, STOP panel, storing the result), and the one-second tick
// that shows their progress. The searches themselves (search/) work on their own copies, so
// the current puzzle is written only here, once they have ended, and only with the size they
// started with.
#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/Move.h"
#include "core/search/Daily.h"

namespace quadlex::runs {

// Each tells its caller what it did to the position (play/Move): a new start when it ran.
Outcome SearchBtnClick(Game& g, Context& ctx);
Outcome genBtnClick(Game& g, Context& ctx);
// The puzzle of `date` for the options dialog's size and word list, generated as genBtnClick
// generates, with unique words and one solution whatever the dialog's boxes say.
Outcome DailyBtnClick(Game& g, Context& ctx, const CivilDate& date);
// The current puzzle as the daily it is named after, when it is that day's puzzle as made (a
// kept game brought back: its name alone proves nothing); nothing otherwise.
std::optional<DailyGame> KeptDaily(const Game& g, Context& ctx);
void StopPanelClick(Context& ctx);
// The window is closing: a running search stops and ends without a word to anyone.
void FormClose(Game& g, Context& ctx);
void Timer1Timer(Game& g, Context& ctx);

}  // namespace quadlex::runs
