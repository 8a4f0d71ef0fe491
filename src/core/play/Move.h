#pragma once
// Moves as values. A position is what a move of the player changes (grid, pool, score, hint
// cells). A key, the hint button or Restart is interpreted into a Move, the Move is executed
// into the position it leads to, and that position is put on the game; the rule then tells its
// caller what it did (an Outcome), and the caller keeps the history: a move is pushed, a new
// start begins the history afresh. Which events are moves is the rules' knowledge, told as they
// happen; nobody compares the game before and after a handler to find out.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/play/Game.h"

namespace quadlex {

struct PlayPoint {
    std::string GridLetters;
    std::string FillLetters;
    std::int32_t Score = 0;
    std::vector<TCell> HintCells;
    std::vector<TCell> ScoredCells;   // the cells whose +2 is earned in this position's game

    friend bool operator==(const PlayPoint&, const PlayPoint&) = default;
};

// The position `g` is in.
PlayPoint PointOf(const Game& g);
// Puts position `p` on the game's puzzle and play state (not on the board: see RefreshBoard).
void SetPosition(Game& g, const PlayPoint& p);

// A move of the player: a letter placed on a cell (over the one there, which goes back to the
// pool) or taken off it, a hint (a wrong letter taken back, else a right one placed), Restart.
struct Move {
    enum class Kind { Place, Remove, Hint, Restart };
    Kind kind = Kind::Place;
    int col = 0, row = 0;   // Place and Remove
    char letter = 0;        // Place: a letter of the pool

    static Move Place(int col, int row, char letter) { return {Kind::Place, col, row, letter}; }
    static Move Remove(int col, int row) { return {Kind::Remove, col, row, 0}; }
    static Move Hint() { return {Kind::Hint, 0, 0, 0}; }
    static Move Restart() { return {Kind::Restart, 0, 0, 0}; }
};

// The first cell in reading order, among the first `cells`, whose letter is not the solution's;
// npos when there is none.
std::size_t FirstWrongLetter(const PuzzleRecord& c, std::size_t cells);

// The position `move` leads to from the one `g` is in, scored against the puzzle's solution;
// nothing when it changes nothing (a cell already empty, a puzzle at its start). A hint draws
// its letter from the program's random numbers.
std::optional<PlayPoint> Execute(const Game& g, const Move& move);

// What a rule did to the position, for the history its caller keeps.
enum class MoveKind {
    None,    // the position is as it was
    Move,    // a move of the player: undo takes it back
    Fresh,   // a new start (a puzzle loaded, made, solved, set up, set as current, stored with
             // its grid restored): the history begins again where the handler leaves the game
};

struct Outcome {
    MoveKind Kind = MoveKind::None;
    PlayPoint Position;   // a move's: the position it led to
    // A new start at this position and then the move to Position (the player's grid before a
    // solve, which undo brings back): the history holds the two.
    std::optional<PlayPoint> StartedAt;

    // Points the move cost that stay paid whatever undo does (a hint's): every position of the
    // history is charged them, so stepping back over the move does not give them back. A rule
    // may charge them without a move (a check: Kind None, the score already lowered on the game).
    std::int32_t Paid = 0;

    static Outcome FreshStart() { return {MoveKind::Fresh, {}, {}}; }
    static Outcome FreshThenMove(PlayPoint start, PlayPoint to)
    {
        return {MoveKind::Fresh, std::move(to), std::move(start)};
    }
    // One more step of the same rule: the stronger kind wins, a later move's position.
    Outcome& operator|=(const Outcome& later);
};

// A step that moved the position inside a rule that is no play (a save that restores the
// grid first, a search that restarts the puzzle): a new start, not a move to undo.
inline Outcome AsFreshStart(const Outcome& step)
{
    return step.Kind == MoveKind::None ? step : Outcome::FreshStart();
}

// Executes `move` and puts the position it leads to on the game: the move made, or nothing.
Outcome Play(Game& g, const Move& move);

}  // namespace quadlex
