#pragma once
// Showing the current puzzle on the play page: ShowCase (the puzzle's checks and its board),
// RefreshBoard (the letters box and the cells from the puzzle's strings), the Restart button, and
// the busy state of a search that the STOP panel shows. The page's labels follow the game by
// themselves (gui/window/PageTexts).

#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/Move.h"

namespace quadlex::show {

void ShowCase(Game& g, Context& ctx);
void RefreshBoard(Game& g);
// Restart: every placed letter back in the pool, the starting position on the grid (a move).
Outcome ResetBtnClick(Game& g);

// The generator's one-solution puzzle that has since become another puzzle (a solution found
// or typed, a word list changed) is forgotten, so it does not come back as one.
void ForgetOtherOneSolution(Game& g);

// The busy state: the STOP panel and the busy cursor. Showing it repaints and pumps once, so
// the panel is on screen before the search starts.
void ShowStopPanel(Game& g, Context& ctx);
void HideStopPanel(Game& g, Context& ctx);

// A search's busy state from its start to its end, whatever way it ends: leaving the scope by
// an exception (memory running out in the pump, say) still stops the timer and hides the panel,
// so the window does not refuse everything afterwards.
class BusyScope {
public:
    BusyScope(Game& g, Context& ctx);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    void End() noexcept;

    Game& m_game;
    Context& m_ctx;
};

}  // namespace quadlex::show
