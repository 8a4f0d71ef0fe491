// quadlex-cli: the core from the command line, for puzzle makers and for measuring.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "core/common/Text.h"

namespace {

using namespace quadlex::cli;

// A command: what it takes, and its part of --help (its forms, then what it does, indented
// as the help lists it).
struct Command {
    // Compared with the first argument as a whole, case included, so "Solve" does not find solve.
    const char* name;
    // Gets the parsed options and returns the exit status of the program; Run passes it on
    // unchanged.
    int (*run)(const Options&);
    // Options that need a value. They are kept apart from the flags because ParseOptions gets the
    // two lists separately: for solve, "--size" stands here and "--unique" among the flags.
    std::vector<std::string> values;
    std::vector<std::string> flags;
    // Each form stands without the program's name, because the two helps put different text before
    // it. A form too long for one line carries its own line break and indent.
    std::vector<const char*> forms;
    // Has to end with a line break: both helps append the next piece directly to it.
    const char* text;
    // Last and with a default, so that an entry without such options can leave it out.
    std::vector<std::string> optional = {};   // "--name" alone or "--name=value"
};

// Entries are filled by position, so their parts must keep the order of the fields in Command. The
// order of the entries is the order in which the full help lists them.
const Command kCommands[] = {
    {"make-dic", MakeDic, {"--mark-a"}, {},
     {"make-dic [--mark-a FILE] IN OUT"},
     R"(      Read IN (a compressed dictionary file or a plain word list, told apart by its first
      byte) and write OUT as a compressed dictionary file with CR LF line ends. With
      --mark-a, the words listed in FILE (a plain word list) get mark A: still valid words,
      but never offered to the solver or the generator.
)"},
    {"words", Words, {"--dict", "--size"}, {},
     {"words --dict FILE --size N"},
     R"(      Print every unmarked word of N letters, upper case, one per line.
)"},
    {"check", Check, {"--dict"}, {},
     {"check --dict FILE WORD..."},
     R"(      Print "WORD yes" or "WORD no" for each word. Exit status 1 when a word is not valid.
)"},
    {"solve", Solve, {"--dict", "--size", "--grid", "--letters", "--puzzles", "--name"}, {"--unique", "--time"},
     {"solve --dict FILE --size N --grid GRID --letters POOL [--unique] [--time]",
      "solve [--dict FILE] --puzzles PUZZLEFILE --name SECTION [--unique] [--time]"},
     R"(      Solve a puzzle. GRID is N*N characters row-major, '.' for an empty cell, letters for
      hints; POOL the other letters. Prints the first grid found (N*N letters) or "none"
      (exit status 1), then "tests=" and the number of row words accepted; --time adds "ms="
      with the search time. A stored puzzle is solved from its starting position with its own
      Unique rule; without --dict, with its own word list (Medium or Large, found as the
      program finds it). A pool that doesn't make N*N letters with the hints is refused (exit
      status 2).
)"},
    {"count", Count, {"--dict", "--size", "--grid", "--letters", "--limit"}, {"--unique", "--checked", "--time"},
     {"count --dict FILE --size N --grid GRID --letters POOL [--unique] [--checked] [--limit K] [--time]"},
     R"(      Count the grids that complete a puzzle (GRID and POOL as for solve): the grids solve
      can end with, every row and column an unmarked word (with --unique, all 2N words
      different), or with --checked the grids the completion check accepts (marked words
      too, a word may repeat). Prints "solutions=" and the number; --limit K stops at K
      grids, shown as "K+". --time adds "ms=". Exit status 1 when there is none; the pool is
      refused as solve refuses it.
)"},
    {"generate", Generate, {"--dict", "--size", "--seed", "--count", "--out"}, {"--unique", "--one-solution", "--time"},
     {"generate --dict FILE --size N [--unique] [--one-solution] [--seed S] [--count K] [--out PUZZLEFILE]\n"
      "        [--time]",
      "generate --dict FILE --size N --daily[=YYYY-MM-DD] [--out PUZZLEFILE] [--time]"},
     R"(      Print K generated squares (default 1), one per line; with --out also store each as a
      puzzle in PUZZLEFILE (sections GenCase, GenCase2, GenCase3, ...: the first names it
      does not hold yet, as the window names them), its word list Large when FILE is named
      Full.Dic, else Medium. --seed repeats a run. A generation that gives up (no square
      after 16 tries) prints "none"; exit status 1. With --one-solution each square gets
      the hints that make it the only grid the completion check accepts: the line holds
      the square, a blank and the starting grid (N*N characters, '.' for an empty cell),
      and --out stores the puzzle with those hints.
      --daily makes the puzzle of the day (today, local date, or the date given): the same
      for everyone with the same word list, with unique words and one solution. The seed is
      the 64-bit FNV-1a hash of "quadlex-daily:YYYY-MM-DD:N". The line is as for
      --one-solution; --out stores it as "Daily YYYY-MM-DD". No --seed or --count with it.
)",
     {"--daily"}},
    {"define", Define, {}, {"--time"},
     {"define [--time] WORD..."},
     R"(      Print the meanings of each WORD from WordNet: the word, then each base form WordNet
      holds for it (plurals and verb forms find theirs: MICE gives mouse, RAN run) with its
      part of speech, then its glosses, numbered, most common sense first; "not in WordNet"
      when it has none (exit status 1). The database is Debian's wordnet-base, read from
      /usr/share/wordnet or the folder WNSEARCHDIR names; without it, exit status 2. --time
      adds "ms=" with the time the lookups took.
)"},
#ifdef QUADLEX_EXPORT
    {"export", Export, {"--puzzles", "--name", "--size", "--grid", "--letters", "--out", "--dict"},
     {"--solution", "--unique"},
     {"export --puzzles PUZZLEFILE --name SECTION --out FILE [--solution] [--dict FILE]",
      "export --size N --grid GRID --letters POOL --out FILE [--unique] [--solution] [--dict FILE]"},
     R"(      Write a puzzle for paper: its name, rules and starting grid (the hint letters only)
      with the pool below, as FILE.pdf, FILE.svg or FILE.png, told apart by the suffix. With
      --solution a second page shows the solution (in an SVG or PNG, below the first). A
      puzzle given by GRID and POOL is named after FILE; with no solution stored, --solution
      solves it with --dict FILE (a stored puzzle with its own word list when --dict is not
      given). No solution found: the page is left out and the exit status is 1. A suffix
      other than .pdf, .svg or .png is refused (exit status 2). Runs without a display.
)"},
#endif
    {"puzzles", Puzzles, {}, {},
     {"puzzles FILE"},
     R"(      List every puzzle of a puzzle file in file order with "ok" or the reason it would not load.
      Exit status 1 when a puzzle would not load.
)"},
};

// The exit statuses name export only in a build that has it.
const char* const kConventions =
    "\n"
    "A word list (FILE, IN, --mark-a FILE) of \"-\" is read from standard input. An option's value\n"
    "follows it as the next argument or after \"=\" (--size 5, --size=5). Each option may be given\n"
    "once; \"--\" ends the options (check --dict FILE -- --word).\n"
    "Exit status: 0 on success; 1 when check finds a word that is not valid, define a word WordNet\n"
    "doesn't know, solve, count or generate finds no square, puzzles finds a puzzle that would not\n"
    "load"
#ifdef QUADLEX_EXPORT
    ", or export finds no solution for --solution"
#endif
    "; 2 on bad arguments, a missing or unreadable\nfile, or a write error.\n";

// Built from the same table Run searches, so a new entry is listed without a change here.
std::string FullHelp()
{
    std::string help = "Usage: quadlex-cli COMMAND [OPTIONS]\n"
                       "       quadlex-cli COMMAND --help\n"
                       "       quadlex-cli --version\n"
                       "\n"
                       "Commands:\n";
    for (const Command& c : kCommands) {
        for (const char* form : c.forms)
            help += std::string("  ") + form + "\n";
        help += c.text;
    }
    // The conventions open with a line break, which leaves a blank line after the last command.
    return help + kConventions;
}

std::string CommandHelp(const Command& c)
{
    std::string help;
    // The text is empty only before the first form, so that one gets "Usage: " and the others "
    // or: ". Both are seven characters wide, which keeps the forms of solve in one column.
    for (const char* form : c.forms)
        help += std::string(help.empty() ? "Usage: " : "   or: ") + "quadlex-cli " + form + "\n";
    return help + "\n" + c.text + kConventions;
}

// Returns the exit status but does not vouch for the output: part of it may still be in the
// buffer, which main has OutputWritten check afterwards.
int Run(int argc, char** argv)
{
    // The count is tested first, since argv[1] may be read only when there is an argument.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        (argc < 2 ? std::cerr : std::cout) << FullHelp();
        // Help that was asked for is output and a success; a call without a command is an error,
        // so the same text goes to standard error with status 2.
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        // QUADLEX_VERSION has to be a string literal, as it is joined to its neighbours at compile
        // time.
        std::cout << "quadlex-cli " QUADLEX_VERSION "\n";
        return 0;
    }
    const std::string name = argv[1];
    for (const Command& c : kCommands) {
        if (name != c.name)
            continue;
        Options o;
        // Skips the program's name and the command. With argc 2 the range is empty, which is
        // valid.
        if (!ParseOptions(Args(argv + 2, argv + argc), c.values, c.flags, o, c.optional))
            return 2;
        // Comes before the command runs, so "solve --help" works without a puzzle or a word list.
        if (o.help) {
            std::cout << CommandHelp(c);
            return 0;
        }
        try {
            return c.run(o);
        } catch (const std::bad_alloc&) {
            // Sends out what the command had printed, so that it comes before the message.
            std::cout.flush();
            return Fail(name + ": out of memory");
        }
    }
    // Reached only when no entry matched, since each way through a matching one returns.
    return Fail("unknown command '" + quadlex::Shorten(name) + "' (see --help)");
}

// Standard output for std::cout, buffered, that keeps the cause of the first failed write: a
// write to a full disk fails long before the end, and errno is gone by then.
class StdoutBuffer : public std::streambuf {
public:
    // The whole array is the put area, so overflow is first called when a 65537th character
    // arrives with no flush before it.
    StdoutBuffer() { setp(m_buffer, m_buffer + sizeof m_buffer); }
    // 0 as long as no write has failed, otherwise the errno of the first failure.
    int Error() const { return m_error; }

protected:
    // Empties the full buffer, then stores the character that did not fit at its start. The
    // end-of-file result after a failed write makes std::cout go bad, which is how the walk in
    // Squares notices that its output has nowhere to go.
    int_type overflow(int_type ch) override
    {
        if (!Drain())
            return traits_type::eof();
        // An end-of-file value means there is no character to store, only the buffer to empty.
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        // Returning ch itself would report a failure when ch is end-of-file; not_eof turns that
        // one value into another.
        return traits_type::not_eof(ch);
    }
    // Called by a flush of std::cout; -1 marks the stream as bad.
    int sync() override { return Drain() ? 0 : -1; }

private:
    // Writes out all that is pending. A write may take only a part: if 4096 of 65536 bytes go, the
    // next pass offers the other 61440. A write broken off by a signal is tried again, which
    // matters because the SIGINT handler of squares is set without SA_RESTART. Any other error
    // ends the loop.
    bool Drain()
    {
        const char* next = pbase();
        // After one failure nothing more is written, so no later piece can follow a gap in the
        // output.
        while (m_error == 0 && next < pptr()) {
            const ssize_t put = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
            if (put >= 0)
                next += put;
            else if (errno != EINTR)
                m_error = errno;
        }
        // Also done after an error: the unwritten text is dropped and the buffer has room again,
        // while the false result goes on reporting the failure.
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return m_error == 0;
    }

    // The stream's put pointers point into this array, so the object must stay in place while
    // std::cout uses it.
    char m_buffer[1 << 16];
    // Once set it is never cleared, so it also makes each later Drain return false.
    int m_error = 0;
};

// What was printed has to have arrived: on a full disk a cut-off word list would otherwise
// pass for a whole one.
int OutputWritten(int status, const StdoutBuffer& out)
{
    // The flush has to come first: it writes the last piece, and only then does Error cover the
    // whole output. On success the command's own status stands, such as 1 for "none".
    if (std::cout.flush() && out.Error() == 0)
        return status;
    // A failure turns the status into 2 whatever the command returned. EIO serves when the stream
    // went bad without an errno being recorded.
    return Fail(std::string("write error: ") + std::strerror(out.Error() != 0 ? out.Error() : EIO));
}

}  // namespace

namespace quadlex::cli {

// Returns 2 so that a function giving an exit status can end with "return Fail(...)". In a bool
// function that 2 would turn into true; those use Refuse.
int Fail(const std::string& message)
{
    std::cerr << "quadlex-cli: " << message << '\n';
    return 2;
}

// The false tells the caller to give up, and the caller supplies the status 2 itself, as
// WithPuzzle does. Returned as an exit status, false would be 0, a success.
bool Refuse(const std::string& message)
{
    Fail(message);
    return false;
}

// Converts to milliseconds as a floating-point number, so parts of one are kept: 1234567 ns prints
// as "ms=1.235".
void PrintMs(std::chrono::steady_clock::duration spent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "ms=%.3f", std::chrono::duration<double, std::milli>(spent).count());
    std::cout << buf << '\n';
}

}  // namespace quadlex::cli

// The buffer must be in place before Run prints anything and be checked after it, so that the
// status returned also covers the last write.
int main(int argc, char** argv)
{
    StdoutBuffer out;
    std::cout.rdbuf(&out);
    const int status = OutputWritten(Run(argc, argv), out);
    // std::cout outlives this function and is flushed once more at exit, when the local buffer no
    // longer exists.
    std::cout.rdbuf(nullptr);   // nothing may write through `out` once it is gone
    return status;
}
