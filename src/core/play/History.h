#pragma once
// History: the positions of one game, for undo and redo. A position is what a move of the
// player changes (grid, pool, score, hint cells); the history is a list of them and the place
// of the current one, as a middle end keeps its states: a move pushes, undo steps back, redo
// forward, and a move after an undo drops the positions it had stepped back over. There is no
// per-move inverse code: undo puts an earlier value back.
//
// Invariant: the list is never empty, the position is inside it, and it holds at most the cap
// of moves (cap + 1 positions); the oldest go first.
#include <cstddef>
#include <vector>

#include "core/play/Game.h"
#include "core/play/Move.h"

namespace quadlex {

// Puts position `p` on the game and redraws the board (undo and redo). What play has learnt
// since stays: the high score (and the Modified it set), a solution found or replaced, the
// name it was saved under, the mode. The cursor goes to the cell the step changed when it
// changed one cell only; otherwise it stays.
void ApplyPoint(Game& g, const PlayPoint& p);

class History {
public:
    static constexpr std::size_t kDefaultCap = 1000;

    explicit History(std::size_t cap = kDefaultCap) : m_cap(cap < 1 ? 1 : cap) {}

    // Starts afresh with `start` as the only position.
    void Reset(PlayPoint start);
    // A move to `p`: the redo branch goes, then the oldest position when the cap is passed.
    void Push(PlayPoint p);
    bool CanUndo() const { return m_pos > 0; }
    bool CanRedo() const { return m_pos + 1 < m_points.size(); }
    // Steps back or forward; false (and nothing moves) at either end.
    bool Undo();
    bool Redo();
    // Takes `points` off the score of every position: a cost that undo must not give back.
    void Charge(std::int32_t points);
    const PlayPoint& Current() const { return m_points[m_pos]; }

    const std::vector<PlayPoint>& Points() const { return m_points; }
    std::size_t Position() const { return m_pos; }
    std::size_t Cap() const { return m_cap; }
    // Takes a whole kept history; false (and nothing changes) when it breaks the invariant.
    bool Assign(std::vector<PlayPoint> points, std::size_t position);

private:
    std::size_t m_cap;
    std::vector<PlayPoint> m_points{PlayPoint{}};
    std::size_t m_pos = 0;
};

}  // namespace quadlex
