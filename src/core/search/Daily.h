#pragma once
// The puzzle of the day: one puzzle per date and size that everyone with the same word list
// gets. The date seeds the generator, so nothing has to be fetched or shared:
//
//   seed   = FNV-1a, 64 bits, of the ASCII text "quadlex-daily:YYYY-MM-DD:N"
//            (offset basis 14695981039346656037, prime 1099511628211)
//   square = the generator's square for N with the Unique rule, from mt19937_64 seeded with
//            `seed` and the bounded draw of common/Random.h
//   start  = the hints that leave the square the puzzle's one grid (OneSolutionHints)
//
// The generator's word list is the list's unmarked N-letter words and the hints' list the
// completion check's words, as for any generated puzzle; another list, another puzzle.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/Generator.h"
#include "core/search/OneSolution.h"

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

std::uint64_t Fnv1a64(std::string_view text);
std::uint64_t DailySeed(const CivilDate& date, int n);
// The name the day's puzzle is offered under: "Daily YYYY-MM-DD".
std::string DailyName(const CivilDate& date);

struct DailyPuzzle {
    std::string Square;       // N×N letters, row-major
    OneSolutionStart Start;   // its hints
};

// The day's puzzle from `words` (the generator's list) and `checked` (the completion check's);
// nothing when the search was stopped, the keep-looking question was answered No or the list
// has no square. The hints' counts run on `threads` threads, with the same puzzle for any number.
std::optional<DailyPuzzle> MakeDailyPuzzle(const CivilDate& date, int n, const std::vector<std::string>& words,
                                           const std::vector<std::string>& checked, SearchHooks& hooks,
                                           const KeepLookingFn& keepLooking, int threads = 1);

}  // namespace quadlex
