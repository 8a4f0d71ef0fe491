#pragma once
// The real main window for window tests: a temporary program folder with word lists, the
// window and its two dialogs wired to a scripted prompter. The prompter can hand the options
// dialog and the list dialog to the real ones, with a step that runs while they are shown.
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ScriptedPrompter.h"
#include "app/U_QuadlexOptionsDlg.h"
#include "app/U_Quadlexes.h"
#include "play/GridWidget.h"
#include "puzzle/U_PuzzleDlg.h"

namespace quadlex::testing {

// The words of the default puzzle (rows TUB ERA ANY, columns TEA URN BAY) and a few more.
inline const char* const kMediumWords = "any are at bay ear era tea tub tubs urn\n";
// The Large list has one word more, so a test can tell which list is loaded.
inline const char* const kLargeWords = "any are at bay ear era tea tub tubs urn zebra\n";

// A scripted prompter that runs the real dialogs when a test asks for it: `DuringOptions` and
// `DuringPuzzles` run inside the shown dialog (they must close it).
class DialogPrompter : public ScriptedPrompter {
public:
    TQuadlexOptionsDlg* Options = nullptr;
    TPuzzleDlg* Puzzles = nullptr;
    std::deque<std::function<void(TQuadlexOptionsDlg&)>> DuringOptions;
    std::deque<std::function<void(TPuzzleDlg&)>> DuringPuzzles;

    bool showOptionsDialog() override
    {
        if (DuringOptions.empty() || !Options)
            return ScriptedPrompter::showOptionsDialog();
        Log.push_back("options");
        auto step = std::move(DuringOptions.front());
        DuringOptions.pop_front();
        TQuadlexOptionsDlg* dlg = Options;
        QTimer::singleShot(0, dlg, [dlg, step] { step(*dlg); });
        return dlg->exec() == QDialog::Accepted;
    }

    bool showPuzzleDialog(const std::vector<std::string>& names, int& selected) override
    {
        if (DuringPuzzles.empty() || !Puzzles)
            return ScriptedPrompter::showPuzzleDialog(names, selected);
        Log.push_back("puzzles");
        auto step = std::move(DuringPuzzles.front());
        DuringPuzzles.pop_front();
        TPuzzleDlg* dlg = Puzzles;
        QTimer::singleShot(0, dlg, [dlg, step] { step(*dlg); });
        return dlg->Run(names, selected);
    }
};

class GuiWindow {
public:
    QTemporaryDir Folder;
    DialogPrompter Prompter;
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TPuzzleDlg> PuzzleDlg;
    std::unique_ptr<TQuadlexOptionsDlg> OptionsDlg;

    // `medium`/`large`: the word lists' text, or "@" and the name of a shipped list to copy.
    explicit GuiWindow(const char* medium = kMediumWords, const char* large = kLargeWords)
    {
        WriteList("General.Dic", medium);
        WriteList("Full.Dic", large);
        Form = std::make_unique<TForm1>(&Prompter, Dir().toStdString());
        PuzzleDlg = std::make_unique<TPuzzleDlg>(Form.get());
        OptionsDlg = std::make_unique<TQuadlexOptionsDlg>(Form->Model(), Form.get());
        Form->SetDialogs(PuzzleDlg.get(), OptionsDlg.get());
        Prompter.Options = OptionsDlg.get();
        Prompter.Puzzles = PuzzleDlg.get();
    }
    ~GuiWindow()
    {
        OptionsDlg.reset();
        PuzzleDlg.reset();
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
    TCaserec& Case() { return Form->Model().State.CurrentCase; }

    // Typing on the grid: the key of the letter with its character, as a keyboard sends it.
    void Type(const char* letters)
    {
        for (const char* p = letters; *p; ++p)
            QTest::keyClick(Grid(), *p);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(Grid(), key, mods); }
    void SetCell(int col, int row) { Model().Grid.SetCurrent(col, row); }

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

}  // namespace quadlex::testing
