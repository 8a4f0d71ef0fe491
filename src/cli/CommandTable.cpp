/*
 * Keeps the commands of quadlex-cli in one constant table and builds the help texts from it. An
 * entry ties a command's name to its handler, its options and its own help, so looking a command
 * up and describing it draw on the same data. FindCommand gives a pointer to an entry, CommandHelp
 * turns one entry into text, and FullHelp walks the whole table; both texts end with the same
 * shared conventions. The functions here run no handler and print nothing: they return strings,
 * references or pointers and leave the rest to the caller.
 */
#include "cli/CommandTable.h"

#include "cli/Commands.h"
#include "core/search/SplitCount.h"

namespace quadlex::cli {

namespace {

// Fields go by position: name, handler, options with a value, flags, usage forms, help text and,
// given for generate alone, options whose value may be left out (--daily or --daily=YYYY-MM-DD).
// The option lists cover all forms of a command together, so they can't rule out a wrong mix:
// clues lists both --puzzles and --grid, and its handler refuses the pair. A new option belongs in
// its list as well as in the form and the text, because nothing here derives one from the other.
// The handler of export is null, so test it before calling through an entry.
const std::vector<Command> kCommands = {
    {"make-dic", MakeDic, {"--mark-a"}, {"--json"},
     {"make-dic [--mark-a FILE] [--json] IN OUT"},
     R"(      Read IN (a compressed dictionary file or a plain word list, told apart by its first
      byte) and write OUT as a compressed dictionary file with CR LF line ends. With
      --mark-a, the words listed in FILE (a plain word list) and their inflections in IN
      (plurals, -ed, -ing, -er, -est) get mark A: still valid words, but never offered to the
      solver or the generator. JSON: file, words, marked, left_out.
)"},
    {"words", Words, {"--dict", "--size"}, {"--json"},
     {"words [--dict FILE] --size N [--json]"},
     R"(      Print every unmarked word of N letters, upper case, one per line. JSON: word.
)"},
    {"check", Check, {"--dict"}, {"--json"},
     {"check [--dict FILE] [--json] WORD..."},
     R"(      Print "WORD yes" or "WORD no" for each word. Exit status 1 when a word is not valid.
      JSON: word, valid.
)"},
    {"solve", Solve, {"--dict", "--size", "--grid", "--letters", "--puzzles", "--name"},
     {"--unique", "--time", "--json"},
     {"solve [--dict FILE] --size N --grid GRID --letters POOL [--unique] [--time] [--json]",
      "solve [--dict FILE] --puzzles PUZZLEFILE --name SECTION [--unique] [--time] [--json]"},
     R"(      Solve a puzzle. GRID is N*N characters row-major, '.' for an empty cell, letters for
      hints; POOL the other letters. Prints the first grid found (N*N letters) or "none"
      (exit status 1), then "tests=" and the number of row words accepted; --time adds "ms="
      with the time of the search. A stored puzzle is solved from its starting position with
      its own Unique rule; without --dict, with its own word list (Medium or Large, found as
      the program finds it). A pool that doesn't make N*N letters with the hints is refused
      (exit status 2). JSON: grid (null for none), tests, ms.
)"},
    {"count", Count, {"--dict", "--size", "--grid", "--letters", "--limit", "--threads"},
     {"--unique", "--checked", "--time", "--json"},
     {"count [--dict FILE] --size N --grid GRID --letters POOL [--unique] [--checked] [--limit K]\n"
      "        [--threads T] [--time] [--json]"},
     R"(      Count the grids that complete a puzzle (GRID and POOL as for solve): the grids solve
      can end with, every row and column an unmarked word (with --unique, all 2N words
      different), or with --checked the grids the completion check accepts (marked words
      too, a word may repeat). Prints "solutions=" and the number; --limit K stops at K
      grids, shown as "K+". --time adds "ms=". Exit status 1 when there is none; the pool is
      refused as solve refuses it. JSON: solutions, limit_reached, ms.
)"},
    {"squares", Squares, {"--dict", "--size", "--threads"}, {"--unique", "--checked", "--list", "--time", "--json"},
     {"squares [--dict FILE] --size N [--unique] [--checked] [--list] [--threads T] [--time] [--json]"},
     R"(      Count the N*N squares of the word list: the grids whose rows and columns are all
      unmarked words (with --checked, every word the completion check accepts, marked ones
      too). A square and its transpose are two squares unless they are the same grid; with
      --unique only squares whose 2N words all differ count. Prints "squares=" and the
      number; --list first prints every square, N*N letters a line, in ascending order (the
      same order for any --threads). --time adds "ms=". A run of more than a second shows its
      progress on standard error; interrupted (Ctrl+C), it prints "squares=K+" with the
      squares so far and exits with status 130. Exit status 1 when the list has no square.
      JSON: square (one line each with --list), then squares, complete, ms.
)"},
    {"generate", Generate, {"--dict", "--size", "--seed", "--count", "--out", "--threads", "--level"},
     {"--unique", "--one-solution", "--everyday", "--clued", "--time", "--json"},
     {"generate [--dict FILE] --size N [--unique] [--one-solution] [--level LEVEL] [--everyday]\n"
      "        [--clued] [--seed S] [--count K] [--out PUZZLEFILE] [--threads T] [--time] [--json]",
      "generate [--dict FILE] --size N --daily[=YYYY-MM-DD] [--out PUZZLEFILE] [--threads T] [--time]\n"
      "        [--json]"},
     R"(      Print K generated squares (default 1), one per line; with --out also store each as a
      puzzle in PUZZLEFILE (sections GenCase, GenCase2, GenCase3, ...: the first names it
      does not hold yet, as the window names them), its word list Large when FILE is the
      Large list (Full.Dic, or large), else Medium. --seed repeats a run. A generation that gives up (no
      square after 16 tries) prints "none"; exit status 1. With --one-solution each square
      gets the hints that make it the only grid the completion check accepts: the line holds
      the square, a blank and the starting grid (N*N characters, '.' for an empty cell),
      and --out stores the puzzle with those hints.
      --level easy, medium, hard or expert makes puzzles of that difficulty, each with one
      solution, printed as with --one-solution (see rate for the levels); --out stores the
      level too. --everyday makes squares of everyday words only: every word of familiarity
      level 35 or less, but one of level 50 or less in a 5x5 (the levels from the list's
      levels file, its name with the suffix .levels, and 5x5 squares drawn from its table of
      them, suffix .everyday, as everyday prints it). A list without levels is refused.
      --clued keeps only squares whose every word has a clue from WordNet as clues gives it
      (not its fallback of the length and first letter): a square with an unclued word is
      passed over, up to 4000 tries, as with --level. Without the WordNet data it is refused
      (exit status 2).
      --daily makes the puzzle of the day (today, local date, or the date given): the same
      for everyone with the same word list, with unique words and one solution. A list with
      levels follows a schedule that repeats no square (a square and its transpose as one)
      before every everyday square of the size has had its day, with the givens of the
      Medium level; a list without them has a draw of the generator seeded with the 64-bit
      FNV-1a hash of "quadlex-daily:YYYY-MM-DD:N" (both in man quadlex-cli). The line is as
      for --one-solution; --out stores it as "Daily YYYY-MM-DD" with its level. No --seed or
      --count with it.
      JSON: square (null for none), start, then ms with --time.
)",
     {"--daily"}},
    {"rate", Rate, {"--dict", "--size", "--grid", "--letters"}, {"--time", "--json"},
     {"rate [--dict FILE] --size N --grid GRID --letters POOL [--time] [--json]"},
     R"(      Rate a puzzle (GRID and POOL as for solve) by how a player can reason it out, a word
      fitting a row or column when it matches the letters there and the pool holds the rest:
      a row or column that only one word fits is filled (a word step), and a cell where the
      row's and the column's fitting words leave one letter gets it (a cell step), word steps
      first. Prints "level=L givens=G steps=S rarest=R": L is easy (word steps alone), medium
      (fewer than N cell steps), hard (N or more), expert (one solution, but a guess is
      needed) or none (no solution or several: exit status 1); G the letters on the grid; S
      the steps taken; R the familiarity level of the solution's rarest word (10 most common
      ... 95 rarest) from the list's levels file, "-" without one. --time adds "ms=". The
      pool is refused as solve refuses it. JSON: level, givens, steps, rarest (null for "-"),
      ms.
)"},
    {"everyday", Everyday, {"--dict", "--size", "--threads"}, {"--time"},
     {"everyday [--dict FILE] --size N [--threads T] [--time]"},
     R"(      Print the table of everyday squares that generate --everyday draws 5x5 squares from:
      every N*N square of the list's unmarked words with all 2N words different and every
      word of familiarity level 35 or less (one of 50 or less in a 5x5), a square and its
      transpose once, in ascending order, each with its weight in the draw (10000 picks, each
      of the square whose most used word was used least so far, so that no word comes up
      often). The levels come from the list's levels file. Exit status 1 when there is no
      such square.
)"},
    {"define", Define, {}, {"--time", "--json"},
     {"define [--time] [--json] WORD..."},
     R"(      Print the meanings of each WORD from WordNet: the word, then each base form WordNet
      holds for it (plurals and verb forms find theirs: MICE gives mouse, RAN run) with its
      part of speech, then its glosses, numbered, most common sense first; "not in WordNet"
      when it has none (exit status 1). The database is Debian's wordnet-base, read from
      /usr/share/wordnet or the folder WNSEARCHDIR names; without it, or when it is damaged
      (a word's entry can't be read, or its files were converted to CR LF line ends), exit
      status 2. --time adds "ms=" with the time the lookups took. JSON: word, meanings (lemma,
      pos, glosses).
)"},
    {"clues", Clues, {"--dict", "--size", "--grid", "--letters", "--puzzles", "--name"}, {"--json"},
     {"clues [--dict FILE] --size N --grid GRID --letters POOL [--json]",
      "clues [--dict FILE] --puzzles PUZZLEFILE --name SECTION [--json]"},
     R"(      Print a crossword clue for each word of the puzzle's solution from WordNet, one a
      line: "across 1: ..." to "across N: ..." for the rows, then "down 1: ..." for the
      columns. The solution is GRID itself when it is full and POOL empty, a stored puzzle's
      solution, or else the first grid solve finds with the word list (none: "none", exit
      status 1). A word without a usable sense gets its length and first letter ("5 letters,
      starting with C"); the rules are in the user guide. Without WordNet's data (see
      define), exit status 2. JSON: direction, number, clue (square null for none).
)"},
#ifdef QUADLEX_EXPORT
    {"export", nullptr, {"--puzzles", "--name", "--size", "--grid", "--letters", "--out", "--dict"},
     {"--solution", "--unique", "--clues"},
     {"export --puzzles PUZZLEFILE --name SECTION --out FILE [--solution] [--clues] [--dict FILE]",
      "export --size N --grid GRID --letters POOL --out FILE [--unique] [--solution] [--clues] [--dict FILE]"},
     R"(      Write a puzzle for paper: its name, rules and starting grid (the hint letters only)
      with the pool below, as FILE.pdf, FILE.svg or FILE.png, told apart by the suffix. With
      --solution a second page shows the solution (in an SVG or PNG, below the first). A
      puzzle given by GRID and POOL is named after FILE; with no solution stored, --solution
      solves it with the word list (a stored puzzle with its own when --dict is not given).
      No solution found: the page is left out and the exit status is 1. With --clues the
      clues of the solution's words (as clues prints them) go under the grid, the solution
      found as for --solution; no solution found leaves them out (exit status 1), and without
      the WordNet data --clues is refused (exit status 2). A suffix other than .pdf, .svg or
      .png is refused (exit status 2). Runs without a display.
)"},
#endif
    {"puzzles", Puzzles, {}, {"--json"},
     {"puzzles [--json] FILE"},
     R"(      List every puzzle of a puzzle file in file order with "ok" or the reason it would not load.
      Exit status 1 when a puzzle would not load. JSON: name, ok, reason.
)"},
};

// The exit statuses name export only in a build that has it.
std::string Conventions()
{
    // The leading line break leaves a blank line after the help text before it. The number of
    // processors is asked for at each call, so the help shows the value for the machine it runs
    // on. The #ifdef sits between string literals that the compiler joins: the literal before it
    // must end without punctuation or a line break, because the next one brings its own, either
    // the comma before the export clause or the semicolon that closes status 1. A comma or plus
    // sign put at either edge of the #ifdef would break one of the two builds.
    return "\n"
           "--dict FILE is a word list: a file, \"-\" for standard input, or the name of a shipped list\n"
           "(General.Dic or medium, Full.Dic or large), found where the program finds its lists.\n"
           "Without --dict a stored puzzle (--puzzles) uses its own list, every other command the\n"
           "Medium list. A word list (FILE, IN, --mark-a FILE) of \"-\" is read from standard input.\n"
           "An option's value follows it as the next argument or after \"=\" (--size 5, --size=5).\n"
           "Each option may be given once; \"--\" ends the options (check --dict FILE -- -word).\n"
           "--time: \"ms=\" is the search alone, after the word list is read and sorted.\n"
           "--threads T: count, squares, everyday and the one-solution hints of generate search on T\n"
           "threads (default: every processor, " +
           std::to_string(UsableCores()) +
           " here); any T gives the same results.\n"
           "--json: each result as one JSON object a line instead, the keys as each command names them.\n"
           "Exit status: 0 on success; 1 when check finds a word that is not valid, define a word WordNet\n"
           "doesn't know, solve, count, squares, everyday or generate finds no square, rate finds no one\n"
           "solution, puzzles finds a puzzle that would not load"
#ifdef QUADLEX_EXPORT
           ",\nexport finds no solution for --solution"
#endif
           ";\n2 on bad arguments, a missing or unreadable file, an empty word list or a write error;\n"
           "130 when squares is interrupted.\n";
}

}  // namespace

// Returns the table itself, not a copy, in the order the help shows. The vector is filled during
// static initialization, so code that runs before main in another source file must not count on it
// being there yet.
const std::vector<Command>& Commands() { return kCommands; }

// Finds a command by its exact name: case counts and a shortened name doesn't match, so "Solve"
// and "sol" both give null. The pointer leads into the constant table, which never grows or moves
// its entries, so it stays good until the program ends and must not be deleted.
const Command* FindCommand(const std::string& name)
{
    // The first match wins, so a second entry with the same name would show up in FullHelp but
    // could never be found here. A linear search is enough for a table this short.
    for (const Command& c : kCommands)
        if (name == c.name)
            return &c;
    // Null is the answer for an empty or unknown name, and for export in a build without
    // QUADLEX_EXPORT, where the entry isn't compiled in. The caller has to test for it before
    // using the result.
    return nullptr;
}

// Builds the help for all commands: the usage lines, then the forms and text of every entry, then
// the conventions once. The string is made afresh at each call, so a command added to the table
// appears without a change here.
std::string FullHelp()
{
    // These three lines are written by hand, since --help and --version stand outside the table.
    // The columns are lined up with "Usage: ", which is seven characters wide.
    std::string help = "Usage: quadlex-cli COMMAND [OPTIONS]\n"
                       "       quadlex-cli COMMAND --help\n"
                       "       quadlex-cli --version\n"
                       "\n"
                       "Commands:\n";
    // Table order is help order, so moving an entry moves its place in the list. An entry left out
    // by the preprocessor leaves no gap.
    for (const Command& c : kCommands) {
        // All forms come first and the text follows once: solve gives two form lines and then a
        // single description. The forms carry no line break at their end, so one is added here.
        // Long forms such as that of count hold a break inside, followed by eight spaces, which
        // sets the continuation deeper than the two-space indent given here.
        for (const char* form : c.forms)
            help += std::string("  ") + form + "\n";
        // Added as it stands, since each text already ends with a line break and carries its own
        // six-space indent. A new entry must keep to both, or the next command's form would run on
        // from its last line.
        help += c.text;
    }
    return help + Conventions();
}

// Builds the help for one command from its entry alone, so it works for export too, whose handler
// is null. It needs a real entry: the result of FindCommand has to be checked for null before it
// is passed here.
std::string CommandHelp(const Command& c)
{
    std::string help;
    // The string is still empty only at the first form, which therefore gets "Usage: "; later ones
    // get "   or: ", equally wide, so the commands line up. For clues that gives "Usage:
    // quadlex-cli clues [--dict FILE] --size N ..." and below it "   or: quadlex-cli clues [--dict
    // FILE] --puzzles ...". The std::string around the choice is needed because two plain
    // character pointers can't be added.
    for (const char* form : c.forms)
        help += std::string(help.empty() ? "Usage: " : "   or: ") + "quadlex-cli " + form + "\n";
    // The added line break makes a blank line between the forms and the text. Conventions opens
    // with one of its own, so none is added before it.
    return help + "\n" + c.text + Conventions();
}

}  // namespace quadlex::cli
