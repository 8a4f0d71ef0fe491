#pragma once
// Showing the current puzzle on the play page: ShowCase (the puzzle's checks, board and labels),
// RefreshBoard (pool, score and cells from the puzzle's strings), the Restart button, and the
// STOP panel that is the busy state of a search.
#include <cstdint>
#include <string>

#include "core/play/Context.h"
#include "core/play/Game.h"

namespace quadlex::show {

void ShowCase(Game& g, Context& ctx);
void RefreshBoard(Game& g);
void ResetBtnClick(Game& g);

// "Solution is Known/Unknown" from the current Solution, so the label never lags behind a
// solution that was found, typed or removed since the puzzle was shown; beside it "One
// solution" while the puzzle is the one-solution puzzle the generator made.
void ShowSolvedLabel(Game& g);
// The word-list and uniqueness labels from the puzzle's own settings.
void ShowRuleLabels(Game& g);
void ShowNameLabel(Game& g);
void ShowGridSizeLabel(Game& g);

// The label texts, for the play page and for a printed puzzle.
std::string GridSizeText(int size);
std::string DictionaryText(std::int32_t dictionary);
std::string UniqueText(bool unique);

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
