/*
 * Holds a game's positions as whole values in one vector, with an index to the current one. Undo
 * and Redo shift only that index; ApplyPoint is what writes a position into a Game and redraws it.
 * Reset, Push and Assign set list and index together, keeping Current() in range.
 */
#include "core/play/History.h"

#include <algorithm>

#include "core/play/Show.h"

namespace quadlex {

void ApplyPoint(Game& g, const PlayPoint& p)
{
    PuzzleRecord& c = g.Puzzle();
    // The one cell the step changes, if it changes one: that is where the player looks.
    int changed = -1;
    const std::size_t n = std::min(c.GridLetters.size(), p.GridLetters.size());
    for (std::size_t i = 0; i < n; ++i)
        if (c.GridLetters[i] != p.GridLetters[i]) {
            // -1 is no difference yet, -2 more than one; this must run before SetPosition
            // overwrites the old grid.
            changed = changed < 0 ? static_cast<int>(i) : -2;
            if (changed == -2)
                break;
        }
    SetPosition(g, p);
    // Row-major index: at size 4, cell 6 is column 2, row 1.
    if (changed >= 0 && g.State.GridSize > 0)
        g.Grid.SetCurrent(changed % g.State.GridSize, changed / g.State.GridSize);
    show::RefreshBoard(g);
}

void History::Reset(PlayPoint start)
{
    m_points.assign(1, std::move(start));
    m_pos = 0;
}

void History::Push(PlayPoint p)
{
    m_points.resize(m_pos + 1);
    m_points.push_back(std::move(p));
    // With a cap of 3, a fifth position drops 5 - 3 - 1 = 1 from the front.
    if (m_points.size() > m_cap + 1)
        m_points.erase(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(m_points.size() - m_cap - 1));
    m_pos = m_points.size() - 1;
}

bool History::Undo()
{
    if (!CanUndo())
        return false;
    --m_pos;
    return true;
}

bool History::Redo()
{
    if (!CanRedo())
        return false;
    ++m_pos;
    return true;
}

void History::Charge(std::int32_t points)
{
    // Positions ahead of the current one pay too, so redo cannot restore the points either.
    for (PlayPoint& p : m_points)
        p.Score -= points;
}

bool History::Assign(std::vector<PlayPoint> points, std::size_t position)
{
    if (points.empty() || position >= points.size() || points.size() > m_cap + 1)
        return false;
    m_points = std::move(points);
    m_pos = position;
    return true;
}

}  // namespace quadlex
