// Playing on the real grid widget with real key and mouse events: the key table, scoring as
// typed, wrap-around, the letters box, hints, and how the cells are painted.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "GuiHarness.h"
#include "gui/platform/Theme.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// Pixels of exactly `colour` inside `rect` of `image`.
int CountPixels(const QImage& image, const QRect& rect, const QColor& colour)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

// Horizontal middle of the dark (ink) pixels inside `rect`.
double InkMiddle(const QImage& image, const QRect& rect)
{
    int left = rect.right(), right = rect.left();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return (left + right) / 2.0;
}

const Theme kLight = Theme::Light();
const QColor kGreen = kLight.inkRight, kRed = kLight.inkWrong, kBlack = kLight.inkPlain;

}  // namespace

class GridPlayTest : public QObject {
    Q_OBJECT

private slots:
    void wholePlayOfTheDefaultPuzzle()
    {
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(0, 0);
        w.Type("tu");
        w.Key(Qt::Key_Right);   // over the pre-placed B
        w.Type("eraany");

        QCOMPARE(w.Case().GridLetters, std::string("TUBERAANY"));
        QCOMPARE(w.Find<QLabel>("ScoreLbl")->text(), QString("Score: 16"));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString());
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{"You solved it! \r   Congratulations!\rYou have the new high score of 16"});
        QCOMPARE(w.Case().HighScore, 16);
        QVERIFY(w.Model().State().Modified);
        QCOMPARE(w.Prompter.Beeps, 0);

        // One box per solve: a further key release tells nothing.
        w.Key(Qt::Key_Right);
        QCOMPARE(w.Prompter.Informs.size(), std::size_t(1));

        // Restart, then Ctrl+Z on the grid: the solved grid is back, and no key on it (the
        // Escape that would close the Words window among them) brings the box back.
        QTest::mouseClick(w.Find<QPushButton>("ResetBtn"), Qt::LeftButton);
        w.Grid()->setFocus();
        w.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Case().GridLetters, std::string("TUBERAANY"));
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Shift, Qt::Key_Escape, Qt::Key_Return})
            w.Key(key);
        QCOMPARE(w.Prompter.Informs.size(), std::size_t(1));
        QCOMPARE(w.Case().GridLetters, std::string("TUBERAANY"));   // nothing restarted it
    }

    void typingOverALetter_data()
    {
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("col");
        QTest::addColumn<char>("first");
        QTest::addColumn<char>("second");
        QTest::addColumn<int>("delta");    // score change of the second stroke
        QTest::addColumn<QString>("pool");  // after the second stroke
        // Row 2, column 0 wants A; row 2, column 1 wants N.
        // The cell's own letter again is no move at all.
        QTest::newRow("no solution, same letter again") << false << 0 << 'A' << 'A' << 0 << "AENRTUY";
        // The cell earned its +2 with T: A over it only gives T's point back.
        QTest::newRow("no solution, another letter") << false << 0 << 'T' << 'A' << -1 << "AENRTUY";
        QTest::newRow("right letter again") << true << 0 << 'A' << 'A' << 0 << "AENRTUY";
        QTest::newRow("wrong letter again") << true << 1 << 'A' << 'A' << 0 << "AENRTUY";
        QTest::newRow("wrong over right") << true << 0 << 'A' << 'T' << 0 << "AAENRUY";
        QTest::newRow("right over wrong") << true << 1 << 'T' << 'N' << 1 << "AAERTUY";
    }
    void typingOverALetter()
    {
        QFETCH(bool, solved);
        QFETCH(int, col);
        QFETCH(char, first);
        QFETCH(char, second);
        QFETCH(int, delta);
        QFETCH(QString, pool);
        GuiWindow w;
        if (!solved) {
            w.Edit([&](Game& g) { g.State.CurrentCase.Solution.clear(); });
            w.Model().ShowCase();
        }
        w.ShowPlay();
        w.SetCell(col, 2);
        QTest::keyClick(w.Grid(), first);
        const int before = w.Model().State().Score;
        w.SetCell(col, 2);
        QTest::keyClick(w.Grid(), second);

        QCOMPARE(w.Model().State().Score - before, delta);
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), pool);
        QCOMPARE(w.Model().Grid().Cell(col, 2), second);
        QCOMPARE(w.Model().Grid().Col(), col + 1);   // the cursor moved on
        QCOMPARE(w.Prompter.Beeps, 0);
    }

    void holdingAKeyDownScoresOnce_data()
    {
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("delta");
        // Row 2: column 0 wants A, column 1 wants N; the pool holds two As.
        QTest::newRow("no solution") << false << 0 << 2;
        QTest::newRow("right letter") << true << 0 << 2;
        QTest::newRow("wrong letter") << true << 1 << 0;
    }
    void holdingAKeyDownScoresOnce()
    {
        QFETCH(bool, solved);
        QFETCH(int, col);
        QFETCH(int, delta);
        GuiWindow w;
        if (!solved) {
            w.Edit([&](Game& g) { g.State.CurrentCase.Solution.clear(); });
            w.Model().ShowCase();
        }
        w.ShowPlay();
        for (int held = 1; held <= 2; ++held) {   // the second time over the letter it placed
            w.SetCell(col, 2);
            const int before = w.Model().State().Score;
            QTest::keyPress(w.Grid(), Qt::Key_A);
            // The desktop repeats a held key as auto-repeated release and press pairs.
            for (int i = 0; i < 10; ++i) {
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
                QApplication::sendEvent(w.Grid(), &release);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true);
                QApplication::sendEvent(w.Grid(), &press);
            }
            QTest::keyRelease(w.Grid(), Qt::Key_A);
            QCOMPARE(w.Model().State().Score - before, held == 1 ? delta : 0);
            QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AENRTUY"));
            QCOMPARE(w.Model().Grid().Cell(col, 2), 'A');
            QCOMPARE(w.Model().Grid().Col(), col + 1);   // moved on once, at the release
        }
        QCOMPARE(w.Prompter.Beeps, 0);
    }

    void theCompletionBoxClosesFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void theCompletionBoxClosesFromTheKeyboard()
    {
        QFETCH(int, key);
        GuiWindow w;
        w.ShowPlay();
        w.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.Form.get()));
        w.Grid()->setFocus();
        w.SetCell(0, 0);
        w.Type("tu");
        w.Key(Qt::Key_Right);
        w.Type("eraan");

        // A real message box, closed by the press of the key; the release comes after it.
        bool closedByKey = false;
        w.Prompter.OnShow = [&](const std::string& text) {
            QMessageBox box(QMessageBox::NoIcon, "Quadlex", QString::fromStdString(text), QMessageBox::Ok,
                            w.Form.get());
            QTimer::singleShot(0, &box, [&] {
                if (!QTest::qWaitForWindowActive(&box))
                    return;
                QTest::keyPress(box.focusWidget() ? box.focusWidget() : &box, Qt::Key(key));
            });
            QTimer::singleShot(5000, &box, [&] { box.done(-1); });   // the key did not close it
            closedByKey = box.exec() != -1;
        };
        QTest::keyClick(w.Grid(), 'y');
        QVERIFY(closedByKey);
        QCOMPARE(w.Prompter.Informs.size(), std::size_t(1));
        QCOMPARE(w.Prompter.Informs.front().rfind("You solved it!", 0), std::size_t(0));

        // The desktop gives the window back the keyboard, and the grid has it again.
        w.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.Form.get()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Grid()));
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(w.Prompter.Informs.size(), std::size_t(1));   // closed for good

        // A whole stroke on the grid does not tell of the same solve again.
        w.Prompter.OnShow = nullptr;
        w.Key(Qt::Key_Right);
        QCOMPARE(w.Prompter.Informs.size(), std::size_t(1));
    }

    void aHintThatFinishesTheGridSaysSoAtOnce()
    {
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(0, 0);
        w.Type("tu");
        w.Key(Qt::Key_Right);
        w.Type("eraan");
        QVERIFY(w.Prompter.Informs.empty());
        QTest::mouseClick(w.Find<QPushButton>("HintBrn"), Qt::LeftButton);
        QCOMPARE(w.Case().GridLetters, std::string("TUBERAANY"));
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{"You solved it! \r   Congratulations!\rYou have the new high score of 13"});
    }

    void aFullPoolFitsTheLettersBox_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<bool>("designSize");   // shown at the box's own 20 px
        QTest::newRow("eight letters") << "AAENRTUY" << true;
        QTest::newRow("25 letters of a 5 x 5 puzzle") << "ACEEEEEEHINNNORRRSSTTTVV" "E" << true;
        QTest::newRow("25 wide letters") << "AAGHHMMMMNNNOOOOQUUWWWWDD" << false;
        QTest::newRow("25 of the widest") << QString(25, 'W') << false;
    }
    void aFullPoolFitsTheLettersBox()
    {
        QFETCH(QString, pool);
        QFETCH(bool, designSize);
        GuiWindow w;
        w.Edit([&](Game& g) { g.State.CurrentCase = Unsolvable5x5(); });   // a box of 25
        w.Model().ShowCase();
        w.ShowPlay();
        w.Form->RefreshWindow();
        auto* box = w.Find<QLineEdit>("Available");
        box->setText(pool);
        QApplication::processEvents();
        QCOMPARE(box->font().pixelSize() == 20, designSize);
        // Every letter is drawn: the ink spans the whole text, none of it scrolled away.
        const QImage img = box->grab().toImage();
        int left = img.width(), right = -1;
        for (int y = 3; y < img.height() - 3; ++y)   // inside the frame
            for (int x = 3; x < img.width() - 3; ++x)
                if (img.pixelColor(x, y).lightness() < 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const int textWidth = QFontMetrics(box->font()).horizontalAdvance(pool);
        QVERIFY2(right - left + 1 >= textWidth - 4,
                 qPrintable(QString("ink %1 px of a %2 px text").arg(right - left + 1).arg(textWidth)));
    }

    void removingAndRefusedLetters()
    {
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(0, 1);
        w.Type("e");                        // +2, cursor to (1,1)
        w.SetCell(0, 1);
        w.Key(Qt::Key_Delete);              // back to the pool; the cursor stays
        QCOMPARE(w.Model().Grid().Col(), 0);
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AAENRTUY"));
        QCOMPARE(w.Model().State().Score, 2);  // a right letter of a solved puzzle costs nothing
        w.Type("a");                         // wrong here: 0, cursor to (1,1)
        w.SetCell(0, 1);
        w.Key(Qt::Key_Space);                // wrong letter off: -1, the cursor advances
        QCOMPARE(w.Model().State().Score, 1);
        QCOMPARE(w.Model().Grid().Col(), 1);
        QCOMPARE(w.Case().GridLetters, std::string("..B......"));

        w.Type("q");   // not in the pool: beep, nothing placed, the cursor still moves
        QCOMPARE(w.Prompter.Beeps, 1);
        QCOMPARE(w.Model().Grid().Cell(1, 1), kEmptyCell);
        QCOMPARE(w.Model().Grid().Col(), 2);
        w.Key(Qt::Key_Return);      // the carriage return is no pool letter either
        w.Key(Qt::Key_Backspace);
        QCOMPARE(w.Prompter.Beeps, 3);
        QCOMPARE(w.Model().State().Score, 1);
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AAENRTUY"));
    }

    void cursorMovement_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("toCol");
        QTest::addColumn<int>("toRow");
        QTest::newRow("right at the end of a row") << 2 << 0 << int(Qt::Key_Right) << 0 << 1;
        QTest::newRow("enter at the end of a row") << 2 << 1 << int(Qt::Key_Return) << 0 << 2;
        QTest::newRow("right at the last cell") << 2 << 2 << int(Qt::Key_Right) << 0 << 0;
        QTest::newRow("space at the last cell") << 2 << 2 << int(Qt::Key_Space) << 0 << 0;
        QTest::newRow("letter at the last cell") << 2 << 2 << int(Qt::Key_Y) << 0 << 0;
        QTest::newRow("left at the first cell") << 0 << 0 << int(Qt::Key_Left) << 2 << 2;
        QTest::newRow("backspace at a row start") << 0 << 1 << int(Qt::Key_Backspace) << 2 << 0;
        QTest::newRow("up in the top row") << 1 << 0 << int(Qt::Key_Up) << 1 << 0;
        QTest::newRow("down in the bottom row") << 1 << 2 << int(Qt::Key_Down) << 1 << 2;
        QTest::newRow("down") << 1 << 0 << int(Qt::Key_Down) << 1 << 1;
        QTest::newRow("delete stays") << 1 << 1 << int(Qt::Key_Delete) << 1 << 1;
    }
    void cursorMovement()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(int, toCol);
        QFETCH(int, toRow);
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(col, row);
        w.Key(Qt::Key(key));
        QCOMPARE(w.Model().Grid().Col(), toCol);
        QCOMPARE(w.Model().Grid().Row(), toRow);
    }

    void shiftExtendsTheSelectionAndTabLeaves()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.Form.get()));
        w.Grid()->setFocus();
        w.SetCell(1, 0);
        w.Key(Qt::Key_Down, Qt::ShiftModifier);
        w.Key(Qt::Key_Down, Qt::ShiftModifier);
        const Board::Range sel = w.Model().Grid().Selection();
        QCOMPARE(sel.Top, 0);
        QCOMPARE(sel.Bottom, 2);
        QCOMPARE(w.Model().Grid().Row(), 2);

        const PuzzleRecord before = w.Case();
        w.Key(Qt::Key_Tab);
        QVERIFY(w.Grid()->hasFocus() == false);
        QCOMPARE(w.Case(), before);
        QCOMPARE(w.Model().Grid().Row(), 2);
    }

    void mouseSelectsCells()
    {
        GuiWindow w;
        w.ShowPlay();
        GridWidget* g = w.Grid();
        QTest::mouseClick(g, Qt::LeftButton, {}, g->CellRect(1, 2).center());
        QCOMPARE(w.Model().Grid().Col(), 1);
        QCOMPARE(w.Model().Grid().Row(), 2);
        QVERIFY(g->hasFocus());

        // A drag from (0,0) to (2,1) selects that range, with the current cell at its end.
        QTest::mousePress(g, Qt::LeftButton, {}, g->CellRect(0, 0).center());
        QMouseEvent move(QEvent::MouseMove, QPointF(g->CellRect(2, 1).center()),
                         g->mapToGlobal(QPointF(g->CellRect(2, 1).center())), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(g, &move);
        QTest::mouseRelease(g, Qt::LeftButton, {}, g->CellRect(2, 1).center());
        const Board::Range sel = w.Model().Grid().Selection();
        QCOMPARE((std::vector<int>{sel.Left, sel.Top, sel.Right, sel.Bottom}), (std::vector<int>{0, 0, 2, 1}));
        QCOMPARE(w.Model().Grid().Col(), 2);
        QCOMPARE(w.Model().Grid().Row(), 1);

        // A click outside the cells (the default grid has room for 5 x 5) changes nothing.
        QTest::mouseClick(g, Qt::LeftButton, {}, g->CellRect(4, 4).center());
        QCOMPARE(w.Model().Grid().Col(), 2);
    }

    void manualEntryWaitsForTheWholeLetterSet()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Prompter.OptionsAnswers.push_back([] { return true; });   // 3x3, Medium
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item2"), Qt::LeftButton);
        QCOMPARE(w.Model().State().PuzzleMode, pmManualEntry);
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isVisible());

        w.Grid()->setFocus();
        w.Key(Qt::Key_Right);
        w.Key(Qt::Key_Shift);
        QCOMPARE(w.Prompter.Informs,
                 (std::vector<std::string>{
                     "Available letters box contains 0 letters\r9 letters must be specified before changing grid",
                     "Available letters box contains 0 letters\r9 letters must be specified before changing grid"}));
        QCOMPARE(w.Model().Grid().Col(), 0);   // swallowed: the cursor did not move

        QLineEdit* box = w.Find<QLineEdit>("Available");
        box->setFocus();
        QTest::keyClicks(box, "tuberaan");
        QCOMPARE(box->text(), QString("AABENRTU"));   // upper case, sorted on each release
        QCOMPARE(w.Case().FillLetters, std::string());   // not the whole set yet
        w.Grid()->setFocus();
        // The release of a stroke that brought up a message box goes to the box, not the grid.
        QTest::keyPress(w.Grid(), 't');
        QCOMPARE(w.Prompter.Informs.back(),
                 std::string("Available letters box contains 8 letters\r9 letters must be specified before changing grid"));

        box->setFocus();
        QTest::keyClicks(box, "y");
        QCOMPARE(w.Case().FillLetters, std::string("AABENRTUY"));
        w.Grid()->setFocus();
        w.SetCell(2, 0);
        QTest::keyClick(w.Grid(), 'b');
        QCOMPARE(w.Prompter.Informs.size(), std::size_t(3));
        QCOMPARE(w.Model().State().PuzzleMode, pmPlay);
        QCOMPARE(w.Case().GridLetters, std::string("..B......"));
        QCOMPARE(box->text(), QString("AAENRTUY"));
    }

    void keyInTheLettersBoxDuringPlay()
    {
        GuiWindow w;
        w.ShowPlay();
        QLineEdit* box = w.Find<QLineEdit>("Available");
        box->setFocus();
        box->end(false);
        w.Prompter.Answers.push_back(Answer::No);
        QTest::keyPress(box, 'q');
        QCOMPARE(w.Prompter.Questions,
                 std::vector<std::string>{
                     "Do you want to switch to modify mode? (Any existing solution will be removed.)"});
        // No: nothing switched, and the declined key never reaches the box.
        QCOMPARE(w.Model().State().PuzzleMode, pmReady);
        QCOMPARE(w.Case().Solution, std::string("TUBERAANY"));
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isHidden());
        QCOMPARE(box->text(), QString("AAENRTUY"));
        // Its release does not make the nine characters the pool (a B is on the grid): the box
        // shows the pool again.
        QTest::keyRelease(box, 'q');
        QCOMPARE(w.Case().FillLetters, std::string("AAENRTUY"));
        QCOMPARE(box->text(), QString("AAENRTUY"));
    }

    void hintsTakeBackThenPlace()
    {
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(0, 0);
        w.Type("a");   // wrong: T belongs here
        QPushButton* hint = w.Find<QPushButton>("HintBrn");

        QTest::mouseClick(hint, Qt::LeftButton);
        QCOMPARE(w.Case().GridLetters, std::string("..B......"));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AAENRTUY"));
        QCOMPARE(w.Find<QLabel>("ScoreLbl")->text(), QString("Score: -1"));

        QTest::mouseClick(hint, Qt::LeftButton);
        const std::string& grid = w.Case().GridLetters;
        QCOMPARE(CountLetters(grid), 2);
        for (std::size_t i = 0; i < grid.size(); ++i)
            if (grid[i] != '.')
                QCOMPARE(grid[i], w.Case().Solution[i]);
        QCOMPARE(w.Find<QLineEdit>("Available")->text().size(), 7);
        QCOMPARE(w.Find<QLabel>("ScoreLbl")->text(), QString("Score: -2"));
        QCOMPARE(w.Model().State().HintCells.size(), std::size_t(1));
        QVERIFY(w.Prompter.Informs.empty());
    }

    void lettersAreColouredAgainstTheSolution()
    {
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(0, 0);
        w.Type("ta");   // T right at (0,0), A wrong at (1,0); the pre-placed B is a given
        GridWidget* g = w.Grid();
        g->clearFocus();   // the cursor sits on the given: no current-cell shading over its paper
        QApplication::processEvents();
        QImage img = g->grab().toImage();
        for (const auto& [col, colour, other] : {std::tuple{0, kGreen, kRed}, std::tuple{1, kRed, kGreen},
                                                 std::tuple{2, kLight.inkGiven, kGreen}}) {
            const QRect cell = g->CellRect(col, 0);
            QVERIFY2(CountPixels(img, cell, colour) > 20, qPrintable(QString("cell %1").arg(col)));
            QCOMPARE(CountPixels(img, cell, other), 0);
        }
        QVERIFY(CountPixels(img, g->CellRect(2, 0), kLight.gridGivenPaper) > 1000);
        QCOMPARE(CountPixels(img, g->CellRect(0, 0), kLight.gridGivenPaper), 0);

        // Without a known solution every letter is black.
        w.Edit([&](Game& game) { game.State.CurrentCase.Solution.clear(); });
        g->repaint();
        img = g->grab().toImage();
        for (int col = 0; col < 3; ++col) {
            const QRect cell = g->CellRect(col, 0);
            QVERIFY(CountPixels(img, cell, kBlack) > 20);
            QCOMPARE(CountPixels(img, cell, kGreen) + CountPixels(img, cell, kRed), 0);
        }
    }

    void focusedCellIsSkyBlueOnlyWithFocus()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.Form.get()));
        GridWidget* g = w.Grid();
        g->setFocus();
        w.SetCell(1, 1);
        g->repaint();
        const QPoint inside = g->CellRect(1, 1).topLeft() + QPoint(3, 3);
        QCOMPARE(g->grab().toImage().pixelColor(inside), GridWidget::focusColor());
        QCOMPARE(g->grab().toImage().pixelColor(g->CellRect(0, 1).topLeft() + QPoint(3, 3)),
                 g->palette().color(QPalette::Base));

        w.Find<QPushButton>("HintBrn")->setFocus();
        QApplication::processEvents();
        QCOMPARE(g->grab().toImage().pixelColor(inside), g->palette().color(QPalette::Base));
    }

    void lettersAreCentredOnTheColumnWidth_data()
    {
        QTest::addColumn<char>("letter");
        QTest::newRow("narrow I") << 'I';
        QTest::newRow("wide W") << 'W';
        QTest::newRow("M") << 'M';
    }
    void lettersAreCentredOnTheColumnWidth()
    {
        QFETCH(char, letter);
        GuiWindow w;
        w.Edit([&](Game& g) { g.State.CurrentCase.Solution.clear(); });
        w.ShowPlay();
        w.Edit([&](Game& g) { g.Grid.SetCell(1, 1, letter); });
        GridWidget* g = w.Grid();
        const QRect cell = g->CellRect(1, 1);
        const double middle = InkMiddle(g->grab().toImage(), cell);
        QVERIFY2(std::abs(middle - (cell.left() + GridWidget::kCellSize / 2.0)) <= 3.0,
                 qPrintable(QString("ink middle %1, cell from %2").arg(middle).arg(cell.left())));
    }

    void newBlankPuzzleFitsTheGridToItsCells_data()
    {
        QTest::addColumn<int>("sizeChoice");
        QTest::newRow("3x3") << 0;
        QTest::newRow("4x4") << 1;
        QTest::newRow("5x5") << 2;
    }
    void newBlankPuzzleFitsTheGridToItsCells()
    {
        QFETCH(int, sizeChoice);
        GuiWindow w;
        w.ShowPlay();
        w.Edit([&](Game& g) { g.Options.Sizegrp = sizeChoice; });
        w.Model().NewBlankPuzzle();
        const int n = sizeChoice + 3;
        GridWidget* g = w.Grid();
        const QRect inner = g->rect().adjusted(GridWidget::kBorder, GridWidget::kBorder, -GridWidget::kBorder,
                                               -GridWidget::kBorder);
        const QRect last = g->CellRect(n - 1, n - 1);
        QVERIFY(inner.contains(last));
        // Just large enough: the last cell and its grid line, then the border.
        QCOMPARE(g->width(), last.right() + 1 + GridWidget::kLineWidth + GridWidget::kBorder);
        QCOMPARE(g->height(), last.bottom() + 1 + GridWidget::kLineWidth + GridWidget::kBorder);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                QCOMPARE(w.Model().Grid().Cell(c, r), kEmptyCell);
    }

    void aLargerPuzzleAfterAFittedGridStillShowsEveryCell()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Model().NewBlankPuzzle();   // fitted to 3 x 3
        PuzzleRecord big;
        big.Name = "Big";
        big.Size = 5;
        big.GridLetters = std::string(25, '.');
        big.InitialGrid = big.GridLetters;
        big.FillLetters = "SCONEHAVENINERTNERVEESTER";
        w.Edit([&](Game& g) { g.State.CurrentCase = big; });
        w.Model().ShowCase();
        w.Form->RefreshWindow();   // the window mirrors the model after every handler
        QVERIFY(w.Grid()->rect().contains(w.Grid()->CellRect(4, 4)));
    }
};

QTEST_MAIN(GridPlayTest)
#include "gridplay_test.moc"
