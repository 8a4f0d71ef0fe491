// The main window's own costs: start-up to a shown window with the Medium word list loaded, and
// a 5 x 5 solve clicked in the window against the bare search on the same puzzle, so the share
// of a window solve spent outside the search (pumping messages, the STOP panel, redraws) shows.
// Runs on the offscreen platform when no display is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>

#include "ScriptedPrompter.h"
#include "core/search/Solver.h"
#include "gui/dialogs/NewPuzzleOptionsDialog.h"
#include "gui/dialogs/PuzzleListDialog.h"
#include "gui/window/MainWindow.h"

using namespace quadlex;

namespace {

// A 5 x 5 pool that the Large list cannot square: the search runs through all of it.
constexpr const char* kLetters = "AACDEEGGHHIKNOOOPRRSSTTUU";

class Folder {
public:
    Folder()
    {
        for (const char* list : {"General.Dic", "Full.Dic"})
            QFile::copy(QStringLiteral(QUADLEX_SOURCE_DIR "/data/") + list, m_dir.path() + "/" + list);
    }
    std::string Dir() const { return (m_dir.path() + "/").toStdString(); }

private:
    QTemporaryDir m_dir;
};

Folder& SharedFolder()
{
    static Folder folder;
    return folder;
}

// The program's start-up: the window (FormCreate loads the Medium list and shows the default
// puzzle), the two dialogs, shown on screen.
void StartUp(const std::string& dir, testing::ScriptedPrompter& prompter)
{
    MainWindow form(prompter, prompter, dir);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::abort();
}

void BM_StartUpToShownWindow(benchmark::State& state)
{
    const std::string dir = SharedFolder().Dir();
    for (auto _ : state) {
        testing::ScriptedPrompter prompter;
        StartUp(dir, prompter);
    }
    state.SetLabel("Medium list loaded");
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

PuzzleRecord LongPuzzle()
{
    PuzzleRecord c;
    c.Name = "Long";
    c.Size = 5;
    c.FillLetters = kLetters;
    c.GridLetters = std::string(25, '.');
    c.InitialGrid = c.GridLetters;
    c.Dictionary = 1;
    return c;
}

void BM_SolveClickedInWindow(benchmark::State& state)
{
    testing::ScriptedPrompter prompter;
    MainWindow form(prompter, prompter, SharedFolder().Dir());
    form.Model().SetDicChoice(1);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::abort();
    auto* search = form.findChild<QPushButton*>("SearchBtn");
    for (auto _ : state) {
        Game g = form.Model().Snapshot();
        g.State.CurrentCase = LongPuzzle();
        form.Model().Restore(std::move(g));
        form.Model().ShowCase();
        search->click();
    }
    if (prompter.Informs.empty() || prompter.Informs.back() != "No solution found")
        state.SkipWithError("the search did not run to its end");
    state.counters["tests"] = static_cast<double>(form.Model().Search().Tests());
}
BENCHMARK(BM_SolveClickedInWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What quadlex-cli solve runs: the same words and puzzle, no window and nothing to pump.
void BM_SolveSearchOnly(benchmark::State& state)
{
    testing::ScriptedPrompter prompter;
    Dictionary dic(prompter, SharedFolder().Dir());
    dic.LoadLargeDic();
    SolveInput in;
    in.N = 5;
    in.Grid = std::string(25, '.');
    in.Placed = in.Grid;
    in.Letters = kLetters;
    std::int64_t tests = 0;
    for (auto _ : state) {
        int stop = 0;
        tests = 0;
        SearchHooks hooks{{}, stop, tests};
        // The word list is built inside the solve click too, so it is part of both figures.
        benchmark::DoNotOptimize(SolveQuadlex(in, dic.WholeWordsOfLength(5), hooks));
    }
    state.counters["tests"] = static_cast<double>(tests);
}
BENCHMARK(BM_SolveSearchOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The first start-up of a process, from before the application object exists: what a user
    // waits for when launching the program.
    SharedFolder();   // copying the word lists is the benchmark's set-up, not start-up
    const auto begin = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    {
        testing::ScriptedPrompter prompter;
        StartUp(SharedFolder().Dir(), prompter);
    }
    const std::chrono::duration<double, std::milli> cold = std::chrono::steady_clock::now() - begin;
    std::printf("first start-up to a shown window (application object included): %.1f ms\n", cold.count());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
