#pragma once
// The real main window for window tests: a temporary program folder with word lists, the
// window and its two dialogs wired to a scripted prompter. The prompter can hand the options
// dialog and the list dialog to the real ones, with a step that runs while they are shown.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ScriptedPrompter.h"
#include "gui/dialogs/NewPuzzleOptionsDialog.h"
#include "gui/dialogs/PuzzleListDialog.h"
#include "gui/grid/GridWidget.h"
#include "gui/window/MainWindow.h"

namespace quadlex::testing {

// A 5 x 5 pool that the Large list cannot square: the search runs through all of it.
inline PuzzleRecord Unsolvable5x5()
{
    PuzzleRecord c;
    c.Name = "Long";
    c.Size = 5;
    c.FillLetters = "AACDEEGGHHIKNOOOPRRSSTTUU";
    c.GridLetters = std::string(25, '.');
    c.InitialGrid = c.GridLetters;
    c.Dictionary = 1;
    return c;
}

// The words of the default puzzle (rows TUB ERA ANY, columns TEA URN BAY) and a few more.
inline const char* const kMediumWords = "any are at bay ear era tea tub tubs urn\n";
// The Large list has one word more, so a test can tell which list is loaded.
inline const char* const kLargeWords = "any are at bay ear era tea tub tubs urn zebra\n";

// A scripted prompter whose queues also answer the window's two dialogs, which the window
// shows itself: `DuringOptions` and `DuringPuzzles` run inside the real dialog once it is shown
// (they must close it); `OptionsAnswers` and `PuzzleAnswers` answer it without a click, as the
// core tests' window does. A dialog with nothing queued is unexpected and closes with Cancel.
class DialogPrompter : public ScriptedPrompter {
public:
    std::deque<std::function<void(NewPuzzleOptionsDialog&)>> DuringOptions;
    std::deque<std::function<void(PuzzleListDialog&)>> DuringPuzzles;
    std::deque<std::function<bool()>> OptionsAnswers;
    std::deque<std::function<bool(const std::vector<std::string>&, int&)>> PuzzleAnswers;
};

// Runs the next queued step when one of the window's dialogs is shown.
class DialogScript : public QObject {
public:
    DialogScript(DialogPrompter& prompter, MainWindow& form) : m_prompter(prompter), m_form(form)
    {
        form.OptionsDialog().installEventFilter(this);
        form.PuzzleList().installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (watched == &m_form.OptionsDialog())
                QTimer::singleShot(0, &m_form.OptionsDialog(), [this] { OptionsShown(); });
            else if (watched == &m_form.PuzzleList())
                QTimer::singleShot(0, &m_form.PuzzleList(), [this] { PuzzlesShown(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void OptionsShown()
    {
        NewPuzzleOptionsDialog& dlg = m_form.OptionsDialog();
        m_prompter.Log.push_back("options");
        if (!m_prompter.DuringOptions.empty()) {
            auto step = std::move(m_prompter.DuringOptions.front());
            m_prompter.DuringOptions.pop_front();
            step(dlg);
        } else if (!m_prompter.OptionsAnswers.empty()) {
            auto answer = std::move(m_prompter.OptionsAnswers.front());
            m_prompter.OptionsAnswers.pop_front();
            dlg.done(answer() ? QDialog::Accepted : QDialog::Rejected);
        } else {
            m_prompter.noteUnexpected("options");
            dlg.reject();
        }
    }
    void PuzzlesShown()
    {
        PuzzleListDialog& dlg = m_form.PuzzleList();
        m_prompter.Log.push_back("puzzles");
        if (!m_prompter.DuringPuzzles.empty()) {
            auto step = std::move(m_prompter.DuringPuzzles.front());
            m_prompter.DuringPuzzles.pop_front();
            step(dlg);
        } else if (!m_prompter.PuzzleAnswers.empty()) {
            auto answer = std::move(m_prompter.PuzzleAnswers.front());
            m_prompter.PuzzleAnswers.pop_front();
            std::vector<std::string> names;
            for (int i = 0; i < dlg.PuzzleList()->count(); ++i)
                names.push_back(dlg.PuzzleList()->item(i)->text().toStdString());
            int selected = dlg.PuzzleList()->currentRow();
            const bool ok = answer(names, selected);
            dlg.PuzzleList()->setCurrentRow(selected);
            dlg.done(ok ? QDialog::Accepted : QDialog::Rejected);
        } else {
            m_prompter.noteUnexpected("puzzles");
            dlg.reject();
        }
    }

    DialogPrompter& m_prompter;
    MainWindow& m_form;
};

class GuiWindow {
public:
    QTemporaryDir Folder;
    DialogPrompter Prompter;
    std::unique_ptr<MainWindow> Form;
    std::unique_ptr<DialogScript> Script;

    // `medium`/`large`: the word lists' text, or "@" and the name of a shipped list to copy.
    explicit GuiWindow(const char* medium = kMediumWords, const char* large = kLargeWords)
    {
        WriteList("General.Dic", medium);
        WriteList("Full.Dic", large);
        Form = std::make_unique<MainWindow>(Prompter, Prompter, Dir().toStdString());
        Script = std::make_unique<DialogScript>(Prompter, *Form);
    }
    ~GuiWindow()
    {
        Script.reset();
        Form.reset();
    }

    QString Dir() const { return Folder.path() + "/"; }

    // Shows the window on the play page and gives the grid the focus.
    void ShowPlay()
    {
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Grid()->setFocus();
        QApplication::processEvents();
    }

    template <class W>
    W* Find(const char* name) const
    {
        W* w = Form->findChild<W*>(name);
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    GridWidget* Grid() const { return Find<GridWidget>("Grid"); }
    MainModel& Model() { return Form->Model(); }
    const PuzzleRecord& Case() { return Form->Model().Puzzle(); }
    // A change of the state that no handler makes, for a test's starting position.
    void Edit(const std::function<void(Game&)>& change)
    {
        Game g = Model().Snapshot();
        change(g);
        Model().Restore(std::move(g));
    }

    // Typing on the grid: the key of the letter with its character, as a keyboard sends it.
    void Type(const char* letters)
    {
        for (const char* p = letters; *p; ++p)
            QTest::keyClick(Grid(), *p);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(Grid(), key, mods); }
    void SetCell(int col, int row) { Model().GridSelectCell(col, row); }

private:
    void WriteList(const QString& name, const char* words)
    {
        const QString target = Dir() + name;
        if (words[0] == '@') {
            if (!QFile::copy(QStringLiteral(QUADLEX_SOURCE_DIR "/data/") + (words + 1), target))
                qFatal("cannot copy the shipped %s", words + 1);
            return;
        }
        QFile f(target);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(target));
        f.write(words);
    }
};

// Shows the play page in the active window, where window shortcuts apply.
inline void ShowActive(GuiWindow& w)
{
    w.ShowPlay();
    w.Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.Form.get()));
    w.Grid()->setFocus();
}

}  // namespace quadlex::testing
