#pragma once
// The subcommands of quadlex-cli. Each gets its parsed options and returns the exit status:
// 0 success, 1 the answer is no (a word not valid, no square, a puzzle that would not load),
// 2 bad arguments or a missing file (a one-line message on stderr).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/Options.h"
#include "core/store/Places.h"

namespace quadlex {
class IniFile;
class Dictionary;
struct SolveInput;
struct PuzzleRecord;
}

namespace quadlex::cli {

int MakeDic(const Options& o);    // make-dic [--mark-a FILE] IN OUT
int Words(const Options& o);      // words [--dict FILE] --size N
int Check(const Options& o);      // check [--dict FILE] WORD...
int Solve(const Options& o);      // solve ...
int Count(const Options& o);      // count ...
int Squares(const Options& o);    // squares ...
int Generate(const Options& o);   // generate ...
int Rate(const Options& o);       // rate ... (LevelCommands.cpp)
int Everyday(const Options& o);   // everyday --dict FILE --size N (LevelCommands.cpp)
int Puzzles(const Options& o);    // puzzles FILE
int Define(const Options& o);     // define WORD...
int Clues(const Options& o);      // clues ...
int Export(const Options& o);     // export ... (in quadlex-cli-export, which links Qt)

// Prints "quadlex-cli: <message>" on stderr and returns 2.
int Fail(const std::string& message);
// The same for a step that says whether to go on: prints the message and returns false.
bool Refuse(const std::string& message);
// "ms=" and the milliseconds `spent`, for --time.
void PrintMs(std::chrono::steady_clock::duration spent);

// ---- word lists (WordLists.cpp) ----
inline constexpr const char* kStandardInput = "-";
// Where the program keeps its word lists: beside it, or where it is installed.
Places ProgramPlaces();
// The word list `name`: standard input for "-", the file of that name, or a shipped list named
// General.Dic, Full.Dic, medium or large found as the program finds it. False when it could not
// be read (the dictionary's prompter has said why), or, unless `mayBeEmpty`, holds no word.
bool LoadWordList(Dictionary& dic, const std::string& name, bool mayBeEmpty = false);
// --dict's list, or the Medium list when it is not given.
bool LoadCommandWords(const Options& o, Dictionary& dic);
// What a command over the squares of one size starts with: no stray argument, --size, --threads
// and LoadCommandWords. False when one of them is refused (said why).
bool SizeThreadsAndWords(const Options& o, Dictionary& dic, int& n, int& threads);
// The file the words of LoadCommandWords came from ("-": standard input), for what stands
// beside it.
std::string WordListPath(const Dictionary& dic);
// The list's choice in the program for a puzzle file: 1 (Large) for Full.Dic or large, else 0.
int DictionaryIndexOf(const Options& o);
// The words of a stored puzzle: --dict FILE when given, else its own list (`dictionary`: 0
// Medium, 1 Large) found as the program finds it.
bool LoadPuzzleWords(const Options& o, Dictionary& dic, int dictionary);

// ---- shared by the commands ----
// --size: 3, 4 or 5.
bool ParseSize(const Options& o, int& n);
// --threads: from 1 up; every processor when it is not given.
bool ParseThreads(const Options& o, int& threads);
// Whether the puzzle file that `file` opened is there and could be read; says why not.
bool PuzzleFileReadable(const IniFile& file);
// The stored puzzle `name` of the puzzle file at `path` at its starting position, as the solve
// button sees it after its restart. False when it can't be read or would not load (said why).
bool PuzzleFromFile(const std::string& path, const std::string& name, PuzzleRecord& puzzle);
// --size, --grid and --letters into `input` (upper-cased, the pool sorted); says what is wrong.
bool ParseGivenGrid(const Options& o, SolveInput& input);
// Whether the hints and the pool make one letter per cell, as the solve button asks; says why
// not with the program's message. Fills in the placed letters.
bool PoolFillsGrid(SolveInput& input);
// The first grid the solver finds with the words of `dic`; `tests` counts the row words tried.
std::optional<std::string> SearchGrid(Dictionary& dic, const SolveInput& input, std::int64_t& tests);

}  // namespace quadlex::cli
