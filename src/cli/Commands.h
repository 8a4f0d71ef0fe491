#pragma once
// The subcommands of quadlex-cli. Each gets its parsed options and returns the exit status:
// 0 success, 1 the answer is no (a word not valid, no square, a puzzle that would not load),
// 2 bad arguments or a missing file (a one-line message on stderr).
#include <chrono>
#include <string>

#include "cli/Options.h"

namespace quadlex {
class IniFile;
class TDic;
}

namespace quadlex::cli {

int MakeDic(const Options& o);    // make-dic [--mark-a FILE] IN OUT
int Words(const Options& o);      // words --dict FILE --size N
int Check(const Options& o);      // check --dict FILE WORD...
int Solve(const Options& o);      // solve ...
int Count(const Options& o);      // count ...
int Generate(const Options& o);   // generate ...
int Puzzles(const Options& o);    // puzzles FILE
int Define(const Options& o);     // define WORD...

// Prints "quadlex-cli: <message>" on stderr and returns 2.
int Fail(const std::string& message);
// The same for a step that says whether to go on: prints the message and returns false.
bool Refuse(const std::string& message);
// "ms=" and the milliseconds `spent`, for --time.
void PrintMs(std::chrono::steady_clock::duration spent);

// The word list a command was given: the file of that name, or standard input for "-". False
// when it could not be read (the dictionary's prompter has said why).
bool LoadWordList(TDic& dic, const std::string& name);
inline constexpr const char* kStandardInput = "-";

// Whether the puzzle file that `file` opened is there and could be read; says why not.
bool PuzzleFileReadable(const IniFile& file);

}  // namespace quadlex::cli
