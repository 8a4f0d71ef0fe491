#include "core/search/Daily.h"

#include <cstdio>
#include <ctime>

#include "core/common/Random.h"

namespace quadlex {

namespace {

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// The decimal value of `digits`, which must all be digits; -1 otherwise.
int Digits(std::string_view digits)
{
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
    if (d.Year < 1 || d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > DaysInMonth(d.Year, d.Month))
        return std::nullopt;
    return d;
}

std::string DateText(const CivilDate& date)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return buf;
}

CivilDate LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::uint64_t Fnv1a64(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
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
    return DailyPuzzle{std::move(*square), std::move(*start)};
}

}  // namespace quadlex
