#pragma once
// The game in progress, kept from one run to the next (Places::resumeFile) as a KeptGame in its
// text (core/app/KeptGame): written atomically when the window closes and read once at start.
// A file that is missing, damaged, cut short or holds anything the program could not have left
// is ignored without a word, and is never written through a link or over a file that is not
// one of ours.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/app/KeptGame.h"
#include "core/common/Message.h"
#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/History.h"
#include "core/store/Places.h"

namespace quadlex::resume {

// Far above a full history of 5×5 positions (about 200 kB).
inline constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;

// The game to keep when the window closes, or nothing: nothing while a search runs (its
// puzzle is half replaced), for a solved puzzle (that game is over) and for the untouched
// puzzle the program starts with anyway. `clockNow` is the play clock's reading (the host's),
// for the time played so far.
std::optional<KeptGame> GameToKeep(const Game& g, const History& history, std::int64_t clockNow);

// Writes the game to keep into `path` (its folder made when `places` says so), or removes an
// earlier one when there is none to keep. Empty when that was done; otherwise the message that
// the game could not be kept, naming the file and the cause, for the caller to show once.
Message Keep(const std::optional<KeptGame>& kept, const Places& places, const std::string& path);
std::optional<KeptGame> Read(const std::string& path);

// Puts `kept` on the game, the history included. A puzzle of the Large list chooses and loads
// that list, as loading a stored puzzle does; when it can't be loaded the Medium list is chosen
// again and the game is not brought back (false).
bool Bring(Game& g, Context& ctx, History& history, const KeptGame& kept);

}  // namespace quadlex::resume
