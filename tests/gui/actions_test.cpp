// The window's commands: the menu bar's actions and their shortcuts, the buttons that share
// them, their enabled states while idle, during a solve and in manual entry, Quit's save
// question, the About box, and dialogs placed over the middle of the window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/search/SearchMessages.h"
#include "GuiHarness.h"
#include "gui/platform/QtPrompter.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/window/WindowCommands.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// Which commands can be reached, with the buttons that share them.
struct Reachable {
    // Everything starts as true, so an expected state only has to list what is off.
    bool sources = true, save = true, restart = true, hint = true, solve = true, stop = true;
    bool setCurrent = true, setCurrentShown = true;
    bool buttonsAgree = true;   // every button and group item is enabled exactly when its action is
    bool print = true, exportSheet = true;
    // Compares all fields, so one QCOMPARE covers a whole state. The order of the fields matters
    // too: a test below fills a Reachable by position.
    bool operator==(const Reachable&) const = default;
};

// Reads the actions and their buttons at the moment of the call and changes nothing, so it can
// also run in the middle of a solve.
Reachable ReachableNow(GuiWindow& w)
{
    const WindowCommands& c = w.Form->Commands();
    Reachable r;
    // True only when all the sources are enabled; a single disabled one makes it false.
    r.sources = std::all_of(c.sources.begin(), c.sources.end(), [](QAction* a) { return a->isEnabled(); });
    r.save = c.save->isEnabled();
    r.restart = c.restart->isEnabled();
    r.hint = c.hint->isEnabled();
    r.solve = c.solve->isEnabled();
    r.stop = c.stop->isEnabled();
    r.setCurrent = c.setCurrent->isEnabled();
    // Kept apart from the enabled state, because this command is hidden, not just greyed, outside
    // manual entry.
    r.setCurrentShown = c.setCurrent->isVisible();
    r.print = c.print->isEnabled();
    r.exportSheet = c.exportSheet->isEnabled();
    const std::pair<const char*, QAction*> shared[] = {
        {"OpsGrp1Item0", c.sources[0]}, {"OpsGrp1Item1", c.sources[1]}, {"OpsGrp1Item2", c.sources[2]},
        {"OpsGrp1Item3", c.sources[3]}, {"OpsGrp1Item4", c.sources[4]},       {"HintBrn", c.hint},
        {"SearchBtn", c.solve},
        {"ResetBtn", c.restart},        {"SaveBtn", c.save},           {"SetCurrentBtn", c.setCurrent}};
    // One mismatch turns the flag false for good, whatever the later pairs give. The comparison
    // binds tighter than &&, so each step reads "agreed so far, and this button equals its
    // action". Stop, print and export have no button in the table.
    for (const auto& [name, action] : shared)
        r.buttonsAgree = r.buttonsAgree && w.Find<QAbstractButton>(name)->isEnabled() == action->isEnabled();
    return r;
}

// Runs `during` once, from inside the message pump of a long solve started by `start`.
void DuringALongSolve(GuiWindow& w, const std::function<void()>& start, const std::function<void()>& during)
{
    // This puzzle has no solution, so the search can't end early by finding one and leaves time
    // for the ticks below.
    w.Edit([&](Game& g) { g.State.CurrentCase = Unsolvable5x5(); });
    w.Model().ShowCase();
    int busyTicks = 0;
    QTimer pump;
    // An interval of zero fires each time events are processed, which during a solve means from
    // inside the search's own message pump.
    pump.setInterval(0);
    QObject::connect(&pump, &QTimer::timeout, [&] {
        // The count goes up only while the model is busy, and equals 3 just once: ticks 1 and 2
        // pass, tick 3 runs `during`, tick 4 and later do nothing. As the count is raised before
        // the call, events handled inside `during` can't start it a second time.
        if (w.Model().IsBusy() && ++busyTicks == 3)
            during();
    });
    pump.start();
    // Returns only when the solve has ended or been stopped; `during` runs within this call.
    start();
    pump.stop();
    // Fewer than three busy ticks mean `during` never ran, and the values a caller collects in it
    // would still be its starting values.
    QVERIFY(busyTicks >= 3);
}

// Uses the frame, title bar included, so that windows and dialogs are measured alike. For
// top-level windows the point is in screen coordinates.
QPoint Centre(const QWidget* widget) { return widget->frameGeometry().center(); }

}  // namespace

// The tests drive the real window by clicks, keys and triggered actions. Answers are queued in the
// prompter before the command that asks for them, because the question comes up inside that
// command's call.
class ActionsTest : public QObject {
    Q_OBJECT

private slots:
    void theMenusHoldEveryCommand()
    {
        GuiWindow w;
        QStringList titles;
        for (QAction* menu : w.Find<QMenuBar>("MenuBar")->actions()) {
            QStringList items;
            for (QAction* a : menu->menu()->actions())
                if (!a->isSeparator())
                    items << a->objectName();
            titles << menu->text() + ": " + items.join(' ');
        }
        // Order counts, both of the menus and of the items in them; only separators are left out.
        // A new command has to be added here in its place.
        QCOMPARE(titles, QStringList({"&Game: LoadAction GenerateAction ManualAction ModifyAction DailyAction "
                                      "SaveAction RestartAction PrintAction ExportAction StatisticsAction QuitAction",
                                      "&Edit: UndoAction RedoAction",
                                      "&Play: HintAction CheckAction SolveAction SetCurrentAction WordsAction CopyResultAction StopAction",
                                      "Vie&w: CluesAction",
                                      "&Help: UserGuideAction AboutAction"}));
        const WindowCommands& c = w.Form->Commands();
        QCOMPARE(c.save->shortcut(), QKeySequence(QKeySequence::Save));
        // The key for Quit is not fixed here, only that there is one.
        QVERIFY(!c.quit->shortcut().isEmpty());
        QCOMPARE(c.userGuide->shortcut(), QKeySequence(QKeySequence::HelpContents));
        QCOMPARE(c.hint->shortcut(), QKeySequence("Ctrl+H"));
        QCOMPARE(c.check->shortcut(), QKeySequence("F7"));
        QCOMPARE(c.stop->shortcut(), QKeySequence("Esc"));
        // Undo and redo may have several shortcuts, so these look for a key among them instead of
        // comparing the first one.
        QVERIFY(c.undo->shortcuts().contains(QKeySequence("Ctrl+Z")));
        QVERIFY(c.redo->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
        QVERIFY(c.redo->shortcuts().contains(QKeySequence("Ctrl+Y")));
        QCOMPARE(c.print->shortcut(), QKeySequence("Ctrl+P"));
    }

    void everyLabelledControlHasItsOwnAccessKey()
    {
        GuiWindow w;
        // The captions as shown are the window's own texts, unchanged by the markers.
        QStringList shown, keys;
        // Splits a text into its caption without the marker and its access key. A text without a
        // marker gives an empty key, which the check at the end refuses.
        auto note = [&](const QString& text) {
            shown << WithoutAccessKey(text);
            keys << QKeySequence::mnemonic(text).toString();
        };
        auto* pages = w.Find<QTabWidget>("PageControl1");
        for (int i = 0; i < pages->count(); ++i)
            note(pages->tabText(i));
        for (const char* name : {"OpsGrp1Item0", "OpsGrp1Item1", "OpsGrp1Item2", "OpsGrp1Item3", "OpsGrp1Item4",
                                 "HintBrn", "SearchBtn", "ResetBtn", "SaveBtn", "SetCurrentBtn"})
            note(w.Find<QAbstractButton>(name)->text());
        auto* letters = w.Find<QLabel>("Label1");
        note(letters->text());
        // The label can't take the focus itself; its access key passes the focus to its buddy, the
        // letters box.
        QCOMPARE(letters->buddy(), w.Find<QWidget>("Available"));
        // Follows the order of the calls to note: tabs, buttons, then the label. The menu titles
        // are added after this comparison and count only for their keys.
        QCOMPARE(shown, QStringList({"  Introduction  ", "Play", "Load a puzzle", "Generate a new puzzle",
                                     "Manually enter a new puzzle", "Modify the current puzzle",
                                     "Puzzle of the day", "Add a hint",
                                     "Let the program solve the current puzzle", "Restart current puzzle",
                                     "Save current puzzle...", "Set as current puzzle", "Available Letters"}));
        for (QAction* menu : w.Find<QMenuBar>("MenuBar")->actions())
            note(menu->text());
        // Tabs, buttons, the label and menus share one set of Alt keys in the window, so they are
        // checked together. If two captions both gave Alt+S, count would be 2 and the test would
        // fail.
        for (const QString& key : keys)
            QVERIFY2(key.startsWith("Alt+") && keys.count(key) == 1, qPrintable(keys.join(' ')));
    }

    // Inside an open menu a letter chooses its item: no two items of one menu share it.
    void everyMenuItemHasItsOwnAccessKey()
    {
        GuiWindow w;
        for (QAction* menu : w.Find<QMenuBar>("MenuBar")->actions()) {
            QStringList keys;
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator())
                    keys << QKeySequence::mnemonic(item->text()).toString();
            // Uniqueness is checked within one menu only, since the list starts anew for each; two
            // menus may use the same letter.
            for (const QString& key : keys)
                QVERIFY2(!key.isEmpty() && keys.count(key) == 1, qPrintable(menu->text() + ": " + keys.join(' ')));
        }
    }

    void enabledStatesFollowTheBusyAndModeRules()
    {
        // The shipped full list stands in for both lists, to keep the search going long enough for
        // the three busy ticks that DuringALongSolve needs.
        GuiWindow w("@Full.Dic", "@Full.Dic");
        ShowActive(w);
        Reachable idle;
        // Idle means that there is nothing to stop and no manual entry to take over.
        idle.stop = idle.setCurrent = idle.setCurrentShown = false;
        QCOMPARE(ReachableNow(w), idle);

        // Filled during the solve but compared after it: a failing QCOMPARE inside the lambda
        // would leave only the lambda, not the test.
        Reachable busy;
        DuringALongSolve(
            w, [&] { QTest::mouseClick(w.Find<QPushButton>("SearchBtn"), Qt::LeftButton); },
            [&] {
                busy = ReachableNow(w);
                // Ends the search once the state has been read; otherwise it would run through the
                // whole pool.
                w.Model().StopPanelClick();
            });
        // By position: the five commands from sources to solve are off, stop is on, setCurrent is
        // off and hidden, the buttons agree, print and exportSheet are off.
        Reachable searching{false, false, false, false, false, true, false, false, true, false, false};
        QCOMPARE(busy, searching);
        // The message carries the number of tests made, so the expected text is built from the
        // search's own count.
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{SearchStoppedMessage(w.Model().Search().Tests()).Filled()});
        QCOMPARE(ReachableNow(w), idle);   // all back once the search ends

        // Manual entry: Set as current becomes a command of its own, in the menu as on the page.
        w.Prompter.OptionsAnswers.push_back([] { return true; });
        // The click opens the options dialog, which the queued answer accepts, so manual entry has
        // begun when the click returns.
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item2"), Qt::LeftButton);
        QCOMPARE(w.Model().State().PuzzleMode, pmManualEntry);
        Reachable manual;
        // Compared with idle, Set as current is now on and shown, while print and export are off.
        manual.stop = manual.print = manual.exportSheet = false;
        QCOMPARE(ReachableNow(w), manual);
    }

    // Ctrl+N on the introduction: the generated puzzle is shown on the play page.
    void aSourceFromTheMenuShowsThePlayPage()
    {
        GuiWindow w;
        ShowActive(w);
        auto* pages = w.Find<QTabWidget>("PageControl1");
        pages->setCurrentIndex(0);
        w.Prompter.OptionsAnswers.push_back([] { return true; });
        // The key goes to the grid although the introduction is in front: the shortcut belongs to
        // the window, and the grid is still part of it.
        w.Key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.Case().Name, std::string("GenCase"));
        QCOMPARE(pages->currentIndex(), 1);
    }

    void shortcutsReachTheirHandlers()
    {
        GuiWindow w;
        ShowActive(w);
        // Ctrl+S: the name question of a save.
        w.Prompter.InputAnswers.push_back(std::nullopt);
        // The queued nullopt gives no name, so the save goes no further than its question and the
        // log holds that one entry.
        w.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.Prompter.Log.size(), std::size_t(1));
        // Searching backwards from position 0 can only match at the start, so this is a test for
        // the prefix.
        QVERIFY2(w.Prompter.Log[0].rfind("input: ", 0) == 0, w.Prompter.Log[0].c_str());
        // Ctrl+H: a hint on the default puzzle, whose solution is known.
        const std::size_t pool = w.Case().FillLetters.size();
        w.Key(Qt::Key_H, Qt::ControlModifier);
        // The hint takes one letter out of the pool and, as the next check shows, costs one point:
        // the score goes from 0 to -1.
        QCOMPARE(w.Case().FillLetters.size(), pool - 1);
        QCOMPARE(w.Model().State().Score, -1);
        // Still the one entry from Ctrl+S: the hint neither asked nor reported anything.
        QCOMPARE(w.Prompter.Log.size(), std::size_t(1));
        QVERIFY(w.Prompter.Unexpected.empty());
    }

    void aShortcutFromTheLettersBoxAsksNoModifyQuestion()
    {
        GuiWindow w;
        ShowActive(w);
        QWidget* box = w.Find<QWidget>("Available");
        box->setFocus();
        // Ctrl+H from the box: the Ctrl press alone reaches the box first.
        const std::size_t pool = w.Case().FillLetters.size();
        // Sent as separate events, as a keyboard does. The box sees a lone Control press before
        // the H, and must not take it for an attempt to edit the letters.
        QTest::keyPress(box, Qt::Key_Control);
        QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
        QTest::keyRelease(box, Qt::Key_Control);
        QCOMPARE(w.Prompter.Questions, std::vector<std::string>{});
        QCOMPARE(w.Case().FillLetters.size(), pool - 1);
        // A letter still asks, as it always has.
        w.Prompter.Answers.push_back(Answer::No);
        // The answer is queued first because the question comes up while the key is being handled.
        // The count of 1 also shows that Ctrl+H added none.
        QTest::keyClick(box, Qt::Key_X);
        QCOMPARE(w.Prompter.Questions.size(), std::size_t(1));
    }

    void escapeStopsASolveAndOtherShortcutsAreRefused()
    {
        GuiWindow w("@Full.Dic", "@Full.Dic");
        ShowActive(w);
        w.Edit([&](Game& g) { g.State.CurrentCase = Unsolvable5x5(); });
        w.Model().ShowCase();
        // The click returns when the search is through, and its number of tests is the measure for
        // the stopped run below. It is copied because the second search changes the count.
        QTest::mouseClick(w.Find<QPushButton>("SearchBtn"), Qt::LeftButton);   // the whole search
        const std::int64_t whole = w.Model().Search().Tests();
        // Drops what the full search reported, so that the log shows only the second run.
        w.Prompter.Log.clear();

        std::string poolThen;
        std::size_t logThen = 0;
        DuringALongSolve(
            w, [&] { QTest::mouseClick(w.Find<QPushButton>("SearchBtn"), Qt::LeftButton); },
            [&] {
                // Taken before any key is sent, to show that the solve itself had logged nothing
                // by then.
                logThen = w.Prompter.Log.size();
                w.Key(Qt::Key_H, Qt::ControlModifier);
                w.Key(Qt::Key_S, Qt::ControlModifier);
                // Copied while the solve is still running, so it shows the pool as the refused
                // hint left it.
                poolThen = w.Case().FillLetters;
                QVERIFY(w.Model().IsBusy());
                // Escape has to come last: once the search stops, the other shortcuts would be
                // allowed again and the refusal would go untested.
                w.Key(Qt::Key_Escape);
            });
        QCOMPARE(logThen, std::size_t(0));
        QCOMPARE(poolThen, std::string("AACDEEGGHHIKNOOOPRRSSTTUU"));   // no hint while busy
        // No save question; the Escape says the search was stopped.
        QCOMPARE(w.Prompter.Log,
                 std::vector<std::string>{"inform: " + SearchStoppedMessage(w.Model().Search().Tests()).Filled()});
        // Fewer tests than the full run prove that Escape cut the search short, not that it
        // happened to finish.
        QVERIFY(w.Model().Search().Tests() < whole);
        QVERIFY(!w.Model().IsBusy());
    }

    void quitAsksTheSaveQuestion()
    {
        GuiWindow w;
        ShowActive(w);
        // Without an unsaved change there would be no question, so the flag is set directly.
        w.Edit([](Game& g) { g.State.Modified = true; });   // a change to save
        w.Prompter.Answers.push_back(Answer::Cancel);
        w.Key(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(w.Prompter.Questions, std::vector<std::string>{"Save current case first?"});
        // Cancel gives up quitting as well as saving, so the window has to stay open.
        QVERIFY(w.Form->isVisible());

        w.Prompter.Answers.push_back(Answer::No);
        // Triggers the action itself instead of its key, and must reach the same question. This
        // time the answer No lets the window close without saving.
        w.Form->Commands().quit->trigger();   // from the menu
        QCOMPARE(w.Prompter.Questions.size(), std::size_t(2));
        QVERIFY(!w.Form->isVisible());
    }

    void aboutNamesTheProgramItsListsAndTheGuide()
    {
        GuiWindow w;
        w.Form->show();
        QString text, title;
        // Queued before the trigger, because the box runs its own event loop and trigger returns
        // only once it is closed. The timer fires inside that loop, reads the box and accepts it.
        // If no box came up, both strings would stay empty and the checks fail.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                title = box->windowTitle();
                box->accept();
            }
        });
        w.Form->Commands().about->trigger();
        QCOMPARE(title, QString("About Quadlex"));
        for (const char* part : {"Quadlex 3.01", "SCOWL", "Kevin Atkinson", "CC-BY-4.0", "WordNet", "Princeton", "user guide",
                                 "GNU General Public License", "GPL-3.0-or-later"})
            QVERIFY2(text.contains(part), part);
        // The address is compared in its HTML-escaped form, as it stands in the box's text: an &
        // in it would appear there as &amp;.
        QVERIFY(text.contains(w.Form->GuideAddress().toString().toHtmlEscaped()));
    }

    void dialogsOpenOverTheMiddleOfTheWindow()
    {
        GuiWindow w;
        // Small enough for the test screen, so that no dialog is pushed back inside it.
        w.Form->setGeometry(60, 40, 700, 520);
        ShowActive(w);
        const QPoint middle = Centre(w.Form.get());
        // The options dialog, shown by the real window.
        QPoint options;
        // Runs inside the dialog once it is shown, and has to close it, or the click below would
        // not return. If it never ran, `options` would stay at 0,0, far from the window's middle.
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& dlg) {
            options = Centre(&dlg);
            dlg.reject();
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item1"), Qt::LeftButton);
        // Allows a few pixels for rounding, both directions added up: 2 across and 1 down make 3
        // and pass, 3 and 2 make 5 and fail.
        QVERIFY2((options - middle).manhattanLength() <= 4,
                 qPrintable(QString("%1,%2 vs %3,%4").arg(options.x()).arg(options.y()).arg(middle.x()).arg(middle.y())));
        // A message box of the Qt prompter.
        QtPrompter boxes(w.Form.get());
        // Gives the prompter's message boxes to the real Qt ones, as a scripted answer has no
        // place on the screen to measure.
        w.Prompter.RealBoxes = &boxes;
        QPoint message;
        // Has to be queued before the hint is triggered, since the box holds up that call until
        // something closes it.
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                message = Centre(box);
                box->close();
            }
        });
        // Without a solution the hint command can only show its message, which is the box measured
        // here.
        w.Edit([](Game& g) { g.State.CurrentCase.Solution.clear(); });
        w.Form->Commands().hint->trigger();   // "Hints are only available for solved puzzles"
        QCOMPARE(w.Prompter.Informs, std::vector<std::string>{"Hints are only available for solved puzzles"});
        QVERIFY2((message - middle).manhattanLength() <= 4,
                 qPrintable(QString("%1,%2 vs %3,%4").arg(message.x()).arg(message.y()).arg(middle.x()).arg(middle.y())));
    }
};

// Gives the test program its main function, with the QApplication that the windows need. The moc
// include has to stay, as the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(ActionsTest)
#include "actions_test.moc"
