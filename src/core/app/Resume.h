#pragma once
// The game in progress, kept from one run to the next (Places::resumeFile): the puzzle record,
// its play state, what the play page shows of a puzzle being set up, the cursor and the undo
// history. A line-based text of our own, versioned, with a check sum on its last line; it is
// written atomically when the window closes and read once at start. A file that is missing,
// damaged, cut short or holds anything the program could not have left is ignored without a
// word, and is never written through a link or over a file that is not one of ours.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/History.h"
#include "core/store/Places.h"

namespace quadlex::resume {

inline constexpr int kVersion = 1;
// Far above a full history of 5×5 positions (about 200 kB).
inline constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;
// The letters box takes any key while a puzzle is set up, up to a line edit's 32767
// characters; in UTF-8 at most three bytes each.
inline constexpr std::size_t kMaxLettersBox = 32767 * 3;

struct KeptGame {
    PuzzleRecord Puzzle;
    TPuzzleMode Mode = pmPlay;
    std::int32_t Score = 0;
    std::vector<TCell> HintCells;
    bool Modified = false;
    bool TypedUnsaved = false;
    std::string LoadedFrom;
    std::string SavedTo;
    // What the play page shows while a puzzle is being set up: the letters typed so far, and
    // the "Set as current puzzle" button. In play the box is the pool.
    std::string LettersBox;
    bool SetCurrentShown = false;
    GuideMemo Memo = GuideMemo::Play;
    bool OneSolution = false;   // the generator gave it the hints of one solution
    std::int32_t CursorCol = 0;
    std::int32_t CursorRow = 0;
    std::vector<PlayPoint> Points;   // the history; Points[Position] is the position above
    std::size_t Position = 0;

    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The game to keep when the window closes, or nothing: nothing while a search runs (its
// puzzle is half replaced), for a solved puzzle (that game is over) and for the untouched
// puzzle the program starts with anyway.
std::optional<KeptGame> GameToKeep(const Game& g, const History& history);

// Why `kept` is not a game this program could have left, or empty. Writing and reading ask
// the same, so nothing is written that would not be read back.
std::string Problem(const KeptGame& kept);

std::string Text(const KeptGame& kept);
// `body` (the header and key lines) with its check-sum line appended.
std::string WithCheckSum(std::string body);
// The game in `text`, or nothing when any line is missing, out of order, cut short or
// refused by Problem, or the check sum does not match.
std::optional<KeptGame> Parse(const std::string& text);

// Writes the game to keep into `path` (its folder made when `places` says so), or removes an
// earlier one when there is none to keep. Silent: false when nothing could be written.
bool Keep(const std::optional<KeptGame>& kept, const Places& places, const std::string& path);
std::optional<KeptGame> Read(const std::string& path);

// Puts `kept` on the game, the history included. A puzzle of the Large list chooses and loads
// that list, as loading a stored puzzle does; when it can't be loaded the Medium list is chosen
// again and the game is not brought back (false).
bool Bring(Game& g, Context& ctx, History& history, const KeptGame& kept);

}  // namespace quadlex::resume
