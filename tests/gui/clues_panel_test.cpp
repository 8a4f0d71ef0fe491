// The clues panel beside the grid: off by default and remembered, Across and Down numbered as
// the rows and columns, the cursor's row and column highlighted as it moves, each clue named
// with its number and direction for screen readers, and what it says without a known solution
// or without WordNet; and the options dialog's box for clued squares.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "GuiHarness.h"
#include "TempDir.h"
#include "TinyWordNet.h"
#include "core/store/Settings.h"
#include "gui/dialogs/NewPuzzleOptionsDialog.h"
#include "gui/window/CluesPanel.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

std::string WriteWordNet(const TempDir& dir) { return TinyWordNet::DefaultPuzzleWords().Write(dir); }

QAction* CluesAction(GuiWindow& w) { return w.Form->findChild<QAction*>("CluesAction"); }
CluesPanel* Panel(GuiWindow& w) { return w.Find<CluesPanel>("CluesPanel"); }

QLabel* ClueLabel(GuiWindow& w, const char* direction, int number)
{
    return w.Find<QLabel>(QString("%1Clue%2").arg(direction).arg(number).toLatin1().constData());
}

// The clues shown, each as its accessible name, in the panel's order.
QStringList ShownClues(GuiWindow& w)
{
    QStringList names;
    for (const char* direction : {"Across", "Down"})
        for (int i = 1; i <= kMaxGridSize; ++i)
            if (QLabel* label = ClueLabel(w, direction, i); label->isVisible())
                names << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    return names;
}

// The clues highlighted: the current row's Across and the current column's Down.
QStringList Highlighted(GuiWindow& w)
{
    QStringList names;
    for (const char* direction : {"Across", "Down"})
        for (int i = 1; i <= kMaxGridSize; ++i)
            if (QLabel* label = ClueLabel(w, direction, i); label->isVisible() && label->backgroundRole() == QPalette::Highlight)
                names << QString("%1 %2").arg(direction).arg(i);
    return names;
}

}  // namespace

class CluesPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { qputenv("WNSEARCHDIR", QByteArray::fromStdString(WriteWordNet(m_dir))); }
    void cleanup() { qunsetenv("WNSEARCHDIR"); }

    void offByDefaultThenTheCluesFollowTheCursor()
    {
        GuiWindow w;
        w.ShowPlay();
        QVERIFY(CluesAction(w)->isCheckable());
        QVERIFY(!CluesAction(w)->isChecked());
        QVERIFY(!Panel(w)->isVisible());

        CluesAction(w)->trigger();
        QVERIFY(Panel(w)->isVisible());
        // ANY has no clue in the fixture: its length and first letter instead.
        QCOMPARE(ShownClues(w), QStringList({"Across 1: a large open vessel", "Across 2: a period of time",
                                             "Across 3: 3 letters, starting with A", "Down 1: a beverage",
                                             "Down 2: a vase with a foot", "Down 3: an indentation of a shoreline"}));
        QCOMPARE(ClueLabel(w, "Down", 2)->text(), QString("2. a vase with a foot"));

        // The cursor starts top left; arrows and typing move it, the highlight goes with it.
        w.SetCell(0, 0);
        QApplication::processEvents();
        w.Key(Qt::Key_Up);   // a key on the grid mirrors the window
        QCOMPARE(Highlighted(w), QStringList({"Across 1", "Down 1"}));
        w.Key(Qt::Key_Right);
        QCOMPARE(Highlighted(w), QStringList({"Across 1", "Down 2"}));
        w.Key(Qt::Key_Down);
        w.Key(Qt::Key_Down);
        QCOMPARE(Highlighted(w), QStringList({"Across 3", "Down 2"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(ClueLabel(w, "Across", 3))->text(QAccessible::Description),
                 QString("Current row"));
        QVERIFY(QAccessible::queryAccessibleInterface(ClueLabel(w, "Across", 1))->text(QAccessible::Description).isEmpty());

        CluesAction(w)->trigger();
        QVERIFY(!Panel(w)->isVisible());
    }

    void theChoiceIsRemembered()
    {
        GuiWindow w;
        const Places places = PortablePlaces(w.Dir().toStdString());
        QVERIFY(!ReadSettings(places).ShowClues);
        CluesAction(w)->trigger();
        QVERIFY(ReadSettings(places).ShowClues);
        // A window started again in the same place opens with the clues on.
        MainWindow again(w.Prompter, w.Prompter, w.Dir().toStdString());
        QAction* action = again.findChild<QAction*>("CluesAction");
        QVERIFY(action->isChecked());
        action->trigger();
        QVERIFY(!ReadSettings(places).ShowClues);
        QVERIFY(w.Prompter.Informs.empty());
    }

    void withoutASolutionOrWordNetThePanelSaysWhy()
    {
        GuiWindow w;
        w.ShowPlay();
        CluesAction(w)->trigger();
        QLabel* note = w.Find<QLabel>("CluesNote");
        QVERIFY(!note->isVisible());

        // A puzzle whose solution is not known gives nothing away: no clue is shown.
        w.Edit([](Game& g) { g.Puzzle().Solution.clear(); });
        w.Form->RefreshWindow();
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString("Clues are shown for puzzles whose solution is known."));
        QVERIFY(ShownClues(w).isEmpty());

        qputenv("WNSEARCHDIR", QByteArray::fromStdString(m_dir.Path("no-wordnet")));
        w.Edit([](Game& g) { g.Puzzle().Solution = "TUBERAANY"; });
        w.Form->RefreshWindow();
        QVERIFY2(note->text().contains("sudo apt install wordnet-base"), qPrintable(note->text()));
        QVERIFY(ShownClues(w).isEmpty());
    }

    // "Only squares whose every word has a clue" without WordNet: shown off and disabled, and the
    // setting is kept for a run that has WordNet.
    void theCluedBoxNeedsWordNet()
    {
        GuiWindow w;
        NewPuzzleOptionsDialog& d = w.Form->OptionsDialog();
        OptionsRequest request;
        request.Choice.CluedBox = true;
        for (const bool wordnet : {false, true}) {
            request.CluedEnabled = wordnet;
            d.Show(request);
            QCOMPARE(d.CluedBox()->isEnabled(), wordnet);
            QCOMPARE(d.CluedBox()->isChecked(), wordnet);
            QVERIFY(d.Chosen().CluedBox);
        }
        d.CluedBox()->setChecked(false);
        QVERIFY(!d.Chosen().CluedBox);
    }

private:
    TempDir m_dir;
};

QTEST_MAIN(CluesPanelTest)
#include "clues_panel_test.moc"
