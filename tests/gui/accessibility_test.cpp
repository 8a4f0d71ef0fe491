// The window for screen readers: the grid as a table of named cells, what it announces, and the
// names of the letters box, the score and the controls.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GuiHarness.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// Stops the whole run through qFatal when the object has no interface, so callers can use the
// result without a null check.
QAccessibleInterface* Of(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString CellText(QAccessibleInterface* table, int row, int col)
{
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, col);
    return cell ? cell->text(QAccessible::Name) : QString("<none>");
}

// The events the grid sent while a listener was there.
std::vector<std::pair<QAccessible::Event, int>> g_events;
// Keeps the type and child index of the grid's events and drops those of other widgets, so the
// first entry in g_events is the grid's own first event. The child index counts row by row: in the
// 3 x 3 grid, row 1, column 0 is child 3.
void Record(QAccessibleEvent* event)
{
    if (qobject_cast<GridWidget*>(event->object()))
        g_events.emplace_back(event->type(), event->child());
}

}  // namespace

// Tests that need a window build a fresh GuiWindow. g_events and GridAnnouncer::Listener outlive a
// test, so a test that records clears the list before it sets the listener and takes the listener
// away afterwards.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void theGridIsATableOfItsPuzzlesSize()
    {
        GuiWindow w;
        w.ShowPlay();
        QAccessibleInterface* grid = Of(w.Grid());
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->text(QAccessible::Name), QString("Puzzle grid"));
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 3);
        // The children are the cells alone, 3 x 3 = 9; a header would add to the count.
        QCOMPARE(grid->childCount(), 9);

        g_events.clear();
        GridAnnouncer::Listener = Record;
        // The table pointer fetched above is used again after the puzzle grows from 3 x 3 to 5 x
        // 5, so the interface has to follow the current puzzle instead of the size it started
        // with.
        w.Edit([&](Game& g) { g.State.CurrentCase = Unsolvable5x5(); });
        w.Model().ShowCase();
        w.Form->RefreshWindow();
        GridAnnouncer::Listener = nullptr;
        QVERIFY(!g_events.empty());
        // The model change has to come before any cell event, because the child indexes change
        // their meaning: child 3 is row 1, column 0 in three columns, but row 0, column 3 in five.
        QCOMPARE(g_events.front().first, QAccessible::TableModelChanged);
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(grid->childCount(), 25);
        QAccessibleInterface* last = table->cellAt(4, 4);
        QVERIFY(last);
        QCOMPARE(last->role(), QAccessible::Cell);
        QCOMPARE(last->tableCellInterface()->rowIndex(), 4);
        QCOMPARE(last->tableCellInterface()->columnIndex(), 4);
        // Index and position must agree in both directions: row 4, column 4 of five columns is 4 *
        // 5 + 4 = 24, the last of 25 children.
        QCOMPARE(grid->indexOfChild(last), 24);
        QCOMPARE(last->parent(), grid);
        // Row 5 and column 5 are each one past the end and must give no cell.
        QVERIFY(!table->cellAt(5, 0));
        QVERIFY(!table->cellAt(0, 5));
    }

    void cellNamesAfterTypingAndAHint()
    {
        GuiWindow w;
        w.ShowPlay();
        QAccessibleInterface* grid = Of(w.Grid());
        w.SetCell(0, 0);
        w.Type("ta");   // T right at (0,0), A wrong at (1,0); the B is placed
        QCOMPARE(CellText(grid, 0, 2), QString("B, hint, right"));   // a starting letter is a given
        QCOMPARE(CellText(grid, 0, 0), QString("T, right"));
        QCOMPARE(CellText(grid, 0, 1), QString("A, wrong"));
        QCOMPARE(CellText(grid, 1, 0), QString("empty"));

        // The first hint takes the wrong A back, the second places a letter.
        QTest::mouseClick(w.Find<QPushButton>("HintBrn"), Qt::LeftButton);
        QCOMPARE(CellText(grid, 0, 1), QString("empty"));
        QTest::mouseClick(w.Find<QPushButton>("HintBrn"), Qt::LeftButton);
        // Two clicks leave one hint cell: taking the wrong letter back doesn't count as a hint
        // cell, placing a letter does.
        QCOMPARE(w.Model().State().HintCells.size(), std::size_t(1));
        const TCell hint = w.Model().State().HintCells.front();
        // The test doesn't fix which cell the hint fills, so the expected letter is looked up in
        // the solution, stored row by row. Row 1, column 2 would be index 1 * 3 + 2 = 5, the A of
        // ERA.
        const QString letter(QLatin1Char(w.Case().Solution[std::size_t(hint.Row * 3 + hint.Col)]));
        QCOMPARE(CellText(grid, hint.Row, hint.Col), letter + ", hint, right");
    }

    // Ink passes through the table as an int and is cast back in the test.
    void cellNamesTable_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("ink");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("name");
        // The missing letter decides the name before the ink does: even with Wrong ink the cell is
        // just "empty".
        QTest::newRow("empty") << char(0) << int(Ink::Wrong) << false << "empty";
        QTest::newRow("no solution known") << 'Q' << int(Ink::Plain) << false << "Q";
        QTest::newRow("plain hint") << 'Q' << int(Ink::Plain) << true << "Q, hint";
        QTest::newRow("wrong") << 'Q' << int(Ink::Wrong) << false << "Q, wrong";
        QTest::newRow("right hint") << 'B' << int(Ink::Right) << true << "B, hint, right";
    }
    void cellNamesTable()
    {
        QFETCH(char, letter);
        QFETCH(int, ink);
        QFETCH(bool, hint);
        QFETCH(QString, name);
        CellLook look;
        look.letter = letter;
        look.ink = static_cast<Ink>(ink);
        look.hint = hint;
        QCOMPARE(CellName(look), name);
    }

    void theCurrentCellIsReportedAndItsMovesAnnounced()
    {
        GuiWindow w;
        w.ShowPlay();
        QAccessibleInterface* grid = Of(w.Grid());
        w.SetCell(0, 0);
        QAccessibleInterface* current = grid->focusChild();
        QVERIFY(current);
        QCOMPARE(current->tableCellInterface()->rowIndex(), 0);
        QCOMPARE(current->tableCellInterface()->columnIndex(), 0);
        QVERIFY(current->state().focused);

        // Cleared only now, so the events from showing the window and choosing the first cell
        // don't count.
        g_events.clear();
        GridAnnouncer::Listener = Record;
        w.Key(Qt::Key_Down);
        w.Type("e");   // E is right at (0,1), and the cursor moves on
        GridAnnouncer::Listener = nullptr;

        current = grid->focusChild();
        QVERIFY(current->state().focused);
        // Where the cursor goes after the E is read from the model, so this checks that the
        // interface agrees with it, not the rule for moving.
        QCOMPARE(current->tableCellInterface()->rowIndex(), w.Model().Grid().Row());
        QCOMPARE(current->tableCellInterface()->columnIndex(), w.Model().Grid().Col());
        QVERIFY(!grid->tableInterface()->cellAt(0, 0)->state().focused);
        // Looks for an event anywhere in the list; order and repeats don't matter.
        const auto seen = [&](QAccessible::Event type, int child) {
            return std::find(g_events.begin(), g_events.end(), std::pair{type, child}) != g_events.end();
        };
        QVERIFY(seen(QAccessible::Focus, 3));         // Down to (0,1)
        QVERIFY(seen(QAccessible::NameChanged, 3));   // the E typed there
        QVERIFY(seen(QAccessible::Focus, grid->indexOfChild(current)));
        // Child 0 lost the focus but kept its content, so a name change for it would make a reader
        // repeat a cell for no reason.
        QVERIFY(!seen(QAccessible::NameChanged, 0));  // nothing else changed
    }

    void theLettersBoxTheScoreAndTheControlsHaveNames()
    {
        GuiWindow w;
        w.ShowPlay();
        QCOMPARE(Of(w.Find<QLineEdit>("Available"))->text(QAccessible::Name), QString("Available Letters"));
        QCOMPARE(Of(w.Find<QLabel>("ScoreLbl"))->text(QAccessible::Name), QString("Score: 0"));
        w.SetCell(0, 0);
        w.Type("t");
        // The score's name has to follow the visible text after a letter, not stay at what it was
        // when the window opened.
        QCOMPARE(Of(w.Find<QLabel>("ScoreLbl"))->text(QAccessible::Name), w.Find<QLabel>("ScoreLbl")->text());
        QCOMPARE(Of(w.Find<QLabel>("SolvetimeLbl"))->text(QAccessible::Description), QString("Time taken"));
        // Every control a person can reach has a name.
        for (QWidget* widget : w.Form->findChildren<QWidget*>()) {
            // Widgets that can't take the focus are passed over, and so are those on the tab page
            // that isn't selected, since isVisibleTo is false for them. With the play page open,
            // its controls are the ones checked.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(w.Form.get()))
                continue;
            // A name of blanks alone counts as none. The failure text gives the class as well,
            // because a widget may have no object name.
            QVERIFY2(!Of(widget)->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(widget->metaObject()->className() + QString(" ") + widget->objectName()));
        }
    }
};

// Runs the private slots as tests under a QApplication. The moc include below it is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
