#pragma once
// The game in progress as it is kept from one run to the next: the play state, what the play page
// shows of a puzzle being set up, the cursor and the undo history, and its text: a line-based
// text of our own, versioned, one "Key=value" line per field in a fixed order, with a check sum
// on its last line. Anything that breaks the order, a line or a value's rule, or that the
// program could not have left (Problem), is not a kept game.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/play/Game.h"
#include "core/play/History.h"

namespace quadlex::resume {

// 2 added the puzzle's level, the play time, the hints paid and whether the puzzle was typed
// in; a game kept by version 1 reads as one without them.
inline constexpr int kVersion = 2;

struct KeptGame {
    // The play state: the puzzle record and what play keeps beside it, its grid size and
    // transposed solution following from the puzzle. A field added to the play state is kept
    // once it has its line in the text (the field table of KeptGame.cpp).
    PlayState State;
    // What the play page shows while a puzzle is being set up: the letters typed so far, and
    // the "Set as current puzzle" button. In play the box is the pool.
    std::string LettersBox;
    bool SetCurrentShown = false;
    GuideMemo Memo = GuideMemo::Play;
    bool OneSolution = false;   // the generator gave it the hints of one solution
    std::int32_t CursorCol = 0;
    std::int32_t CursorRow = 0;
    // The game's run: the time played, the hints taken (undo does not give them back) and
    // whether the player typed a letter, so that a solve after the restart is recorded whole.
    std::int64_t PlayedMs = 0;
    std::int32_t Hints = 0;
    bool Typed = false;
    std::vector<PlayPoint> Points;   // the history; Points[Position] is the position above
    std::size_t Position = 0;

    PuzzleRecord& Puzzle() { return State.CurrentCase; }
    const PuzzleRecord& Puzzle() const { return State.CurrentCase; }
    bool SettingUp() const { return IsSettingUp(State.PuzzleMode, SetCurrentShown); }

    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The grid size and transposed solution that follow from the puzzle of `s`.
void Derive(PlayState& s);

// Why `kept` is not a game this program could have left, or empty. Writing and reading ask
// the same, so nothing is written that would not be read back.
std::string Problem(const KeptGame& kept);

std::string Text(const KeptGame& kept);
// `body` (the header and key lines) with its check-sum line appended.
std::string WithCheckSum(std::string body);
// The game in `text`, or nothing when any line is missing, out of order, cut short or
// refused by Problem, or the check sum does not match.
std::optional<KeptGame> Parse(const std::string& text);

// The header line that every kept file begins with.
inline constexpr std::string_view kHeader = "[Quadlex game in progress]\n";

}  // namespace quadlex::resume
