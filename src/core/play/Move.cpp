#include "core/play/Move.h"

#include <algorithm>

#include "core/common/Random.h"
#include "core/play/Check.h"

namespace quadlex {

namespace {

// The solution's letter at `pos`, or 0 when no solution is known there.
char SolutionAt(const PuzzleRecord& c, std::size_t pos)
{
    return pos < c.Solution.size() ? c.Solution[pos] : '\0';
}

bool RemoveHintCell(PlayPoint& p, int col, int row)
{
    const auto it = std::find(p.HintCells.begin(), p.HintCells.end(), TCell{col, row});
    if (it == p.HintCells.end())
        return false;
    p.HintCells.erase(it);
    return true;
}

std::optional<PlayPoint> Place(const Game& g, PlayPoint p, int col, int row, char letter)
{
    const PuzzleRecord& c = g.Puzzle();
    const auto pos = static_cast<std::size_t>(row * g.State.GridSize + col);
    if (pos >= p.GridLetters.size())
        return std::nullopt;   // not a cell of this puzzle: nothing may leave the pool
    TakeLetter(p.FillLetters, letter);
    if (const char old = g.PlacedLetter(col, row)) {
        p.FillLetters += old;
        SortLetters(p.FillLetters);
        if (SolutionAt(c, pos) != old)
            --p.Score;
        RemoveHintCell(p, col, row);
    }
    p.GridLetters[pos] = letter;
    const TCell cell{col, row};
    const bool earned = std::find(p.ScoredCells.begin(), p.ScoredCells.end(), cell) != p.ScoredCells.end();
    if ((c.Solution.empty() || SolutionAt(c, pos) == letter) && !earned) {
        p.Score += 2;
        p.ScoredCells.push_back(cell);
    }
    return p;
}

std::optional<PlayPoint> Remove(const Game& g, PlayPoint p, int col, int row)
{
    const auto pos = static_cast<std::size_t>(row * g.State.GridSize + col);
    const char letter = g.PlacedLetter(col, row);
    if (letter) {
        p.FillLetters += letter;
        SortLetters(p.FillLetters);
        if (SolutionAt(g.Puzzle(), pos) != letter)
            --p.Score;   // taking away a right letter of a solved puzzle costs nothing
    }
    const bool wasMarked = pos < p.GridLetters.size() && p.GridLetters[pos] != '.';
    if (pos < p.GridLetters.size())
        p.GridLetters[pos] = '.';
    const bool wasHint = RemoveHintCell(p, col, row);
    if (!letter && !wasMarked && !wasHint)
        return std::nullopt;
    return p;
}

std::optional<PlayPoint> Hint(const Game& g, PlayPoint p)
{
    const PuzzleRecord& c = g.Puzzle();
    // First take back the earliest wrong letter, if there is one.
    const auto cells = static_cast<std::size_t>(g.State.GridSize * g.State.GridSize);
    if (const std::size_t wrong = FirstWrongLetter(c, cells); wrong != std::string::npos) {
        p.FillLetters += p.GridLetters[wrong];
        SortLetters(p.FillLetters);
        p.GridLetters[wrong] = '.';
        --p.Score;
        return p;
    }
    const int n = c.Size;
    if (n <= 0 || p.FillLetters.empty())
        return std::nullopt;
    const auto drawn = static_cast<std::size_t>(ProgramRandom().below(static_cast<int>(p.FillLetters.size())));
    const char letter = p.FillLetters[drawn];
    const std::size_t end = std::min(c.Solution.size(), p.GridLetters.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (p.GridLetters[i] != '.' || c.Solution[i] != letter)
            continue;
        const TCell cell{static_cast<std::int32_t>(i) % n, static_cast<std::int32_t>(i) / n};
        // A cell is a hint at most once, also when a wrong hint letter was taken back before.
        if (std::find(p.HintCells.begin(), p.HintCells.end(), cell) == p.HintCells.end())
            p.HintCells.push_back(cell);
        p.GridLetters[i] = letter;
        p.FillLetters.erase(drawn, 1);
        --p.Score;
        return p;
    }
    return std::nullopt;
}

std::optional<PlayPoint> Restart(const Game& g, const PlayPoint& from)
{
    PlayState s;
    s.CurrentCase = g.Puzzle();
    s.Score = from.Score;
    s.HintCells = from.HintCells;
    s.ScoredCells = from.ScoredCells;
    RestartPuzzle(s);
    PlayPoint to{s.CurrentCase.GridLetters, s.CurrentCase.FillLetters, s.Score, s.HintCells, s.ScoredCells};
    // A puzzle already at its start is no move.
    if (to == from)
        return std::nullopt;
    return to;
}

}  // namespace

PlayPoint PointOf(const Game& g)
{
    return {g.Puzzle().GridLetters, g.Puzzle().FillLetters, g.State.Score, g.State.HintCells, g.State.ScoredCells};
}

void SetPosition(Game& g, const PlayPoint& p)
{
    PuzzleRecord& c = g.Puzzle();
    c.GridLetters = p.GridLetters;
    c.FillLetters = p.FillLetters;
    g.State.Score = p.Score;
    g.State.HintCells = p.HintCells;
    g.State.ScoredCells = p.ScoredCells;
    check::Forget(g);   // a check's marks are of the position it was made on
}

std::size_t FirstWrongLetter(const PuzzleRecord& c, std::size_t cells)
{
    const std::size_t scan = std::min({cells, c.GridLetters.size(), c.Solution.size()});
    for (std::size_t p = 0; p < scan; ++p)
        if (c.GridLetters[p] != '.' && c.GridLetters[p] != c.Solution[p])
            return p;
    return std::string::npos;
}

std::optional<PlayPoint> Execute(const Game& g, const Move& move)
{
    PlayPoint from = PointOf(g);
    switch (move.kind) {
    case Move::Kind::Place: return Place(g, std::move(from), move.col, move.row, move.letter);
    case Move::Kind::Remove: return Remove(g, std::move(from), move.col, move.row);
    case Move::Kind::Hint: return Hint(g, std::move(from));
    case Move::Kind::Restart: return Restart(g, from);
    }
    return std::nullopt;
}

Outcome& Outcome::operator|=(const Outcome& later)
{
    if (later.Kind == MoveKind::None)
        return *this;
    if (later.Kind == MoveKind::Fresh || Kind != MoveKind::Fresh)
        Kind = later.Kind;
    Position = later.Position;
    StartedAt = later.StartedAt;
    Paid += later.Paid;
    return *this;
}

Outcome Play(Game& g, const Move& move)
{
    std::optional<PlayPoint> to = Execute(g, move);
    if (!to)
        return {};
    SetPosition(g, *to);
    // A letter put on the grid makes whatever full grid follows a solve of the player's own;
    // a grid only brought back (undo, redo, a removal undone) is not.
    if (move.kind == Move::Kind::Place || move.kind == Move::Kind::Hint)
        g.Run.Told.clear();
    const std::int32_t paid = move.kind == Move::Kind::Hint ? 1 : 0;
    return {MoveKind::Move, std::move(*to), {}, paid};
}

}  // namespace quadlex
