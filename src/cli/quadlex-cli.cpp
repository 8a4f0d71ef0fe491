// quadlex-cli: the core from the command line, for puzzle makers and for measuring.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

#include "cli/Commands.h"
#include "common/Text.h"

namespace {

const char* const kHelp = R"(Usage: quadlex-cli COMMAND [OPTIONS]

Commands:
  make-dic [--mark-a FILE] IN OUT
      Read IN (a compressed dictionary file or a plain word list, told apart by its first
      byte) and write OUT as a compressed dictionary file with CR LF line ends. With
      --mark-a, the words listed in FILE (a plain word list) get mark A: still valid words,
      but never offered to the solver or the generator.
  words --dict FILE --size N
      Print every unmarked word of N letters, upper case, one per line.
  check --dict FILE WORD...
      Print "WORD yes" or "WORD no" for each word.
  solve --dict FILE --size N --grid GRID --letters POOL [--unique] [--time]
  solve [--dict FILE] --puzzles PUZZLEFILE --name SECTION [--unique] [--time]
      Solve a puzzle. GRID is N*N characters row-major, '.' for an empty cell, letters for
      hints; POOL the other letters. Prints the first grid found (N*N letters) or "none",
      then "tests=" and the number of row words accepted; --time adds "ms=" with the search
      time. A stored puzzle is solved from its starting position with its own Unique rule;
      without --dict, with its own word list (Medium or Large, found as the program finds it).
      A pool that doesn't make N*N letters with the hints is refused (exit status 2).
  generate --dict FILE --size N [--unique] [--seed S] [--count K] [--out PUZZLEFILE] [--time]
      Print K generated squares (default 1), one per line; with --out also store each as a
      puzzle (sections GenCase1, GenCase2, ..., numbered after the GenCase sections that
      PUZZLEFILE already holds) in PUZZLEFILE, its word list Large when FILE is named
      Full.Dic, else Medium. --seed repeats a run. A generation that gives up (no square
      after 16 tries) prints "none"; exit status 1.
  puzzles FILE
      List every puzzle of a puzzle file in file order with "ok" or the reason it would not load.
      Exit status 1 when a puzzle would not load.

Each option may be given once; "--" ends the options (check --dict FILE -- --word).
Exit status: 0 on success, 2 on bad arguments or a missing file.
)";

}  // namespace

namespace quadlex::cli {

int Fail(const std::string& message)
{
    std::cerr << "quadlex-cli: " << message << '\n';
    return 2;
}

bool Refuse(const std::string& message)
{
    Fail(message);
    return false;
}

}  // namespace quadlex::cli

int main(int argc, char** argv)
{
    using namespace quadlex::cli;
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kHelp, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    const Args args(argv + 2, argv + argc);
    try {
        if (command == "make-dic")
            return MakeDic(args);
        if (command == "words")
            return Words(args);
        if (command == "check")
            return Check(args);
        if (command == "solve")
            return Solve(args);
        if (command == "generate")
            return Generate(args);
        if (command == "puzzles")
            return Puzzles(args);
    } catch (const std::bad_alloc&) {
        std::cout.flush();
        return Fail(command + ": out of memory");
    }
    return Fail("unknown command '" + quadlex::Shorten(command) + "' (see --help)");
}
