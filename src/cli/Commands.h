#pragma once
// The subcommands of quadlex-cli. Each gets its arguments after the command name and returns
// the exit status: 0 success, 2 bad arguments or a missing file (a one-line message on stderr).
#include <string>
#include <vector>

namespace quadlex {
class IniFile;
}

namespace quadlex::cli {

using Args = std::vector<std::string>;

int MakeDic(const Args& args);     // make-dic [--mark-a FILE] IN OUT
int Words(const Args& args);       // words --dict FILE --size N
int Check(const Args& args);       // check --dict FILE WORD...
int Solve(const Args& args);       // solve ...
int Generate(const Args& args);    // generate ...
int Puzzles(const Args& args);     // puzzles FILE

// Prints "quadlex-cli: <message>" on stderr and returns 2.
int Fail(const std::string& message);
// The same for a step that says whether to go on: prints the message and returns false.
bool Refuse(const std::string& message);

// Whether the puzzle file that `file` opened is there and could be read; says why not.
bool PuzzleFileReadable(const IniFile& file);

}  // namespace quadlex::cli
