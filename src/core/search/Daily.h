#pragma once
// The puzzle of the day: one puzzle per date and size that everyone with the same word list
// gets, worked out from the date alone, so nothing has to be fetched or shared.
//
// A list with familiarity levels (WordLevels.h) follows a schedule that repeats no square until
// every square it holds has had its day:
//
//   squares = the squares the daily accepts for N, each as the one of it and its transpose that
//             comes first (the two are one square), in ascending order, no two alike: squares
//             of everyday words (EverydaySquares.h) with 2N different words. 5x5: every square
//             of the list's table beside it (.everyday, whatever its weight); 3x3 and 4x4 (and a
//             5x5 without a table): the squares enumeration over the list's everyday words
//   day     = the days from 2026-01-01 to the date (negative before it)
//   cycle   = floor(day / count), place = day - cycle * count, count = the number of squares
//   order   = 0 .. count-1 shuffled by Fisher-Yates: for i = count-1 down to 1, swap i with
//             the bounded draw below i+1 (common/Random.h) from mt19937_64 seeded with the
//             FNV-1a hash of "quadlex-daily-order:N:CYCLE" (CYCLE in decimal, "-" before a
//             negative one)
//   square  = squares[order[place]], transposed when the day's seed (below) is odd
//   start   = the hints that leave the square the puzzle's one grid (OneSolutionHints), then
//             the givens of the Medium level (PuzzleLevels.h): forced cells suffice. The
//             puzzle's level is what it rates: Medium, or Easy when word steps alone finish it
//
// So each cycle of `count` days gives every square once: the shipped lists' 6,535 5x5 squares
// last from 2026-01-01 to 2043-11-22, their 7,971 3x3 and 89,681 4x4 ones longer still.
//
// A list without levels (a user's own) has no everyday words; its daily is a draw of the
// generator, which may repeat:
//
//   seed    = FNV-1a, 64 bits, of the ASCII text "quadlex-daily:YYYY-MM-DD:N"
//             (offset basis 14695981039346656037, prime 1099511628211)
//   square  = the generator's square for N with the Unique rule, from mt19937_64 seeded with
//             `seed` and the bounded draw of common/Random.h
//   start   = the hints that leave the square the puzzle's one grid (OneSolutionHints)
//
// The generator's word list is the list's unmarked N-letter words and the hints' list the
// completion check's words, as for any generated puzzle; another list, another puzzle.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/Difficulty.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/PuzzleLevels.h"
#include "core/search/PuzzleMaker.h"

namespace quadlex {

struct CivilDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// "YYYY-MM-DD" (four, two and two digits) naming a real day of the years 1 to 9999.
std::optional<CivilDate> ParseDate(std::string_view text);
std::string DateText(const CivilDate& date);
// Today in the user's time zone.
CivilDate LocalToday();
// Days since 1970-01-01 (negative before it), and the date of such a day number.
long DayNumber(const CivilDate& date);
CivilDate DateOfDayNumber(long days);

std::uint64_t Fnv1a64(std::string_view text);
std::uint64_t DailySeed(const CivilDate& date, int n);
// The name the day's puzzle is offered under: "Daily YYYY-MM-DD".
std::string DailyName(const CivilDate& date);
// The day of such a name, also with the number a taken name gets ("Daily 2026-12-24 2").
std::optional<CivilDate> DailyDayOfName(std::string_view name);

struct DailyPuzzle {
    std::string Square;       // N×N letters, row-major
    OneSolutionStart Start;   // its hints (the givens)
    Difficulty Level = Difficulty::None;   // the level it rates; None for a generator's draw
};

// The first day of the schedule, 2026-01-01.
inline constexpr CivilDate kScheduleStart{2026, 1, 1};

// The squares the daily of size `n` is scheduled from (see above): `words` are the generator's
// words (Dictionary::WholeWordsOfLength), `source` the list's levels and table; the squares
// enumeration runs on `threads` threads, with the same squares for any number.
std::vector<std::string> DailySquares(int n, const std::vector<std::string>& words, const EverydaySource& source,
                                      int threads = 1);
// The order of cycle `cycle` of `count` squares (count > 0) of size `n`: 0 .. count-1 shuffled.
std::vector<std::size_t> ScheduleOrder(std::size_t count, int n, long cycle);
// Which of `count` squares (count > 0) the day `day` (days from kScheduleStart) takes.
std::size_t ScheduledPlace(std::size_t count, int n, long day);
// The day's square from DailySquares' `squares`, which must not be empty.
std::string ScheduledSquare(const std::vector<std::string>& squares, int n, const CivilDate& date);

// The day's puzzle from the schedule: `squares` from DailySquares, `words` the completion check's
// words of size `n`. Nothing when `squares` is empty or the search was stopped. The counts run
// on `threads` threads, with the same puzzle for any number.
std::optional<DailyPuzzle> MakeScheduledDaily(const CivilDate& date, int n, const std::vector<std::string>& squares,
                                              const LevelWords& words, SearchHooks& hooks, int threads = 1);

// The day's puzzle of a list without levels, from `words` (the generator's list) and `checked` (the completion check's);
// nothing when the search was stopped, the keep-looking question was answered No or the list
// has no square. The hints' counts run on `threads` threads, with the same puzzle for any number.
std::optional<DailyPuzzle> MakeDailyPuzzle(const CivilDate& date, int n, const std::vector<std::string>& words,
                                           const std::vector<std::string>& checked, SearchHooks& hooks,
                                           const KeepLookingFn& keepLooking, int threads = 1);

// The day's puzzle of a list: scheduled when `everyday` holds the list's levels (see above), the
// generator's draw (MakeDailyPuzzle) otherwise. `words` and `checked` as for MakeDailyPuzzle.
std::optional<DailyPuzzle> MakeDaily(const CivilDate& date, int n, const std::vector<std::string>& words,
                                     const std::vector<std::string>& checked,
                                     const std::optional<EverydaySource>& everyday, SearchHooks& hooks,
                                     const KeepLookingFn& keepLooking, int threads = 1);

}  // namespace quadlex
