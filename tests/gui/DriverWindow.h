#pragma once
// The real program for the drivers that run under Xvfb (screenshots, workflow tour): the shipped
// word lists and a puzzle file in a scratch folder, the main window with its two dialogs,
// centred, shown and active.
#include <memory>

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/U_QuadlexOptionsDlg.h"
#include "app/U_Quadlexes.h"
#include "puzzle/U_PuzzleDlg.h"

namespace quadlex {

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
        Form = std::make_unique<TForm1>(nullptr, (Folder.path() + "/").toStdString());
        PuzzleDlg = std::make_unique<TPuzzleDlg>(Form.get());
        OptionsDlg = std::make_unique<TQuadlexOptionsDlg>(Form->Model(), Form.get());
        Form->SetDialogs(PuzzleDlg.get(), OptionsDlg.get());
        QRect frame = Form->frameGeometry();
        frame.moveCenter(Form->screen()->availableGeometry().center());
        Form->move(frame.topLeft());
        Form->show();
        Form->activateWindow();
        return QTest::qWaitForWindowExposed(Form.get()) && QTest::qWaitForWindowActive(Form.get());
    }

    QTemporaryDir Folder;
    // The dialogs are the window's children, so they go before it.
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TPuzzleDlg> PuzzleDlg;
    std::unique_ptr<TQuadlexOptionsDlg> OptionsDlg;
};

}  // namespace quadlex
