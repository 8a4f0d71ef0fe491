// The window's workflows end to end with real clicks and key strokes: loading from the list of
// saved puzzles, generating (with the keep-looking question and STOP), typing a puzzle in,
// modifying the current one, saving under a name (checked byte for byte in the file), Cancel in
// "Save current case first?" and the close question.
#include <QClipboard>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>

#include "GuiHarness.h"
#include "gui/platform/QtPrompter.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

QRadioButton* Item(QGroupBox* group, int index)
{
    return group->findChildren<QRadioButton*>().at(index);
}

const char* const kSaveQuestion = "Save current case first?";
const char* const kSetCurrentQuestion =
    "Current grid contents will become permanent hint when puzzle is saved.  Continue?";

// The default puzzle as its own section, as a fresh file holds it.
const char* const kDefaultSection =
    "[Default]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANY\n"
    "Dictionary=0\nUnique=1\nHighscore=0\n";

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The grid's cells row by row, '.' for an empty one.
std::string Cells(MainModel& m)
{
    std::string s;
    for (int r = 0; r < m.Grid().RowCount(); ++r)
        for (int c = 0; c < m.Grid().ColCount(); ++c) {
            const char t = m.Grid().Cell(c, r);
            s += t == kEmptyCell ? '.' : t;
        }
    return s;
}

bool IsWord(Dictionary& dic, const std::string& upper)
{
    std::string lower = upper;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return dic.IsValidWord(lower);
}

// Everything the window shows of the current puzzle and its mode, as one comparable text.
QString Shown(GuiWindow& w)
{
    QStringList parts;
    for (const char* name : {"CurrentLbl", "SolvedLbl", "DIcSizeLbl", "UniqueLbl", "GridSizeLbl", "ScoreLbl"})
        parts << w.Find<QLabel>(name)->text();
    parts << "box " + w.Find<QLineEdit>("Available")->text();
    parts << "cells " + QString::fromStdString(Cells(w.Model()));
    for (const char* memo : {"PlayMemo", "GenMemo", "ChangeMemo", "NewMemo"})
        if (w.Find<QTextEdit>(memo)->isVisible())
            parts << QString("front ") + memo;
    parts << QString("set current %1").arg(w.Find<QPushButton>("SetCurrentBtn")->isVisible());
    const PuzzleRecord& c = w.Case();
    parts << QString::fromStdString(c.Name + "|" + c.FillLetters + "|" + c.GridLetters + "|" + c.Solution + "|" +
                                    c.InitialGrid);
    parts << QString("dic %1 unique %2 high %3 mode %4")
                 .arg(c.Dictionary)
                 .arg(c.Unique)
                 .arg(c.HighScore)
                 .arg(int(w.Model().State().PuzzleMode));
    return parts.join("\n");
}

void Click(GuiWindow& w, const char* name)
{
    QTest::mouseClick(w.Find<QAbstractButton>(name), Qt::LeftButton);
}

// The default puzzle played to its end from the keyboard: a new high score, so unsaved changes.
void SolveDefaultByHand(GuiWindow& w)
{
    w.Grid()->setFocus();
    w.SetCell(0, 0);
    w.Type("tu");
    w.Key(Qt::Key_Right);
    w.Type("eraany");
    QVERIFY(w.Model().State().Modified);
    w.Prompter.Log.clear();
    w.Prompter.Questions.clear();
    w.Prompter.Informs.clear();
}

void TypeInBox(GuiWindow& w, const char* letters)
{
    QLineEdit* box = w.Find<QLineEdit>("Available");
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, letters);
}

// Acts on the real message and input boxes as they come up, one step a box, in order. A box
// with no step left is closed and counted, so a test can tell that none more was expected.
class BoxSteps {
public:
    using Step = std::function<void(QWidget*)>;
    std::deque<Step> Steps;
    QStringList Seen;   // each box's text, or the input box's prompt and text
    int Unexpected = 0;

    explicit BoxSteps(std::deque<Step> steps) : Steps(std::move(steps))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start();
    }

    // A key as the keyboard sends it: to the box's focused control.
    static Step Press(Qt::Key key)
    {
        return [key](QWidget* box) {
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, key);
        };
    }
    static Step Click(QMessageBox::StandardButton button)
    {
        return [button](QWidget* box) {
            QTest::mouseClick(static_cast<QMessageBox*>(box)->button(button), Qt::LeftButton);
        };
    }
    // Replaces the name in the input box by `name`, typed, and presses Enter.
    static Step Enter(const QString& name)
    {
        return [name](QWidget* box) {
            auto* edit = box->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        };
    }

private:
    void Tick()
    {
        QWidget* w = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(w);
        auto* input = qobject_cast<QInputDialog*>(w);
        if ((!box && !input) || w->property("stepped").toBool())
            return;
        w->setProperty("stepped", true);
        Seen << (box ? box->text() : input->labelText() + "|" + input->textValue());
        if (Steps.empty()) {
            ++Unexpected;
            w->close();
            return;
        }
        Step step = std::move(Steps.front());
        Steps.pop_front();
        step(w);
    }

    QTimer m_timer;
};

// A puzzle file of three entries: a Large 4 x 4 puzzle, the default one, and one that fails
// the load checks.
const char* const kPuzzleFile =
    "[Quad]\nSize=4\nFillLetters=ABCDEFGHIJKLMNO\nGridLetters=.....P..........\n"
    "Solution=ABCDEPFGHIJKLMNO\nDictionary=1\nUnique=0\nHighscore=7\n"
    "[Default]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANY\nDictionary=0\nUnique=1\nHighscore=0\n"
    "[Short]\nSize=3\nFillLetters=AAENRTU\nGridLetters=..B......\n";

}  // namespace

class WorkflowsTest : public QObject {
    Q_OBJECT

private slots:
    void loadingFromTheList_data()
    {
        QTest::addColumn<QString>("pick");     // what the user does in the list dialog
        QTest::addColumn<QString>("message");  // the one message shown, if any
        QTest::addColumn<bool>("changes");
        QTest::newRow("double click on a Large 4x4 puzzle") << "double click Quad" << "" << true;
        QTest::newRow("an entry the checks refuse")
            << "enter Short"
            << "Error in puzzle Short. Not loaded\rMust be 9 Fill letters (AAENRTU)+grid letters (..B......)"
            << false;
        QTest::newRow("Cancel") << "cancel" << "" << false;
    }
    void loadingFromTheList()
    {
        QFETCH(QString, pick);
        QFETCH(QString, message);
        QFETCH(bool, changes);
        GuiWindow w;
        WriteFile(w.Dir() + "PuzzleFile.ini", kPuzzleFile);
        w.ShowPlay();
        const QString before = Shown(w);

        QStringList listed;
        w.Prompter.DuringPuzzles.push_back([&](PuzzleListDialog& d) {
            QListWidget* list = d.PuzzleList();
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            if (pick == "cancel") {
                QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
            } else if (pick.startsWith("double click")) {
                const QPoint at = list->visualItemRect(list->item(0)).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Return);
            }
        });
        Click(w, "OpsGrp1Item0");
        QCOMPARE(listed, (QStringList{"Quad", "Default", "Short"}));
        QCOMPARE(w.Prompter.Informs, message.isEmpty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{message.toStdString()});
        QVERIFY(w.Prompter.Unexpected.empty());
        QVERIFY(!w.Find<QRadioButton>("OpsGrp1Item0")->isChecked());
        QCOMPARE(w.Model().State().PuzzleMode, pmPlay);   // also when nothing was loaded
        if (!changes) {
            QCOMPARE(Shown(w).section('\n', 0, -2), before.section('\n', 0, -2));
            QVERIFY(!w.Form->Dic().IsValidWord("zebra"));
            return;
        }
        const std::pair<const char*, const char*> labels[] = {
            {"CurrentLbl", "Current Puzzle: Quad"},     {"SolvedLbl", "Solution is Known"},
            {"DIcSizeLbl", "Large dictionary used"},    {"UniqueLbl", "Duplicate words are allowed"},
            {"GridSizeLbl", "Grid size is 4 x 4"},      {"ScoreLbl", "Score: 0"}};
        for (const auto& [name, text] : labels)
            QCOMPARE(w.Find<QLabel>(name)->text(), QString(text));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("ABCDEFGHIJKLMNO"));
        QCOMPARE(Cells(w.Model()), std::string(".....P.........."));
        QVERIFY(w.Grid()->rect().contains(w.Grid()->CellRect(3, 3)));
        QCOMPARE(w.Case().HighScore, 7);
        QCOMPARE(w.Model().Options().DicGrp, 1);
        QCOMPARE(w.Model().Options().Sizegrp, 1);
        QVERIFY(w.Form->Dic().IsValidWord("zebra"));   // the Large list came with the puzzle

        // The loaded puzzle plays at once: P is on the grid, so typing it is refused.
        w.Grid()->setFocus();
        w.SetCell(0, 0);
        w.Type("a");
        QCOMPARE(w.Case().GridLetters, std::string("A....P.........."));
        QCOMPARE(w.Find<QLabel>("ScoreLbl")->text(), QString("Score: 2"));
    }

    void okOnAnEmptyListKeepsThePuzzle()
    {
        GuiWindow w;   // no puzzle file yet
        w.ShowPlay();
        const QString before = Shown(w);
        int listed = -1;
        w.Prompter.DuringPuzzles.push_back([&](PuzzleListDialog& d) {
            listed = d.PuzzleList()->count();
            QTest::mouseClick(d.OkButton(), Qt::LeftButton);
        });
        Click(w, "OpsGrp1Item0");
        QCOMPARE(listed, 0);
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{"There are no saved puzzles in " + (w.Dir() + "PuzzleFile.ini").toStdString()});
        QCOMPARE(Shown(w).section('\n', 0, -2), before.section('\n', 0, -2));
    }

    void generatingANewPuzzle()
    {
        GuiWindow w("@General.Dic", "@Full.Dic");
        w.ShowPlay();
        bool memoInFront = false;
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            memoInFront = w.Find<QTextEdit>("GenMemo")->isVisible();
            QTest::mouseClick(Item(d.Sizegrp(), 1), Qt::LeftButton);
            QTest::mouseClick(d.OkButton(), Qt::LeftButton);
        });
        Click(w, "OpsGrp1Item1");
        QVERIFY(memoInFront);   // the guidelines stand beside the dialog while it is up
        QVERIFY(w.Prompter.Unexpected.empty());
        QVERIFY(w.Prompter.Questions.empty());
        QVERIFY(w.Prompter.Informs.empty());

        const PuzzleRecord& c = w.Case();
        QCOMPARE(w.Find<QLabel>("CurrentLbl")->text(), QString("Current Puzzle: GenCase"));
        QCOMPARE(w.Find<QLabel>("SolvedLbl")->text(), QString("Solution is Known"));
        QCOMPARE(w.Find<QLabel>("GridSizeLbl")->text(), QString("Grid size is 4 x 4"));
        QCOMPARE(c.Solution.size(), std::size_t(16));
        for (int i = 0; i < 4; ++i) {
            std::string row = c.Solution.substr(static_cast<std::size_t>(i * 4), 4), col;
            for (int r = 0; r < 4; ++r)
                col += c.Solution[static_cast<std::size_t>(r * 4 + i)];
            QVERIFY2(IsWord(w.Form->Dic(), row) && IsWord(w.Form->Dic(), col), c.Solution.c_str());
        }
        // One hint, top left; the other fifteen letters sorted in the box.
        std::string rest = c.Solution.substr(1);
        std::sort(rest.begin(), rest.end());
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString::fromStdString(rest));
        QCOMPARE(Cells(w.Model()), c.Solution.substr(0, 1) + std::string(15, '.'));
        QVERIFY(w.Grid()->rect().contains(w.Grid()->CellRect(3, 3)));
        QVERIFY(w.Find<QWidget>("StopPanel")->isHidden());
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isHidden());
        QVERIFY(w.Find<QTextEdit>("GenMemo")->isVisible());
        QVERIFY(!w.Find<QRadioButton>("OpsGrp1Item1")->isChecked());
        QCOMPARE(w.Form->focusWidget(), static_cast<QWidget*>(w.Grid()));   // the window's focus goes to the grid
        QCOMPARE(w.Model().State().PuzzleMode, pmReady);
        QVERIFY(!w.Model().State().Modified);
        QVERIFY(!w.Form->busyCursor());

        // It plays: the right letter next to the hint scores.
        w.SetCell(1, 0);
        QTest::keyClick(w.Grid(), static_cast<char>(std::tolower(c.Solution[1])));
        QCOMPARE(w.Find<QLabel>("ScoreLbl")->text(), QString("Score: 2"));
    }

    void generationThatFindsNothing_data()
    {
        QTest::addColumn<bool>("keepLooking");   // Yes to every question, then STOP
        QTest::newRow("Yes, then STOP clicked") << true;
        QTest::newRow("No to the first question") << false;
    }
    void generationThatFindsNothing()
    {
        QFETCH(bool, keepLooking);
        // The only square of these words is symmetric, so with all words unique every try fails.
        GuiWindow w("bit ice ten\n", kLargeWords);
        w.ShowPlay();
        w.Prompter.DuringOptions.push_back([](NewPuzzleOptionsDialog& d) {
            QTest::mouseClick(d.UniqueWordsBox(), Qt::LeftButton);
            QTest::mouseClick(d.OkButton(), Qt::LeftButton);
        });
        w.Prompter.OnShow = [&](const std::string& text) {
            if (text.rfind("No solution after trying", 0) == 0)
                w.Prompter.Answers.push_back(keepLooking ? Answer::Yes : Answer::No);
        };
        auto* stop = w.Find<QWidget>("StopPanel");
        bool stopShown = false, stopClicked = false;
        QTimer pump;
        pump.setInterval(0);
        connect(&pump, &QTimer::timeout, [&] {
            if (!w.Model().IsBusy() || w.Prompter.Questions.empty() || stopClicked)
                return;
            stopShown = stop->isVisible();
            stopClicked = true;
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        pump.start();
        Click(w, "OpsGrp1Item1");
        pump.stop();

        QVERIFY(!w.Prompter.Questions.empty());
        for (std::size_t i = 0; i < w.Prompter.Questions.size(); ++i)
            QCOMPARE(w.Prompter.Questions[i],
                     "No solution after trying " + std::to_string(16 * (i + 1)) + " start words.  Keep looking?");
        if (keepLooking) {
            QVERIFY(stopClicked && stopShown);
        } else {
            QCOMPARE(w.Prompter.Questions.size(), std::size_t(1));
            QCOMPARE(w.Model().Search().Tests(), std::int64_t(16));
        }
        QCOMPARE(w.Prompter.Informs, std::vector<std::string>{"No solution found"});
        // The blank puzzle stays, shown as such.
        QCOMPARE(Cells(w.Model()), std::string(9, '.'));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString());
        QCOMPARE(w.Find<QLabel>("SolvedLbl")->text(), QString("Solution is Unknown"));
        QCOMPARE(w.Find<QLabel>("UniqueLbl")->text(), QString("All words must be unique"));
        QVERIFY(stop->isHidden());
        QVERIFY(!w.Form->busyCursor());
        QVERIFY(!w.Find<QLineEdit>("Available")->isReadOnly());
    }

    void manualEntryToSetAsCurrentAndASolve_data()
    {
        QTest::addColumn<QString>("hint");          // typed on the grid's middle cell
        QTest::addColumn<bool>("viaSolveQuestion"); // Set as current from the solve button
        QTest::addColumn<QString>("start");         // the starting position made from the grid
        QTest::newRow("a hint, Set as current, then solve") << "r" << false << "....R....";
        QTest::newRow("no hint, the solve button ends manual entry") << "" << true << ".........";
    }
    void manualEntryToSetAsCurrentAndASolve()
    {
        QFETCH(QString, hint);
        QFETCH(bool, viaSolveQuestion);
        QFETCH(QString, start);
        GuiWindow w;
        w.ShowPlay();
        w.Prompter.DuringOptions.push_back([](NewPuzzleOptionsDialog& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); });
        Click(w, "OpsGrp1Item2");
        QVERIFY(w.Find<QTextEdit>("NewMemo")->isVisible());
        QCOMPARE(w.Find<QLabel>("SolvedLbl")->text(), QString("Solution is Unknown"));
        QCOMPARE(Cells(w.Model()), std::string(9, '.'));

        TypeInBox(w, "yanatuber");
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AABENRTUY"));
        QCOMPARE(w.Case().FillLetters, std::string("AABENRTUY"));
        QString pool = "AABENRTUY";
        if (!hint.isEmpty()) {
            // The hint letter typed on the grid leaves the box, and the grid key ends manual entry.
            w.Grid()->setFocus();
            w.SetCell(1, 1);
            w.Type(hint.toLatin1().constData());
            pool.remove(pool.indexOf(hint.toUpper()), 1);
            QCOMPARE(w.Find<QLineEdit>("Available")->text(), pool);
            QCOMPARE(w.Model().State().PuzzleMode, pmPlay);
        }
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isVisible());

        std::vector<std::string> questions{kSetCurrentQuestion};
        if (viaSolveQuestion) {
            questions.insert(questions.begin(), "End manual entry mode and set as current puzzle?");
            w.Prompter.Answers = {Answer::Yes, Answer::Yes};
        } else {
            w.Prompter.Answers = {Answer::Yes};
            Click(w, "SetCurrentBtn");
            QCOMPARE(w.Prompter.Questions, questions);
            QCOMPARE(w.Case().InitialGrid, start.toStdString());
            QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isHidden());
            QVERIFY(w.Model().State().Modified);
        }
        Click(w, "SearchBtn");
        QCOMPARE(w.Prompter.Questions, questions);
        QCOMPARE(w.Prompter.Informs, std::vector<std::string>{"Solution found"});
        QVERIFY(w.Prompter.Unexpected.empty());
        // The words give two squares, one the other's transpose; either is the solution.
        const std::string solution = w.Case().Solution;
        QVERIFY2(solution == "TUBERAANY" || solution == "TEAURNBAY", solution.c_str());
        QCOMPARE(Cells(w.Model()), solution);
        QCOMPARE(w.Find<QLabel>("SolvedLbl")->text(), QString("Solution is Known"));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString());
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isHidden());
        QCOMPARE(w.Model().State().PuzzleMode, pmPlay);

        // Restart shows the starting position made from the grid.
        Click(w, "ResetBtn");
        QCOMPARE(Cells(w.Model()), start.toStdString());
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), pool);
    }

    void setAsCurrentWithLettersMissing()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Prompter.DuringOptions.push_back([](NewPuzzleOptionsDialog& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); });
        Click(w, "OpsGrp1Item2");
        TypeInBox(w, "tuberaan");
        w.Prompter.Answers = {Answer::Yes};
        Click(w, "SetCurrentBtn");
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{"There must be 9 Available letters + prefilled grid letters\rYou have "
                                          "defined 8 letters, correct and retry"});
        QCOMPARE(w.Model().State().PuzzleMode, pmManualEntry);
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isVisible());
        QVERIFY(!w.Model().State().Modified);

        // The ninth letter, and the button succeeds with no hints.
        TypeInBox(w, "y");
        w.Prompter.Answers = {Answer::No};
        Click(w, "SetCurrentBtn");
        QCOMPARE(w.Prompter.Informs.size(), std::size_t(1));
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isHidden());
        QCOMPARE(w.Model().State().PuzzleMode, pmPlay);
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AABENRTUY"));
    }

    // Typed or pasted, the letters box keeps A-Z only and no more than the grid holds; every
    // other character is refused with a beep and never reaches the model.
    void theLettersBoxTakesLettersOnly()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Prompter.DuringOptions.push_back([](NewPuzzleOptionsDialog& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); });
        Click(w, "OpsGrp1Item2");
        QLineEdit* box = w.Find<QLineEdit>("Available");
        TypeInBox(w, "t");
        // Keys of other scripts, as a keyboard layout delivers them: no key code, only the text.
        for (const char16_t ch : {u'\u00e9', u'\u03a9', u'\u00df'})
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(QChar(ch)), Qt::NoModifier);
        QTest::keyClicks(box, "1 .u");
        QCOMPARE(w.Prompter.Beeps, 6);
        QCOMPARE(box->text(), QString("TU"));
        QCOMPARE(w.Model().LettersBoxText(), std::string("TU"));

        QApplication::clipboard()->setText(QString::fromUtf8("b\ne r\u00e9"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Prompter.Beeps, 7);
        QCOMPARE(box->text(), QString("BERTU"));

        TypeInBox(w, "aanyzzzz");
        QCOMPARE(box->text(), QString("AABENRTUY"));   // the ninth letter fills the 3 x 3 grid
        QCOMPARE(w.Model().Puzzle().FillLetters, std::string("AABENRTUY"));
        QVERIFY(w.Prompter.Questions.empty());
    }

    void modifyingTheCurrentPuzzleThenSavingAndLoadingIt()
    {
        GuiWindow w;
        w.ShowPlay();
        bool sizeLocked = false;
        bool openedOnThePuzzlesRule = false;
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            sizeLocked = !d.Sizegrp()->isEnabled();
            openedOnThePuzzlesRule = d.UniqueWordsBox()->isChecked();
            QTest::mouseClick(Item(d.DicGrp(), 1), Qt::LeftButton);
            d.UniqueWordsBox()->click();   // duplicates allowed from now on
            QTest::mouseClick(d.OkButton(), Qt::LeftButton);
        });
        Click(w, "OpsGrp1Item3");
        QVERIFY(sizeLocked);
        QVERIFY(openedOnThePuzzlesRule);
        QCOMPARE(w.Model().State().PuzzleMode, pmModify);
        QVERIFY(w.Model().State().Modified);
        QVERIFY(w.Find<QTextEdit>("ChangeMemo")->isVisible());
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isVisible());
        QCOMPARE(w.Find<QLabel>("DIcSizeLbl")->text(), QString("Large dictionary used"));
        QCOMPARE(w.Find<QLabel>("UniqueLbl")->text(), QString("Duplicate words are allowed"));
        QVERIFY(w.Form->Dic().IsValidWord("zebra"));

        // A second hint, then Set as current: the unsaved change is offered for saving first.
        w.Grid()->setFocus();
        w.SetCell(0, 0);
        w.Type("t");
        w.Prompter.Answers = {Answer::No, Answer::Yes};
        Click(w, "SetCurrentBtn");
        QCOMPARE(w.Prompter.Questions, (std::vector<std::string>{kSaveQuestion, kSetCurrentQuestion}));
        QCOMPARE(w.Case().InitialGrid, std::string("T.B......"));
        QCOMPARE(w.Case().HintCount, 2);
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isHidden());

        // Saved under a new name: the grid is the starting position, so the button just saves.
        w.Prompter.Questions.clear();
        w.Prompter.InputAnswers = {std::string("Two hints")};
        Click(w, "SaveBtn");
        QVERIFY(w.Prompter.Questions.empty());
        QCOMPARE(w.Prompter.Log.back(), std::string("input: Save current puzzle|Enter puzzle name|Default"));
        QCOMPARE(ReadFile(w.Dir() + "PuzzleFile.ini"),
                 QByteArray("[Two hints]\nSize=3\nFillLetters=AAENRUY\nGridLetters=T.B......\nSolution=TUBERAANY\n"
                            "Dictionary=1\nUnique=0\nHighscore=0\n"));
        QCOMPARE(w.Find<QLabel>("CurrentLbl")->text(), QString("Current Puzzle: Two hints"));
        QVERIFY(!w.Model().State().Modified);

        // A letter played, then the saved puzzle loaded again: both hints and nothing else.
        w.SetCell(1, 0);
        w.Type("u");
        QCOMPARE(Cells(w.Model()), std::string("TUB......"));
        w.Prompter.DuringPuzzles.push_back([](PuzzleListDialog& d) { QTest::keyClick(d.PuzzleList(), Qt::Key_Return); });
        Click(w, "OpsGrp1Item0");
        QCOMPARE(Cells(w.Model()), std::string("T.B......"));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AAENRUY"));
        QCOMPARE(w.Model().State().HintCells, (std::vector<TCell>{{0, 0}, {2, 0}}));
    }

    void savingUnderAName_data()
    {
        QTest::addColumn<QByteArray>("already");   // the file before the save
        QTest::addColumn<QString>("typed");        // letters typed from the top-left cell
        QTest::addColumn<int>("gridAnswer");       // the Save button's question (-1: not asked)
        QTest::addColumn<QString>("warning");      // "... save anyway?" (empty: not asked)
        QTest::addColumn<QString>("name");         // typed into the name prompt (empty: Cancel)
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("untouched default, name prompt cancelled")
            << QByteArray() << "" << -1 << "" << "" << QByteArray("<missing>");
        QTest::newRow("untouched default under its own name")
            << QByteArray() << "" << -1 << "" << "Default" << QByteArray(kDefaultSection);
        QTest::newRow("the grid's letters as hints")
            << QByteArray() << "tu" << int(Answer::Yes) << "3 current grid letters will be saved as hints.\r save anyway?"
            << "Mine"
            << QByteArray("[Mine]\nSize=3\nFillLetters=AAENRY\nGridLetters=TUB......\nSolution=TUBERAANY\n"
                          "Dictionary=0\nUnique=1\nHighscore=0\n");
        QTest::newRow("restored first, after a CR LF file's sections")
            << QByteArray("[Other]\r\nSize=3\r\n") << "tu" << int(Answer::No) << "" << "Default"
            << QByteArray("[Other]\r\nSize=3\r\n\r\n") + QByteArray(kDefaultSection).replace("\n", "\r\n");
    }
    void savingUnderAName()
    {
        QFETCH(QByteArray, already);
        QFETCH(QString, typed);
        QFETCH(int, gridAnswer);
        QFETCH(QString, warning);
        QFETCH(QString, name);
        QFETCH(QByteArray, after);
        GuiWindow w;
        const QString file = w.Dir() + "PuzzleFile.ini";
        if (!already.isEmpty())
            WriteFile(file, already);
        w.ShowPlay();
        w.SetCell(0, 0);
        w.Type(typed.toLatin1().constData());

        std::vector<std::string> questions;
        if (gridAnswer >= 0) {
            w.Prompter.Answers.push_back(Answer(gridAnswer));
            questions.push_back("Do you want to save current grid contents as initial hints after saving?\rClick \"No\" "
                                "to restore grid to initial condition before saving\rClick \"Cancel\" to abort save "
                                "operation");
        }
        if (!warning.isEmpty()) {
            w.Prompter.Answers.push_back(Answer::Yes);
            questions.push_back(warning.toStdString());
        }
        if (name.isEmpty())
            w.Prompter.InputAnswers.push_back(std::nullopt);
        else
            w.Prompter.InputAnswers.push_back(name.toStdString());
        Click(w, "SaveBtn");
        QCOMPARE(w.Prompter.Questions, questions);
        QVERIFY(w.Prompter.Unexpected.empty());
        QCOMPARE(ReadFile(file), after);
        const QString shownName = name.isEmpty() ? "Default" : name;
        QCOMPARE(w.Find<QLabel>("CurrentLbl")->text(), "Current Puzzle: " + shownName);
    }

    void theNamePromptHasRoomForAName()
    {
        QtPrompter prompter;
        int editWidth = 0;
        auto* timer = new QTimer;
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, [&, timer] {
            if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                timer->deleteLater();
                editWidth = d->findChild<QLineEdit*>()->width();
                d->reject();
            }
        });
        timer->start();
        prompter.input("Save current puzzle", "Enter puzzle name", "GenCase");
        QVERIFY2(editWidth >= QFontMetrics(QApplication::font()).horizontalAdvance(QString(30, QChar('n'))),
                 qPrintable(QString::number(editWidth)));
    }

    // The real name box, Escape pressed in it: from the Save button and from the close question.
    void escapeInTheNameBoxSavesNothing()
    {
        GuiWindow w;
        QtPrompter real(w.Form.get());
        w.Prompter.RealBoxes = &real;
        w.ShowPlay();
        {
            BoxSteps boxes({BoxSteps::Press(Qt::Key_Escape)});
            Click(w, "SaveBtn");
            QCOMPARE(boxes.Seen, QStringList{"Enter puzzle name|Default"});
            QVERIFY(boxes.Steps.empty());
        }
        QVERIFY(!QFile::exists(w.Dir() + "PuzzleFile.ini"));

        w.Prompter.RealBoxes = nullptr;   // "You solved it!" needs no key here
        SolveDefaultByHand(w);
        w.Prompter.RealBoxes = &real;
        BoxSteps boxes({BoxSteps::Click(QMessageBox::Yes), BoxSteps::Click(QMessageBox::Yes),
                        BoxSteps::Click(QMessageBox::Yes), BoxSteps::Press(Qt::Key_Escape)});
        QVERIFY(!w.Form->close());
        QCOMPARE(boxes.Seen.size(), 4);
        QCOMPARE(boxes.Seen.front(), QString(kSaveQuestion));
        QCOMPARE(boxes.Seen.back(), QString("Enter puzzle name|Default"));
        QCOMPARE(boxes.Unexpected, 0);
        QVERIFY(w.Form->isVisible());
        QVERIFY(w.Model().State().Modified);
        QVERIFY(!QFile::exists(w.Dir() + "PuzzleFile.ini"));
    }

    // Saving right after a solve: Return in the real hints question answers No, so the puzzle is
    // stored at its starting position, not as a grid with nothing left to place.
    void returnAfterASolveSavesTheStartingPosition()
    {
        GuiWindow w;
        QtPrompter real(w.Form.get());
        w.ShowPlay();
        SolveDefaultByHand(w);
        w.Prompter.RealBoxes = &real;
        BoxSteps boxes({BoxSteps::Press(Qt::Key_Return), BoxSteps::Enter("Again")});
        Click(w, "SaveBtn");
        QCOMPARE(boxes.Seen.size(), 2);
        QVERIFY2(boxes.Seen.front().startsWith("Do you want to save current grid contents as initial hints"),
                 qPrintable(boxes.Seen.front()));
        QCOMPARE(boxes.Unexpected, 0);
        QVERIFY(ReadFile(w.Dir() + "PuzzleFile.ini").contains("[Again]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"));
        QCOMPARE(w.Case().GridLetters, std::string("..B......"));
    }

    // The real replace question: Escape writes nothing; No asks for another name.
    void aStoredPuzzleIsReplacedOnlyOnYes()
    {
        GuiWindow w;
        QtPrompter real(w.Form.get());
        w.Prompter.RealBoxes = &real;
        const QString file = w.Dir() + "PuzzleFile.ini";
        const QByteArray stored = "[Default]\nSize=4\nFillLetters=ABCDEFGHIJKLMNOP\nGridLetters=................\n";
        WriteFile(file, stored);
        w.ShowPlay();
        const QString replace =
            "A puzzle named Default is already saved. Replace it?\nClick \"No\" to enter another name";
        {
            BoxSteps boxes({BoxSteps::Enter("Default"), BoxSteps::Press(Qt::Key_Escape)});
            Click(w, "SaveBtn");
            QCOMPARE(boxes.Seen, (QStringList{"Enter puzzle name|Default", replace}));
            QCOMPARE(ReadFile(file), stored);
        }
        {
            BoxSteps boxes({BoxSteps::Enter("Default"), BoxSteps::Click(QMessageBox::No), BoxSteps::Enter("Mine")});
            Click(w, "SaveBtn");
            QCOMPARE(boxes.Seen, (QStringList{"Enter puzzle name|Default", replace, "Enter puzzle name|Default"}));
            QCOMPARE(ReadFile(file), stored + "\n" + QByteArray(kDefaultSection).replace("[Default]", "[Mine]"));
            QCOMPARE(w.Find<QLabel>("CurrentLbl")->text(), QString("Current Puzzle: Mine"));
        }
        {
            // Saved to it in this run: its own entry, replaced without a question.
            BoxSteps boxes({BoxSteps::Enter("mine")});
            Click(w, "SaveBtn");
            QCOMPARE(boxes.Seen, QStringList{"Enter puzzle name|Mine"});
            QCOMPARE(boxes.Unexpected, 0);
        }
    }

    // The real Yes/No boxes of manual entry, closed with Escape: nothing goes on.
    void escapeEndsNoManualEntryStep()
    {
        GuiWindow w;
        QtPrompter real(w.Form.get());
        w.Prompter.RealBoxes = &real;
        w.ShowPlay();
        w.Prompter.DuringOptions.push_back([](NewPuzzleOptionsDialog& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); });
        Click(w, "OpsGrp1Item2");
        TypeInBox(w, "yanatuber");
        const QString before = Shown(w);
        {
            BoxSteps boxes({BoxSteps::Press(Qt::Key_Escape)});
            Click(w, "SetCurrentBtn");
            QCOMPARE(boxes.Seen, QStringList{QString(kSetCurrentQuestion)});
            QCOMPARE(boxes.Unexpected, 0);
        }
        QCOMPARE(Shown(w), before);
        {
            BoxSteps boxes({BoxSteps::Press(Qt::Key_Escape)});
            Click(w, "SearchBtn");
            QCOMPARE(boxes.Seen, QStringList{"End manual entry mode and set as current puzzle?"});
            QCOMPARE(boxes.Unexpected, 0);   // no "Solution found": nothing was searched
        }
        QCOMPARE(Shown(w), before);
        QVERIFY(w.Case().Solution.empty());
    }

    // The box shows exactly the pool after a declined key, even when the key's release went to
    // the question (a mouse click on No) and so never reached the box: a typed letter, and
    // select-all then Backspace, are refused as a whole.
    void aDeclinedKeyLeavesThePoolInTheBox()
    {
        GuiWindow w;
        w.ShowPlay();
        QLineEdit* box = w.Find<QLineEdit>("Available");
        box->setFocus();
        box->end(false);
        w.Prompter.Answers = {Answer::No, Answer::No, Answer::No};
        QTest::keyPress(box, Qt::Key_X, Qt::NoModifier);
        QTest::keyPress(box, Qt::Key_A, Qt::ControlModifier);   // Ctrl alone asks nothing; A asks
        QTest::keyPress(box, Qt::Key_Backspace);
        QCOMPARE(w.Prompter.Questions.size(), std::size_t(3));
        QCOMPARE(box->text(), QString("AAENRTUY"));
        QCOMPARE(w.Case().FillLetters, std::string("AAENRTUY"));
        QCOMPARE(w.Model().State().PuzzleMode, pmReady);
    }

    void saveButtonCancelWritesNothing()
    {
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(0, 0);
        w.Type("tu");
        const QString before = Shown(w);
        w.Prompter.Answers = {Answer::Cancel};
        Click(w, "SaveBtn");
        QCOMPARE(w.Prompter.Questions.size(), std::size_t(1));
        QVERIFY(!QFile::exists(w.Dir() + "PuzzleFile.ini"));
        QCOMPARE(Shown(w), before);
    }

    void cancelInTheSaveQuestionKeepsEverything_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Load a puzzle") << "OpsGrp1Item0";
        QTest::newRow("Generate a new puzzle") << "OpsGrp1Item1";
        QTest::newRow("Manually enter a new puzzle") << "OpsGrp1Item2";
        QTest::newRow("Modify the current puzzle") << "OpsGrp1Item3";
        QTest::newRow("a key in the letters box") << "Available";
    }
    void cancelInTheSaveQuestionKeepsEverything()
    {
        QFETCH(QString, action);
        GuiWindow w;
        WriteFile(w.Dir() + "PuzzleFile.ini", kPuzzleFile);
        w.ShowPlay();
        SolveDefaultByHand(w);
        const QString before = Shown(w);
        const QByteArray file = ReadFile(w.Dir() + "PuzzleFile.ini");

        std::vector<std::string> questions{kSaveQuestion};
        if (action == "Available") {
            w.Prompter.Answers = {Answer::Yes, Answer::Cancel};
            questions.insert(questions.begin(),
                             "Do you want to switch to modify mode? (Any existing solution will be removed.)");
            QLineEdit* box = w.Find<QLineEdit>("Available");
            box->setFocus();
            QTest::keyPress(box, Qt::Key_Home);   // a key that types nothing
            QTest::keyRelease(box, Qt::Key_Home);
        } else {
            w.Prompter.Answers = {Answer::Cancel};
            Click(w, action.toLatin1().constData());
        }
        QCOMPARE(w.Prompter.Questions, questions);
        QVERIFY(w.Prompter.Informs.empty());
        QVERIFY(w.Prompter.Unexpected.empty());   // no dialog was shown
        QCOMPARE(Shown(w), before);
        QVERIFY(w.Model().State().Modified);
        QCOMPARE(ReadFile(w.Dir() + "PuzzleFile.ini"), file);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!w.Find<QRadioButton>(qPrintable(QString("OpsGrp1Item%1").arg(i)))->isChecked());
    }

    void closingWithUnsavedChanges_data()
    {
        QTest::addColumn<QList<int>>("answers");   // "Save current case first?", then the warning
        QTest::addColumn<QString>("name");         // empty: no name prompt
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        // After Yes: the Save button's choice, the grid as it stands (Yes) or the starting
        // position (No), then the warning about the new hints.
        QTest::newRow("Yes saves the solved grid as chosen, then closes")
            << QList<int>{int(Answer::Yes), int(Answer::Yes), int(Answer::Yes)} << "Solved" << true << true;
        QTest::newRow("Yes saves the starting position, then closes")
            << QList<int>{int(Answer::Yes), int(Answer::No)} << "Start" << true << true;
        QTest::newRow("Yes, then Cancel in the choice: stays open")
            << QList<int>{int(Answer::Yes), int(Answer::Cancel)} << "" << false << false;
        QTest::newRow("Yes, then Cancel in the warning: stays open")
            << QList<int>{int(Answer::Yes), int(Answer::Yes), int(Answer::Cancel)} << "" << false << false;
        QTest::newRow("No closes without saving") << QList<int>{int(Answer::No)} << "" << true << false;
        QTest::newRow("Cancel stays open") << QList<int>{int(Answer::Cancel)} << "" << false << false;
    }
    void closingWithUnsavedChanges()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, name);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        GuiWindow w;
        w.ShowPlay();
        SolveDefaultByHand(w);
        for (int a : answers)
            w.Prompter.Answers.push_back(Answer(a));
        if (!name.isEmpty())
            w.Prompter.InputAnswers.push_back(name.toStdString());

        QCOMPARE(w.Form->close(), closes);
        QCOMPARE(w.Form->isVisible(), !closes);
        QCOMPARE(w.Prompter.Questions.front(), std::string(kSaveQuestion));
        QCOMPARE(w.Prompter.Questions.size(), std::size_t(answers.size()));
        QVERIFY(w.Prompter.Unexpected.empty());
        // Unsaved until a save: No closes, and the kept game is still unsaved in the next run.
        QCOMPARE(w.Model().State().Modified, !written);
        const QString file = w.Dir() + "PuzzleFile.ini";
        QCOMPARE(QFile::exists(file), written);
        // The whole solved grid as the hints only when chosen; the high score it earned either way.
        if (name == "Solved")
            QCOMPARE(ReadFile(file),
                     QByteArray("[Solved]\nSize=3\nFillLetters=\nGridLetters=TUBERAANY\nSolution=TUBERAANY\n"
                                "Dictionary=0\nUnique=1\nHighscore=16\n"));
        if (name == "Start")
            QCOMPARE(ReadFile(file),
                     QByteArray("[Start]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANY\n"
                                "Dictionary=0\nUnique=1\nHighscore=16\n"));
    }
};

QTEST_MAIN(WorkflowsTest)
#include "workflows_test.moc"
