#pragma once
// The player's records for each puzzle size and word list: how many puzzles were solved, the
// best score and the fastest time. They live in Statistics.ini beside the saved puzzles
// (Places::statisticsIni), one section per kind:
//
//   [4x4 Large]
//   Solved=12
//   WithoutHints=9
//   BestScore=28
//   FastestMs=83000
//
// A value that is missing, not a whole number or out of range reads as no record, and the next
// solve of that kind writes it afresh. A file that is there but holds no INI text at all (NUL
// bytes, UTF-16) is rebuilt by the next solve; one that can't be read (no permission, not a
// regular file) is left alone and the solve is not kept. Each solve is one update under the
// file's lock, so two windows' solves add up.
//
// The puzzle of the day keeps its own section: the streak (days in a row whose daily was
// solved on its own day) with the day it reached, the longest streak, the days solved, and
// which days those were, a year a key (bit d-1 of the hex digits for the year's day d, the
// lowest bit last), so that a day solved again counts once:
//
//   [Daily]
//   Streak=4
//   StreakDay=2026-12-25
//   Longest=9
//   DaysSolved=23
//   Days2026=000...0f
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Message.h"
#include "core/search/Daily.h"

namespace quadlex {

struct Places;

struct KindRecord {
    int Solved = 0;
    std::optional<int> BestScore;
    std::optional<std::int64_t> FastestMs;
    int WithoutHints = 0;   // of those solved, the ones solved without a hint
    friend bool operator==(const KindRecord&, const KindRecord&) = default;
};

// The records of sizes 3 to 5 (rows) with the Medium and Large lists (columns).
struct Statistics {
    std::array<std::array<KindRecord, 2>, 3> Kinds{};
    const KindRecord& Of(int size, int dictionary) const;
};

// "4x4 Large": the kind's section name.
std::string KindName(int size, int dictionary);
// The same as messages name the kind, translated as a text of the program.
Message KindText(int size, int dictionary);
// Sizes 3 to 5 with dictionary 0 or 1: the kinds that have records.
bool HasRecords(int size, int dictionary);

Statistics ReadStatistics(const std::string& path);

struct SolveFigures {
    int Size = 0;
    int Dictionary = 0;
    int Score = 0;
    std::int64_t Ms = 0;
    int Hints = 0;   // the hints the solve took
};

// What a solve did to its kind's records. A record falls when the solve beats one that was
// there; the first solve of a kind sets the records without beating any.
struct RecordChange {
    KindRecord Before, After;
    bool BestScoreFell = false;
    bool FastestFell = false;
};

// Adds the solve to the file. False with the reason when it could not be written (the file is
// then as it was).
bool RecordSolve(const Places& places, const SolveFigures& solve, RecordChange& change, std::string& error);

// The lines that tell of fallen records ("New record: fastest 4x4 Large puzzle, 1:23"), joined
// by "\r"; empty when none fell.
Message RecordMessage(const SolveFigures& solve, const RecordChange& change);

// The daily's records. A day is the date the daily belongs to.
struct DailyRecord {
    int Streak = 0;                       // days in a row up to StreakDay
    std::optional<CivilDate> StreakDay;   // the last day whose daily was solved on that day
    int Longest = 0;
    int DaysSolved = 0;
    friend bool operator==(const DailyRecord&, const DailyRecord&) = default;
};

DailyRecord ReadDailyRecord(const std::string& path);
// The streak as it stands on `today`: 0 once a whole day has passed without its daily.
int StreakOn(const DailyRecord& record, const CivilDate& today);

// Adds the solve of the daily of `day` on the date `today`. A day solved before changes
// nothing; a past day counts as solved but leaves the streak as it is. False with the reason
// when it could not be written (the file is then as it was).
bool RecordDailySolve(const Places& places, const CivilDate& day, const CivilDate& today, DailyRecord& after,
                      std::string& error);

// The result to share, with no letter of the solution in it:
// "Quadlex 2026-12-25 · 5×5 · 2:13 · 1 hint · streak 4" (no streak part when it is 0).
Message ShareText(const CivilDate& day, int size, std::int64_t ms, int hints, int streak);

}  // namespace quadlex
