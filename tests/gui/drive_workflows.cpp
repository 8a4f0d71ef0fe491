// A walk through every workflow of the real program (Qt message boxes and dialogs, the shipped
// word lists in a scratch folder), capturing the whole X screen at each step with ImageMagick's
// `import`, so that a person can look at what the window shows. Not a test: run it under Xvfb,
//   xvfb-run -a -s "-screen 0 1280x900x24" quadlex_drive_workflows DATA_DIR OUT_DIR
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "DriverWindow.h"
#include "gui/grid/GridWidget.h"

using namespace quadlex;

namespace {

// Drives the real main window through one long session with synthetic mouse clicks and keystrokes,
// saving a numbered screenshot after each stage. Modal windows are answered by polling handlers
// that must be armed before the click, key or close that opens them, since that call may not
// return until the window is gone. Each stage starts from the puzzle, options and mode the
// previous one left, so reordering stages changes what later ones show. The exit code says only
// whether the walk could start, not whether the screens look right.
QString g_out;
int g_shot = 0;

// Eight rounds of 25 ms give repaints and queued events about 200 ms. Timers fire during the wait
// too, so handlers that are already armed can run inside this call.
void Settle(int rounds = 8)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QTest::qWait(25);
    }
}

void Shot(const QString& what)
{
    Settle();
    const QString file = QString("%1/%2-%3.png").arg(g_out).arg(++g_shot, 2, 10, QChar('0')).arg(what);
    // Blocks without running the event loop, so the window cannot change during the capture. A
    // non-zero result is only printed as "failed" and the walk goes on.
    const int rc = QProcess::execute("import", {"-window", "root", file});
    const QWidget* active = QApplication::activeWindow();
    const QWidget* focus = active ? active->focusWidget() : nullptr;
    std::printf("%s: %s (active: %s, focus: %s)\n", qPrintable(file), rc == 0 ? "ok" : "failed",
                active ? qPrintable(active->objectName()) : "none", focus ? qPrintable(focus->objectName()) : "none");
}

// Runs `act` on the next modal window of type T once it is on screen, after a screenshot.
template <class T>
void WhenShown(const QString& what, std::function<void(T*)> act)
{
    // On the heap because it must outlive this call: it keeps polling every 40 ms, also inside a
    // dialog's own event loop, until a matching window turns up.
    auto* timer = new QTimer;
    timer->setInterval(40);
    QObject::connect(timer, &QTimer::timeout, [timer, what, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            // Must come before Shot, which runs events while the same window is still active; a
            // live timer would enter this handler again.
            timer->stop();
            timer->deleteLater();
            // Taken before act, which may change or close the window.
            Shot(what);
            QString text = w->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(w)))
                text = box->text().replace('\n', " | ");
            std::printf("  %s: %s\n", qPrintable(what), qPrintable(text));
            act(w);
        }
    });
    timer->start();
}

// button() returns null for a button the box lacks, so b has to be one that the box shows.
void Press(QMessageBox* box, QMessageBox::StandardButton b)
{
    QTest::mouseClick(box->button(b), Qt::LeftButton);
}

// Cells are listed row by row. In Default, the B at index 2 of GridLetters is column 2 of the top
// row, and FillLetters holds the other eight letters of TUBERAANY.
const char* const kPuzzles =
    "[Default]\r\nSize=3\r\nFillLetters=AAENRTUY\r\nGridLetters=..B......\r\nSolution=TUBERAANY\r\n"
    "Dictionary=0\r\nUnique=1\r\nHighscore=16\r\n"
    "[Scone]\r\nSize=5\r\nFillLetters=ACEEEEEEHINNNNORRRSTTVV\r\nGridLetters=S...........E............\r\n"
    "Solution=SCONEHAVENINERTNERVEESTER\r\nDictionary=0\r\nUnique=1\r\nHighscore=0\r\n";

// Finds a puzzle source by object name. As used below, 0 loads, 1 generates, 2 starts manual entry
// and 3 modifies the current puzzle.
QRadioButton* Source(MainWindow& form, int i)
{
    return form.findChild<QRadioButton*>(QString("OpsGrp1Item%1").arg(i));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Unbuffered, so the log stays in step with the walk even when stdout is a pipe or the run
    // dies midway.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    g_out = QDir(argv[2]).absolutePath();
    QDir().mkpath(g_out);
    DriverWindow window(argv[1], kPuzzles);
    if (!window.Show())
        return 1;
    MainWindow& form = *window.Form;
    auto* grid = form.findChild<GridWidget*>("Grid");
    auto* box = form.findChild<QLineEdit*>("Available");
    auto* pages = form.findChild<QTabWidget*>("PageControl1");
    Shot("intro");
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    Shot("play");

    // Load a puzzle: the list, Down to Scone, OK.
    WhenShown<PuzzleListDialog>("load-list", [](PuzzleListDialog* d) {
        QTest::keyClick(d->PuzzleList(), Qt::Key_Down);
        QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(Source(form, 0), Qt::LeftButton);
    Shot("loaded-scone");

    // Generate a 4x4 puzzle.
    WhenShown<NewPuzzleOptionsDialog>("generate-options", [](NewPuzzleOptionsDialog* d) {
        // Picked by position among the group's buttons: 0, 1 and 2 are 3x3, 4x4 and 5x5.
        QTest::mouseClick(d->Sizegrp()->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
        QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(Source(form, 1), Qt::LeftButton);
    Shot("generated-4x4");

    // Generate 5x5 from the Large list with unique words, STOP clicked while it runs.
    WhenShown<NewPuzzleOptionsDialog>("generate-options-5x5", [](NewPuzzleOptionsDialog* d) {
        QTest::mouseClick(d->DicGrp()->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
        QTest::mouseClick(d->Sizegrp()->findChildren<QRadioButton*>().at(2), Qt::LeftButton);
        QTest::mouseClick(d->UniqueWordsBox(), Qt::LeftButton);
        QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    });
    // Set before the click that starts generation, because that click may return only when
    // generation is over.
    QTimer::singleShot(300, [&form] {
        // Leaving before the next handler is armed matters: a poll with no box of its own would
        // stay alive and press Ok on a later, unrelated message box.
        if (!form.Model().IsBusy()) {
            std::printf("  the 5x5 generation had ended before STOP\n");
            return;
        }
        Shot("generating-stop-panel");
        WhenShown<QMessageBox>("generate-stopped", [](QMessageBox* m) { Press(m, QMessageBox::Ok); });
        QTest::mouseClick(form.findChild<QWidget*>("StopPanel"), Qt::LeftButton);
    });
    QTest::mouseClick(Source(form, 1), Qt::LeftButton);
    Shot("after-generate-5x5");

    // Manual entry of a 3x3 puzzle (Medium, 3x3, duplicates allowed).
    WhenShown<NewPuzzleOptionsDialog>("manual-options", [](NewPuzzleOptionsDialog* d) {
        QTest::mouseClick(d->DicGrp()->findChildren<QRadioButton*>().at(0), Qt::LeftButton);
        QTest::mouseClick(d->Sizegrp()->findChildren<QRadioButton*>().at(0), Qt::LeftButton);
        // A click flips the box rather than setting it, so the outcome depends on the state the
        // dialog opens with.
        QTest::mouseClick(d->UniqueWordsBox(), Qt::LeftButton);
        QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(Source(form, 2), Qt::LeftButton);
    Shot("manual-blank");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, "tuberaany");
    Shot("manual-letters-typed");
    // CellRect takes column, then row, so this is the top right cell, where Default also has its
    // B.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(2, 0).center());
    QTest::keyClick(grid, 'b');
    Shot("manual-hint-typed");
    WhenShown<QMessageBox>("set-current-question", [](QMessageBox* m) { Press(m, QMessageBox::Yes); });
    QTest::mouseClick(form.findChild<QPushButton*>("SetCurrentBtn"), Qt::LeftButton);
    Shot("manual-set-as-current");
    WhenShown<QMessageBox>("solve-result", [](QMessageBox* m) { Press(m, QMessageBox::Ok); });
    QTest::mouseClick(form.findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    Shot("manual-solved");

    // Modify the current puzzle: unsaved changes are offered for saving first (No).
    WhenShown<QMessageBox>("modify-save-question", [](QMessageBox* m) {
        // Armed before No is pressed, as the options dialog may follow straight from that answer.
        WhenShown<NewPuzzleOptionsDialog>("modify-options", [](NewPuzzleOptionsDialog* d) {
            QTest::mouseClick(d->DicGrp()->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
            QTest::mouseClick(d->OkButton(), Qt::LeftButton);
        });
        Press(m, QMessageBox::No);
    });
    QTest::mouseClick(Source(form, 3), Qt::LeftButton);
    Shot("modify-mode");

    // A key in the letters box during play offers modify mode (No).
    SetState(form, [](PlayState& s) { s.PuzzleMode = pmPlay; });
    WhenShown<QMessageBox>("letters-box-question", [](QMessageBox* m) { Press(m, QMessageBox::No); });
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, 'x');
    Shot("after-letters-box-no");

    // Save current puzzle...: the grid question, the name prompt.
    QTest::mouseClick(form.findChild<QPushButton*>("ResetBtn"), Qt::LeftButton);
    // Puts a letter back on the grid after the reset, so that saving has a started grid to ask
    // about.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(0, 0).center());
    QTest::keyClick(grid, 't');
    WhenShown<QMessageBox>("save-grid-question", [](QMessageBox* m) {
        // Both polls look for a QMessageBox, so Press(m) must follow with no wait or Shot in
        // between; otherwise this one could catch the first question, still open.
        WhenShown<QMessageBox>("save-warning", [](QMessageBox* w) {
            WhenShown<QInputDialog>("save-name", [](QInputDialog* d) {
                d->setTextValue("My first puzzle");
                Shot("save-name-typed");
                d->accept();
            });
            Press(w, QMessageBox::Yes);
        });
        Press(m, QMessageBox::Yes);
    });
    QTest::mouseClick(form.findChild<QPushButton*>("SaveBtn"), Qt::LeftButton);
    Shot("saved");

    // Close with unsaved changes: Cancel keeps the window.
    SetState(form, [](PlayState& s) { s.Modified = true; });
    WhenShown<QMessageBox>("close-question", [](QMessageBox* m) { Press(m, QMessageBox::Cancel); });
    form.close();
    Shot("after-close-cancel");

    QFile saved(window.Folder.path() + "/PuzzleFile.ini");
    if (saved.open(QIODevice::ReadOnly))
        std::printf("PuzzleFile.ini:\n%s\n", saved.readAll().replace("\r", "").constData());
    // Undoes the flag set by hand above; a later close could otherwise ask again with no handler
    // armed to answer.
    SetState(form, [](PlayState& s) { s.Modified = false; });
    return 0;
}
