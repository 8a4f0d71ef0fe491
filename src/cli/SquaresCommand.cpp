// quadlex-cli squares: every square of a word list, counted or listed, on every processor.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/SolutionCount.h"
#include "core/search/Squares.h"

namespace quadlex::cli {

namespace {

using Clock = std::chrono::steady_clock;

// Exit status after an interrupt, as a shell reports a program that SIGINT ended.
constexpr int kInterrupted = 128 + SIGINT;

std::atomic<int> g_interrupted{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void OnInterrupt(int) { g_interrupted = 1; }

// While it lives, Ctrl+C asks the count to stop (the pump reads the flag) instead of ending
// the program, so that the squares so far are still told.
class InterruptStops {
public:
    InterruptStops()
    {
        struct sigaction action = {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_previous);
    }
    ~InterruptStops() { sigaction(SIGINT, &m_previous, nullptr); }
    InterruptStops(const InterruptStops&) = delete;
    InterruptStops& operator=(const InterruptStops&) = delete;

private:
    struct sigaction m_previous = {};
};

// The progress of a long run on standard error, once a second from the first second on; on a
// terminal one line redrawn, cleared at the end.
class ProgressLine {
public:
    explicit ProgressLine(const CountProgress& progress)
        : m_progress(progress), m_start(Clock::now()), m_terminal(::isatty(STDERR_FILENO) == 1)
    {
    }
    void Tick()
    {
        const auto now = Clock::now();
        if (now - m_start < std::chrono::seconds(1) || now - m_shown < std::chrono::seconds(1))
            return;
        m_shown = now;
        char line[160];
        const double seconds = std::chrono::duration<double>(now - m_start).count();
        const double share = m_progress.Parts > 0 ? 100.0 * static_cast<double>(m_progress.PartsDone) /
                                                        static_cast<double>(m_progress.Parts)
                                                  : 0.0;
        std::snprintf(line, sizeof line, "quadlex-cli: squares: %lld so far, %.0f%% searched, %.0f s",
                      static_cast<long long>(m_progress.Found), share, seconds);
        std::cerr << (m_terminal ? "\r" : "") << line << (m_terminal ? "\033[K" : "\n") << std::flush;
        m_drawn = m_terminal;
    }
    ~ProgressLine()
    {
        if (m_drawn)
            std::cerr << "\r\033[K" << std::flush;
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

private:
    const CountProgress& m_progress;
    const Clock::time_point m_start;
    Clock::time_point m_shown{};
    const bool m_terminal;
    bool m_drawn = false;
};

// The squares as they are handed over, a line each, written in large pieces.
class SquareLines {
public:
    explicit SquareLines(bool json) : m_json(json) {}
    ~SquareLines() { Flush(); }
    SquareLines(const SquareLines&) = delete;
    SquareLines& operator=(const SquareLines&) = delete;

    void Add(std::string_view square)
    {
        if (m_json) {
            m_text += JsonLine().Text("square", square).Line();
        } else {
            m_text.append(square);
            m_text += '\n';
        }
        if (m_text.size() >= 1 << 16)
            Flush();
    }
    void Flush()
    {
        std::cout.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        m_text.clear();
    }

private:
    const bool m_json;
    std::string m_text;
};

void PrintCount(const Options& o, const CountResult& count, Clock::duration spent)
{
    if (o.Flag("--json")) {
        JsonLine line;
        line.Number("squares", count.Solutions).Flag("complete", !count.Stopped);
        std::cout << (o.Flag("--time") ? line.Ms(spent) : line).Line();
        return;
    }
    std::cout << "squares=" << count.Solutions << (count.Stopped ? "+" : "") << '\n';
    if (o.Flag("--time"))
        PrintMs(spent);
}

}  // namespace

int Squares(const Options& o)
{
    int n = 0, threads = 1;
    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    if (!SizeThreadsAndWords(o, dic, n, threads))
        return 2;
    const std::vector<std::string> words =
        CountWords(dic, n, o.Flag("--checked") ? CountRule::Completion : CountRule::Solver);

    const InterruptStops interrupts;
    g_interrupted = 0;
    CountProgress progress;
    int stop = 0;
    std::int64_t rows = 0;
    {
        ProgressLine line(progress);
        SquareLines lines(o.Flag("--json"));
        // Output that can no longer be written ends the walk: the rest would go nowhere.
        SearchHooks hooks{[&] {
                              if (g_interrupted != 0 || !std::cout)
                                  stop = 1;
                              line.Tick();
                          },
                          stop, rows};
        const GridFoundFn found = [&lines](std::string_view square) { lines.Add(square); };
        const auto start = Clock::now();
        const CountResult count = CountSquares(n, words, o.Flag("--unique"), hooks, threads,
                                               o.Flag("--list") ? found : GridFoundFn{}, &progress);
        const auto spent = Clock::now() - start;
        lines.Flush();
        if (!count.Stopped || g_interrupted != 0) {
            PrintCount(o, count, spent);
            return count.Stopped ? kInterrupted : count.Solutions > 0 ? 0 : 1;
        }
    }
    return 2;   // stopped by a write error, which the exit check reports
}

}  // namespace quadlex::cli
