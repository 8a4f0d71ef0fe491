#pragma once
// The real program for the drivers that run under Xvfb (screenshots, workflow tour): the shipped
// word lists and a puzzle file in a scratch folder, the main window (with its two dialogs),
// centred, shown and active.
#include <memory>

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "gui/dialogs/NewPuzzleOptionsDialog.h"
#include "gui/dialogs/PuzzleListDialog.h"
#include "gui/window/MainWindow.h"

namespace quadlex {

// A change of the play state that the walk makes without a handler (a mode to start from, a
// close without the save question).
template <class Change>
void SetState(MainWindow& form, Change change)
{
    Game g = form.Model().Snapshot();
    change(g.State);
    form.Model().Restore(std::move(g));
}

class DriverWindow {
public:
    DriverWindow(const QString& dataDir, const char* puzzleFile)
    {
        for (const char* list : {"General.Dic", "Full.Dic"})
            QFile::copy(dataDir + "/" + list, Folder.path() + "/" + list);
        QFile ini(Folder.path() + "/PuzzleFile.ini");
        if (ini.open(QIODevice::WriteOnly))
            ini.write(puzzleFile);
    }

    // Builds and shows the window; false when it never became exposed and active.
    bool Show()
    {
        Form = std::make_unique<MainWindow>((Folder.path() + "/").toStdString());
        Form->PlaceOnScreen();
        Form->show();
        Form->activateWindow();
        return QTest::qWaitForWindowExposed(Form.get()) && QTest::qWaitForWindowActive(Form.get());
    }

    QTemporaryDir Folder;
    std::unique_ptr<MainWindow> Form;   // with its two dialogs
};

}  // namespace quadlex
