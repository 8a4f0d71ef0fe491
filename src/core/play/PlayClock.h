#pragma once
// The play time of the current game: milliseconds counted only while nothing holds the clock
// (a search running, the window minimised, a message box open, the play page out of view, the
// game over). The readings come from the caller's monotonic clock, so this is arithmetic only.
#include <cstdint>
#include <string>

namespace quadlex {

// Why the clock is not running; several may hold at once.
enum class ClockHold : unsigned {
    Search = 1u << 0,
    Minimised = 1u << 1,
    Box = 1u << 2,
    OtherPage = 1u << 3,
    Over = 1u << 4,   // solved, given up to the solver, or no game (a puzzle being set up)
};

class PlayClock {
public:
    // A new game from `now`: nothing counted yet. The holds of the window stay; Over is lifted.
    // `counted`: time already played in this game (a game kept from an earlier run).
    void Reset(std::int64_t now, std::int64_t counted = 0);
    void Hold(ClockHold why, bool on, std::int64_t now);
    bool Held(ClockHold why) const { return (m_holds & static_cast<unsigned>(why)) != 0; }
    bool Running() const { return m_holds == 0; }
    // The time counted up to `now`. A reading earlier than the last one counts as no time.
    std::int64_t ElapsedMs(std::int64_t now) const;

    friend bool operator==(const PlayClock&, const PlayClock&) = default;

private:
    std::int64_t m_counted = 0;   // before m_since
    std::int64_t m_since = 0;     // when it last started running
    unsigned m_holds = 0;
};

// The game's play state beside the clock: whether a solve now would be the player's own.
struct PlayRun {
    PlayClock Clock;
    // A solve now enters the statistics: a game is on, and neither the solver nor an earlier
    // solve has ended it.
    bool Counts = false;
    // The player placed a letter from the keyboard in this game (a grid finished by hints
    // alone is not the player's solve).
    bool Typed = false;
    // The hints given in this game, whatever undo did since.
    std::int32_t Hints = 0;
    // The full grid the completion check last spoke of (a solve, a question about it): the same
    // grid reached again by undo, redo or Restart and undo is not told of a second time.
    std::string Told;

    friend bool operator==(const PlayRun&, const PlayRun&) = default;
};

// "1:23" (minutes and seconds), "1:02:03" from an hour up; whole seconds, cut down.
std::string FormatPlayTime(std::int64_t ms);

}  // namespace quadlex
