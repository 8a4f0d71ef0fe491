// Undo and redo in the window (the exact state back, the keys, the Edit menu's states, refused
// while a search runs), and the game in progress kept when the window closes and brought back
// by the next window, in a home of its own; a damaged state file is ignored without a word.
#include <QAction>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/search/SearchMessages.h"
#include "GuiHarness.h"
#include "TempDir.h"
#include "core/app/Resume.h"
#include "gui/platform/DesktopPlaces.h"
#include "gui/window/WindowCommands.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// Everything the player can see or the rules keep of the play state, the widgets' own texts
// among it, one entry each so that a difference shows by name. The cursor comes last.
// `seen` (a Whole) with the hint's point taken off its score.
QStringList Paid(QStringList seen)
{
    for (QString& line : seen)
        for (const QString key : {"score=", "ScoreLbl=Score: "})
            if (line.startsWith(key))
                line = key + QString::number(line.mid(key.size()).toInt() - 1);
    return seen;
}

QStringList Whole(GuiWindow& w)
{
    const MainModel& m = w.Model();
    const PlayState& s = m.State();
    const PuzzleRecord& c = m.Puzzle();
    QStringList out;
    const auto add = [&out](const char* key, const std::string& value) {
        out << QString("%1=%2").arg(key, QString::fromStdString(value));
    };
    add("grid", c.GridLetters);
    add("pool", c.FillLetters);
    add("score", std::to_string(s.Score));
    std::string hints;
    for (const TCell& h : s.HintCells)
        hints += std::to_string(h.Col) + "," + std::to_string(h.Row) + " ";
    add("hints", hints);
    add("solution", c.Solution);
    add("high score", std::to_string(c.HighScore));
    add("mode", std::to_string(s.PuzzleMode));
    add("modified", s.Modified ? "1" : "0");
    for (const char* label : {"CurrentLbl", "SolvedLbl", "DIcSizeLbl", "UniqueLbl", "GridSizeLbl", "ScoreLbl"})
        add(label, w.Find<QLabel>(label)->text().toStdString());
    add("letters box", w.Find<QLineEdit>("Available")->text().toStdString());
    std::string cells;
    for (int r = 0; r < m.Grid().RowCount(); ++r)
        for (int col = 0; col < m.Grid().ColCount(); ++col)
            cells += m.Grid().Cell(col, r);
    add("cells", cells);
    add("cursor", std::to_string(m.Grid().Col()) + "," + std::to_string(m.Grid().Row()));
    return out;
}

QStringList WithoutCursor(QStringList whole)
{
    whole.removeLast();
    return whole;
}

void PressUndo(GuiWindow& w) { w.Key(Qt::Key_Z, Qt::ControlModifier); }
void PressRedo(GuiWindow& w, bool ctrlY = false)
{
    if (ctrlY)
        w.Key(Qt::Key_Y, Qt::ControlModifier);
    else
        w.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// A home of its own for the window built the way main builds it: the places from the desktop
// (HOME and XDG_* pointing into a scratch folder), the word lists beside the executable.
class Home {
public:
    Home()
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            m_saved.emplace_back(name, qgetenv(name));
        qputenv("HOME", QByteArray::fromStdString(m_dir.Path("home")));
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(m_dir.Path("state")));
        m_dir.Write("bin/General.Dic", kMediumWords);
        m_dir.Write("bin/Full.Dic", kLargeWords);
    }
    ~Home()
    {
        for (const auto& [name, value] : m_saved)
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
    }
    std::string StateFile() const { return m_dir.Path("state/quadlex/Resume.ini"); }
    std::unique_ptr<MainWindow> Window(DialogPrompter& prompter) const
    {
        const Places places = DesktopPlaces(m_dir.Path("bin"));
        if (places.resumeFile != StateFile())
            qFatal("the state file is at %s", places.resumeFile.c_str());
        auto form = std::make_unique<MainWindow>(prompter, prompter, places);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("no window");
        return form;
    }
    void Write(const std::string& text) const { m_dir.Write("state/quadlex/Resume.ini", text); }
    // `form` on its play page, active, its grid holding the focus for keys.
    static GridWidget* PlayOn(MainWindow& form)
    {
        form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        GridWidget* grid = form.findChild<GridWidget*>("Grid");
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window did not become active");
        grid->setFocus();
        return grid;
    }

private:
    TempDir m_dir;
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

std::string ReadFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<none>");
}

}  // namespace

class UndoResumeTest : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoRestoreTheWholeStateExactly()
    {
        GuiWindow w;
        ShowActive(w);
        const WindowCommands& c = w.Form->Commands();
        QVERIFY(!c.undo->isEnabled());
        QVERIFY(!c.redo->isEnabled());

        w.SetCell(0, 0);
        w.Type("T");
        w.SetCell(0, 1);
        const QStringList before = Whole(w);
        w.Type("N");   // a wrong letter, then a hint that takes it back
        const QStringList typed = Whole(w);
        w.Key(Qt::Key_H, Qt::ControlModifier);
        const QStringList hinted = Whole(w);
        QVERIFY(hinted != typed && typed != before);
        QVERIFY(c.undo->isEnabled());
        QVERIFY(!c.redo->isEnabled());

        // The hint stays paid for: every position before it comes back a point lower.
        PressUndo(w);
        QCOMPARE(Whole(w), Paid(typed.mid(0, typed.size() - 1)) << "cursor=0,1");
        PressUndo(w);
        QCOMPARE(Whole(w), Paid(before));
        QVERIFY(c.redo->isEnabled());
        PressRedo(w);
        QCOMPARE(WithoutCursor(Whole(w)), WithoutCursor(Paid(typed)));
        QCOMPARE(Whole(w).last(), QString("cursor=0,1"));   // on the cell that changed
        PressRedo(w, true);
        QCOMPARE(WithoutCursor(Whole(w)), WithoutCursor(hinted));
        QVERIFY(!c.redo->isEnabled());

        // A new move after undo: the redo branch is gone.
        PressUndo(w);
        w.SetCell(2, 2);
        w.Type("Y");
        QVERIFY(!c.redo->isEnabled());
        w.Form->Commands().undo->trigger();   // the menu item does what the key does
        QCOMPARE(WithoutCursor(Whole(w)), WithoutCursor(Paid(typed)));
        QVERIFY(w.Prompter.Unexpected.empty());
        QCOMPARE(w.Prompter.Beeps, 0);
    }

    // With nothing to undo the keys reach the grid, and there they are no letters; from the
    // letters box they undo the grid's move and ask nothing about modify mode.
    void theKeysTypeNothingAndAskNothing()
    {
        GuiWindow w;
        ShowActive(w);
        w.Edit([](Game& g) {
            g.Puzzle().FillLetters = "AAENRTUZ";
            g.State.PuzzleMode = pmPlay;   // as the first letter typed makes it
        });
        w.Model().RefreshBoard();
        w.Form->RefreshWindow();
        const QStringList start = Whole(w);
        PressUndo(w);
        PressRedo(w);
        PressRedo(w, true);
        // Ctrl let go before the letter, as hands do: the letter's release is no letter either.
        QTest::keyPress(w.Grid(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(w.Grid(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyRelease(w.Grid(), Qt::Key_Control);
        QTest::keyRelease(w.Grid(), Qt::Key_Y);
        QCOMPARE(Whole(w), start);
        QCOMPARE(w.Prompter.Beeps, 0);

        w.Type("Z");
        QLineEdit* box = w.Find<QLineEdit>("Available");
        box->setFocus();
        QTest::keyPress(box, Qt::Key_Control);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyRelease(box, Qt::Key_Control);
        QCOMPARE(Whole(w), start);
        QCOMPARE(box->text(), QString("AAENRTUZ"));
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Case().GridLetters, std::string("Z.B......"));
        QCOMPARE(w.Prompter.Questions, std::vector<std::string>{});
    }

    void theKeysAreRefusedWhileASearchRuns()
    {
        GuiWindow w("@Full.Dic", "@Full.Dic");
        ShowActive(w);
        w.Edit([&](Game& g) { g.State.CurrentCase = Unsolvable5x5(); });
        w.Model().ShowCase();
        w.Type("AC");
        PressUndo(w);
        const PuzzleRecord typed = w.Case();
        const WindowCommands& c = w.Form->Commands();
        QVERIFY(c.undo->isEnabled() && c.redo->isEnabled());

        int busyTicks = 0;
        bool undoShown = true, redoShown = true;
        std::string gridThen, gridAfterKeys;
        QTimer pump;
        pump.setInterval(0);
        QObject::connect(&pump, &QTimer::timeout, [&] {
            if (!w.Model().IsBusy() || ++busyTicks != 3)
                return;
            undoShown = c.undo->isEnabled();
            redoShown = c.redo->isEnabled();
            gridThen = w.Case().GridLetters;
            PressUndo(w);
            PressRedo(w, true);
            w.Form->Commands().undo->trigger();
            gridAfterKeys = w.Case().GridLetters;
            w.Model().StopPanelClick();
        });
        pump.start();
        QTest::mouseClick(w.Find<QPushButton>("SearchBtn"), Qt::LeftButton);
        pump.stop();
        QVERIFY(busyTicks >= 3);
        QVERIFY(!undoShown);
        QVERIFY(!redoShown);
        QCOMPARE(gridAfterKeys, gridThen);
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{SearchStoppedMessage(w.Model().Search().Tests()).Filled()});
        // The stopped search leaves the player's letters and their undo and redo as they were.
        QCOMPARE(w.Case().GridLetters, typed.GridLetters);
        QCOMPARE(w.Case().FillLetters, typed.FillLetters);
        QVERIFY(c.undo->isEnabled());
        QVERIFY(c.redo->isEnabled());
        PressRedo(w);
        QCOMPARE(w.Model().Grid().Cell(1, 0), 'C');
    }

    void aGameSurvivesARestart()
    {
        Home home;
        QStringList left;
        {
            DialogPrompter prompter;
            auto form = home.Window(prompter);
            GridWidget* grid = Home::PlayOn(*form);
            for (const char ch : {'T', 'U', 'E'})
                QTest::keyClick(grid, ch);
            QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
            const Game& g = form->Model().Snapshot();
            left << QString::fromStdString(g.Puzzle().GridLetters) << QString::fromStdString(g.Page.Available)
                 << QString::number(g.State.Score) << form->findChild<QLabel*>("ScoreLbl")->text()
                 << QString::number(g.Grid.Col()) << QString::number(g.Grid.Row());
            QVERIFY(form->close());   // nothing unsaved: no question
            QCOMPARE(prompter.Log, std::vector<std::string>{});
        }
        const resume::KeptGame kept = resume::Read(home.StateFile()).value_or(resume::KeptGame{});
        QCOMPARE(kept.Puzzle().GridLetters, std::string("TUB......"));
        QCOMPARE(kept.Points.size(), std::size_t(4));

        DialogPrompter prompter;
        auto form = home.Window(prompter);
        QCOMPARE(prompter.Log, std::vector<std::string>{});
        QCOMPARE(form->findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);   // the introduction first
        const Game& g = form->Model().Snapshot();
        const QStringList back{QString::fromStdString(g.Puzzle().GridLetters), QString::fromStdString(g.Page.Available),
                               QString::number(g.State.Score), form->findChild<QLabel*>("ScoreLbl")->text(),
                               QString::number(g.Grid.Col()), QString::number(g.Grid.Row())};
        QCOMPARE(back, left);
        QCOMPARE(form->findChild<QLabel*>("ScoreLbl")->text(), QString("Score: 4"));
        QCOMPARE(form->findChild<QLineEdit*>("Available")->text(), QString("AAENRY"));
        QVERIFY(form->Commands().undo->isEnabled());
        form->Commands().redo->trigger();
        QCOMPARE(form->Model().Puzzle().GridLetters, std::string("TUE......"));   // the E typed over the B
    }

    // A game that can't be kept (a folder where the file goes) is said once at close, with the
    // file and the cause; the folder stays as it was.
    void aGameThatCannotBeKeptIsSaidAtClose()
    {
        Home home;
        QVERIFY(QDir().mkpath(QString::fromStdString(home.StateFile())));
        DialogPrompter prompter;
        auto form = home.Window(prompter);
        GridWidget* grid = Home::PlayOn(*form);
        QTest::keyClick(grid, 'T');
        prompter.Log.clear();
        QVERIFY(form->close());
        QCOMPARE(prompter.Log, std::vector<std::string>{"inform: The game in progress could not be kept in " +
                                                        home.StateFile() + "\rIt is a folder."});
        QVERIFY(QFileInfo(QString::fromStdString(home.StateFile())).isDir());
    }

    // Cancel in the save question keeps the window and keeps nothing; No closes and keeps the
    // game, as any answer that lets the window close does.
    void theGameIsKeptAfterTheSaveQuestionUnlessCancelled()
    {
        Home home;
        DialogPrompter prompter;
        auto form = home.Window(prompter);
        form->Model().Restore([&] {
            Game g = form->Model().Snapshot();
            g.State.Modified = true;
            g.Puzzle().GridLetters = "T.B......";
            g.Puzzle().FillLetters = "AAENRUY";
            g.State.Score = 2;
            return g;
        }());
        prompter.Answers = {Answer::Cancel};
        QVERIFY(!form->close());
        QVERIFY(!QFile::exists(QString::fromStdString(home.StateFile())));
        prompter.Answers = {Answer::No};
        QVERIFY(form->close());
        QCOMPARE(prompter.Questions, (std::vector<std::string>{"Save current case first?", "Save current case first?"}));
        QCOMPARE(resume::Read(home.StateFile()).value_or(resume::KeptGame{}).Puzzle().GridLetters,
                 std::string("T.B......"));
    }

    void aDamagedStateFileIsIgnoredWithoutAWord_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("replaced");   // ours, so the next close writes over it
        resume::KeptGame k;
        {
            // A good file of a game in progress, to cut and spoil.
            Home home;
            DialogPrompter prompter;
            auto form = home.Window(prompter);
            form->Model().GridSelectCell(0, 0);
            input::KeyEvent e;
            e.key = e.code = 'T';
            e.ch = 'T';
            form->Model().GridKeyEvent(e);
            k = resume::GameToKeep(form->Model().Snapshot(), form->Model().Moves(), form->PlayClockNow()).value_or(k);
        }
        const std::string good = resume::Text(k);
        QTest::newRow("cut short") << QByteArray::fromStdString(good.substr(0, good.size() / 2)) << true;
        QTest::newRow("last byte missing") << QByteArray::fromStdString(good.substr(0, good.size() - 1)) << true;
        std::string flipped = good;
        flipped[good.find("Score=") + 6] = '9';
        QTest::newRow("a changed score") << QByteArray::fromStdString(flipped) << true;
        k.Puzzle().Size = 4;
        QTest::newRow("a wrong size, signed") << QByteArray::fromStdString(resume::Text(k)) << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("somebody else's") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << false;
    }

    void aDamagedStateFileIsIgnoredWithoutAWord()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, replaced);
        Home home;
        home.Write(text.toStdString());
        DialogPrompter prompter;
        auto form = home.Window(prompter);
        QCOMPARE(prompter.Log, std::vector<std::string>{});
        QCOMPARE(form->Model().Puzzle().Name, std::string("Default"));
        QCOMPARE(form->Model().Puzzle().GridLetters, std::string("..B......"));
        QVERIFY(!form->Commands().undo->isEnabled());

        form->Model().GridSelectCell(0, 0);
        QTest::keyClick(form->findChild<GridWidget*>("Grid"), 'T');
        QVERIFY(form->close());
        const std::string now = ReadFile(home.StateFile());
        if (replaced)
            QVERIFY(resume::Parse(now).has_value());
        else
            QCOMPARE(QByteArray::fromStdString(now), text);
    }
};

QTEST_MAIN(UndoResumeTest)
#include "undo_resume_test.moc"
