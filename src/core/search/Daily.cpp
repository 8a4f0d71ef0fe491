/*
 * Derives a day's puzzle from its date and grid size. Given an everyday source, MakeDaily builds a
 * sorted list of squares, takes the one scheduled for the day's distance from kScheduleStart, and
 * adds hints, givens and a rating. Without a source it generates a square with a random generator
 * seeded from the date. Both ways end without a puzzle when a step yields none.
 */
#include "core/search/Daily.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "core/common/Random.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/EverydaySquares.h"

namespace quadlex {

namespace {

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; ParseDate tests it before calling.
int DaysInMonth(int y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// The decimal value of `digits`, which must all be digits; -1 otherwise.
int Digits(std::string_view digits)
{
    // Empty text gives 0. There is no overflow test, so callers pass short texts, nine digits at
    // most.
    int v = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return -1;
        v = v * 10 + (ch - '0');
    }
    return v;
}

}  // namespace

std::optional<CivilDate> ParseDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const CivilDate d{Digits(text.substr(0, 4)), Digits(text.substr(5, 2)), Digits(text.substr(8, 2))};
    // The -1 that Digits returns for a bad character fails the lower bounds here. The month is
    // tested before DaysInMonth uses it.
    if (d.Year < 1 || d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > DaysInMonth(d.Year, d.Month))
        return std::nullopt;
    return d;
}

std::string DateText(const CivilDate& date)
{
    char buf[16];
    // The zero padding gives the ten-character form ParseDate reads. DailySeed hashes this text,
    // so another format would change the daily puzzles.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return buf;
}

CivilDate LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The day changes at midnight in the local time zone. tm_year counts from 1900 and tm_mon from
    // 0, hence the additions below.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Days since the Unix epoch, negative before it, so subtracting two results gives the days between
// two dates. The date must be a real one, as ParseDate ensures.
long DayNumber(const CivilDate& d)
{
    using namespace std::chrono;
    return sys_days(year_month_day(year(d.Year), month(static_cast<unsigned>(d.Month)), day(static_cast<unsigned>(d.Day))))
        .time_since_epoch()
        .count();
}

CivilDate DateOfDayNumber(long days)
{
    using namespace std::chrono;
    const year_month_day d{sys_days(std::chrono::days(days))};
    return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}

std::uint64_t Fnv1a64(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended into the hash, so
    // the result doesn't depend on whether char is signed.
    for (unsigned char ch : text) {
        hash ^= ch;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::uint64_t DailySeed(const CivilDate& date, int n)
{
    return Fnv1a64("quadlex-daily:" + DateText(date) + ":" + std::to_string(n));
}

std::string DailyName(const CivilDate& date) { return "Daily " + DateText(date); }

std::optional<CivilDate> DailyDayOfName(std::string_view name)
{
    constexpr std::string_view prefix = "Daily ";
    if (name.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::string_view number = name.size() > 10 ? name.substr(10) : std::string_view{};
    // After the date only a space and a number from 2 up may follow: " 2" passes, while " 1", a
    // lone space and "2" without its space are refused. The length limit leaves at most nine
    // digits, which fit an int.
    if (!number.empty() && (number.size() < 2 || number.size() > 10 || number[0] != ' ' || Digits(number.substr(1)) < 2))
        return std::nullopt;
    // A shorter remainder gives a shorter piece, which ParseDate refuses by its length.
    return ParseDate(name.substr(0, 10));
}

std::vector<std::string> DailySquares(int n, const std::vector<std::string>& words, const EverydaySource& source,
                                      int threads)
{
    std::vector<std::string> squares;
    // A table for another grid size is passed over and the squares are enumerated instead.
    if (source.Table && source.Table->Size() == n) {
        for (std::size_t i = 0; i < source.Table->Count(); ++i)
            squares.push_back(source.Table->Square(i));
    } else {
        squares = EnumerateEverydaySquares(n, words, source.Levels, threads);
    }
    // A table written by hand may hold a square both ways round, or out of order: the schedule
    // must not depend on that.
    for (std::string& s : squares)
        s = std::min(s, Transposed(s, n));
    // std::unique drops only equal neighbours, so the sort must come first. The schedule picks
    // squares by their index in this order, so adding or removing a square moves the others to
    // different days.
    std::sort(squares.begin(), squares.end());
    squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
    return squares;
}

// Shuffles the places 0 to count - 1 with a generator seeded by size and cycle, so one cycle uses
// each place once and the next has an order of its own. `count` must be at least 1, since count -
// 1 is unsigned.
std::vector<std::size_t> ScheduleOrder(std::size_t count, int n, long cycle)
{
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    Random random(Fnv1a64("quadlex-daily-order:" + std::to_string(n) + ":" + std::to_string(cycle)));
    for (std::size_t i = count - 1; i > 0; --i)
        std::swap(order[i], order[static_cast<std::size_t>(random.below(static_cast<int>(i + 1)))]);
    return order;
}

std::size_t ScheduledPlace(std::size_t count, int n, long day)
{
    const auto total = static_cast<long>(count);
    // Rounded down, so that the days before the start run through whole cycles too.
    const long cycle = day >= 0 ? day / total : -((-day + total - 1) / total);
    // With 10 squares, day 23 is in cycle 2 at index 3; day -1 is in cycle -1 at index -1 + 10 =
    // 9, and day -10 is in the same cycle at index 0.
    return ScheduleOrder(count, n, cycle)[static_cast<std::size_t>(day - cycle * total)];
}

std::string ScheduledSquare(const std::vector<std::string>& squares, int n, const CivilDate& date)
{
    const std::string& square =
        squares[ScheduledPlace(squares.size(), n, DayNumber(date) - DayNumber(kScheduleStart))];
    // An odd seed turns the square over its diagonal, so a square that comes back in a later cycle
    // may appear the other way round.
    return DailySeed(date, n) % 2 == 1 ? Transposed(square, n) : square;
}

std::optional<DailyPuzzle> MakeScheduledDaily(const CivilDate& date, int n, const std::vector<std::string>& squares,
                                              const LevelWords& words, SearchHooks& hooks, int threads)
{
    // ScheduledPlace divides by the number of squares, so an empty list must end here.
    if (squares.empty())
        return std::nullopt;
    DailyPuzzle day;
    day.Square = ScheduledSquare(squares, n, date);
    const std::optional<OneSolutionStart> hints = OneSolutionHints(day.Square, words.Checked, hooks, threads);
    if (!hints)
        return std::nullopt;
    // The Medium givens keep the one-solution hints, so the puzzle keeps its one solution.
    day.Start.Grid = GivensForLevel(Difficulty::Medium, day.Square, hints->Grid, words);
    day.Start.Hints = hints->Hints;
    // Cells filled for the level but blank in the hint grid join the hint list: a hint grid
    // starting "A..." against givens starting "A.T." adds index 2.
    for (std::size_t p = 0; p < day.Start.Grid.size(); ++p)
        if (day.Start.Grid[p] != '.' && hints->Grid[p] == '.')
            day.Start.Hints.push_back(static_cast<int>(p));
    // The rating runs on the finished grid, so the level given to the puzzle is the one measured,
    // not simply the Medium asked for above. A stopped rating drops the puzzle.
    const PuzzleRating rating = RatePuzzle(words, day.Start.Grid, PoolOf(day.Square, day.Start.Grid), hooks);
    if (rating.Stopped)
        return std::nullopt;
    day.Level = rating.Level;
    return day;
}

std::optional<DailyPuzzle> MakeDailyPuzzle(const CivilDate& date, int n, const std::vector<std::string>& words,
                                           const std::vector<std::string>& checked, SearchHooks& hooks,
                                           const KeepLookingFn& keepLooking, int threads)
{
    Random random(DailySeed(date, n));
    std::optional<std::string> square = GenerateQuadlex(n, true, words, random, hooks, keepLooking);
    if (!square)
        return std::nullopt;
    // Without its hints the square would be a puzzle of its own, not the day's one.
    std::optional<OneSolutionStart> start = OneSolutionHints(*square, checked, hooks, threads);
    if (!start)
        return std::nullopt;
    // No rating is run on this path, so Level is left as DailyPuzzle initialises it.
    return DailyPuzzle{std::move(*square), std::move(*start)};
}

std::optional<DailyPuzzle> MakeDaily(const CivilDate& date, int n, const std::vector<std::string>& words,
                                     const std::vector<std::string>& checked,
                                     const std::optional<EverydaySource>& everyday, SearchHooks& hooks,
                                     const KeepLookingFn& keepLooking, int threads)
{
    if (!everyday)
        return MakeDailyPuzzle(date, n, words, checked, hooks, keepLooking, threads);
    // `words` supplies the squares, while `checked` goes into the LevelWords used for the hints
    // and the rating.
    return MakeScheduledDaily(date, n, DailySquares(n, words, *everyday, threads), LevelWords(checked, n), hooks,
                              threads);
}

}  // namespace quadlex
