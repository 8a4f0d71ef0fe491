// The play page's labels as the window words them from the game: every label for the states
// that change its wording, in English as the rules give it.
#include <QTest>
#include <functional>
#include <map>

#include "gui/window/PageTexts.h"

// Checks the wording of the labels on plain Game values, without building a window. Each data row
// starts from the default puzzle, applies one change and names a label with the text it must show;
// the test then has PageTexts::Of word the whole game and picks out that label. The play time is
// tested apart, since it also depends on a clock reading. Game travels through the test table as a
// QVariant, which is why it is declared as a metatype here, ahead of its first use as a column.
Q_DECLARE_METATYPE(quadlex::Game)

using namespace quadlex;

namespace {

Game Started()
{
    Game g;
    g.State.CurrentCase = DefaultCase();
    g.State.Score = 0;
    return g;
}

}  // namespace

class PageTextsTest : public QObject {
    Q_OBJECT

private slots:
    void theLabelsFollowTheGame_data()
    {
        // Must be one of the keys of the map in the test function; with another name, labels.at()
        // throws.
        QTest::addColumn<QString>("what");   // the label
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, const char* what, const std::function<void(Game&)>& change,
                            const char* text) {
            // Every row gets a fresh game, so a change made for one row cannot reach the next.
            Game g = Started();
            change(g);
            QTest::newRow(name) << QString(what) << g << QString::fromUtf8(text);
        };
        row("name", "current", [](Game&) {}, "Current Puzzle: Default");
        // A name put in with one QString::arg call and followed by another would have its own %1
        // replaced. The name must come through untouched.
        row("a name that holds a marker", "current", [](Game& g) { g.Puzzle().Name = "50%1 off"; },
            "Current Puzzle: 50%1 off");
        row("solution known", "solved", [](Game&) {}, "Solution is Known");
        row("solution unknown", "solved", [](Game& g) { g.Puzzle().Solution.clear(); }, "Solution is Unknown");
        row("not the generator's", "oneSolution", [](Game&) {}, "");
        row("the generator's one-solution puzzle", "oneSolution",
            [](Game& g) { g.OneSolution = OneSolutionPuzzle::Of(g.Puzzle()); }, "One solution");
        row("one solution no longer: another word list", "oneSolution",
            [](Game& g) {
                // The order matters: the puzzle is recorded first and its dictionary changed
                // afterwards, so the record no longer fits and the label goes empty.
                g.OneSolution = OneSolutionPuzzle::Of(g.Puzzle());
                g.Puzzle().Dictionary = 1;
            },
            "");
        row("Medium", "dictionary", [](Game&) {}, "Medium dictionary used");
        row("Large", "dictionary", [](Game& g) { g.Puzzle().Dictionary = 1; }, "Large dictionary used");
        row("a number no list has", "dictionary", [](Game& g) { g.Puzzle().Dictionary = 7; },
            "Dictionary 7 dictionary used");
        row("unique", "unique", [](Game&) {}, "All words must be unique");
        row("repeats allowed", "unique", [](Game& g) { g.Puzzle().Unique = false; }, "Duplicate words are allowed");
        row("size", "gridSize", [](Game& g) { g.Puzzle().Size = 5; }, "Grid size is 5 x 5");
        row("score", "score", [](Game& g) { g.State.Score = -4; }, "Score: -4");
        row("no search yet: time", "solveTime", [](Game&) {}, "0:00:00");
        row("no search yet: tests", "loops", [](Game&) {}, "0");
        row("a generation begun", "solveTime", [](Game& g) { g.Progress.GenerationBegun = true; },
            "0:0.000 (Min:Sec)");
        // 125.44 seconds are 2 minutes and 5.44 seconds, shown with one decimal after the comma.
        // The 4321 tests of the next row get the point as group separator.
        row("a reading: time", "solveTime", [](Game& g) { g.Progress = {false, true, 125.44, 4321}; },
            "2 min: 5,4 secs");
        row("a reading: tests", "loops", [](Game& g) { g.Progress = {false, true, 125.44, 4321}; }, "Tests= 4.321");
        row("a generation after a search: the count stays", "loops",
            [](Game& g) { g.Progress = {true, true, 3.0, 12}; }, "Tests= 12");
    }
    void theLabelsFollowTheGame()
    {
        QFETCH(QString, what);
        QFETCH(Game, game);
        QFETCH(QString, text);
        // Separators of another locale, so that each shows where it goes.
        const PageTexts t = PageTexts::Of(game, ',', '.');
        const std::map<QString, QString> labels = {
            {"current", t.current},   {"solved", t.solved}, {"oneSolution", t.oneSolution},
            {"dictionary", t.dictionary}, {"unique", t.unique}, {"gridSize", t.gridSize},
            {"score", t.score},       {"solveTime", t.solveTime}, {"loops", t.loops}};
        QCOMPARE(labels.at(what), text);
    }

    void thePlayTimeIsTheClocksReading()
    {
        Game g = Started();
        g.Run.Clock.Reset(1000);
        // The clock starts at 1000 ms and is read 83,500 ms later. That is 1 minute 23.5 seconds,
        // and the half second is dropped, not rounded up.
        QCOMPARE(PageTexts::PlayTime(g, 1000 + 83'500), QString("Time 1:23"));
    }
};

QTEST_MAIN(PageTextsTest)
#include "pagetexts_test.moc"
