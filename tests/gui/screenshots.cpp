// The README's screenshots: the real program (Qt prompter, real dialogs, the shipped word lists
// in a scratch folder) driven by key events into the states shown, each window captured from the
// X display with ImageMagick's `import`. Run under Xvfb by scripts/screenshots.sh.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "DriverWindow.h"
#include "gui/dialogs/StatisticsDialog.h"
#include "gui/grid/GridWidget.h"
#include "gui/platform/Theme.h"

using namespace quadlex;

namespace {

// The absolute output folder. main sets it before the first Capture, which builds its file names
// from it.
QString g_out;

// Runs events for at least 300 ms in ten short rounds. The picture is taken by another process
// from the X display, so the window must have been painted there and not just have its repaint
// queued.
void Settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

// Waits for `import` to finish and takes any result but 0 as a failure, including the negative
// values QProcess::execute returns when the program cannot start or crashes. A failure is reported
// and returned, so the caller can go on to the next picture.
bool Capture(QWidget* window, const QString& name)
{
    Settle();
    const QString file = g_out + "/" + name;
    const int rc = QProcess::execute("import", {"-window", QString::number(window->winId()), file});
    std::printf("%s: %s\n", qPrintable(file), rc == 0 ? "ok" : "failed");
    return rc == 0;
}

// Runs `act` on the next modal dialog of type T once it is on screen.
template <class T>
void WhenShown(std::function<void(T*)> act)
{
    // Call this before the step that opens the dialog: a modal dialog holds up its caller until it
    // closes, and this timer then fires from the dialog's own event loop. It looks every 50 ms and
    // acts once.
    auto* timer = new QTimer;
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            // The timer is stopped before `act` runs, because Capture processes events and another
            // tick would start `act` a second time on the same dialog. Deletion is put off since
            // this code runs inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

// The contrast of every text role as the window draws it under the palette it runs with.
void ReportContrast(MainWindow& form)
{
    const auto role = [](const char* what, const QColor& text, const QColor& paper) {
        std::printf("contrast %-34s %s on %s  %5.2f:1\n", what, qPrintable(text.name()), qPrintable(paper.name()),
                    ContrastRatio(text, paper));
    };
    const auto widget = [&](const char* what, const char* name, QPalette::ColorRole ink, QPalette::ColorRole paper) {
        const QWidget* w = form.findChild<QWidget*>(name);
        if (!w)
            w = form.window()->findChild<QWidget*>(name);
        role(what, w->palette().color(ink), w->palette().color(paper));
    };
    const Theme& theme = Theme::Current();
    widget("introduction", "Memo2", QPalette::Text, QPalette::Base);
    widget("guideline memos", "PlayMemo", QPalette::Text, QPalette::Base);
    widget("puzzle labels", "CurrentLbl", QPalette::WindowText, QPalette::Window);
    widget("other labels (Score, Available...)", "ScoreLbl", QPalette::WindowText, QPalette::Window);
    widget("letters box", "Available", QPalette::Text, QPalette::Base);
    widget("buttons", "SaveBtn", QPalette::ButtonText, QPalette::Button);
    widget("banner", "StaticText1", QPalette::WindowText, QPalette::Window);
    widget("STOP panel", "StopPanel", QPalette::WindowText, QPalette::Window);
    // From here the colours come from the theme, not from a widget's palette, as the letters and
    // the front tab have colours of their own. Only the grid's plain paper is worked out from the
    // grid's palette.
    role("tab in front", theme.tabHighlightText, theme.tabHighlight);
    const QColor paper = theme.GridPaper(form.findChild<QWidget*>("Grid")->palette());
    role("grid letter, no solution known", theme.inkPlain, paper);
    role("grid letter right", theme.inkRight, paper);
    role("given letter", theme.inkGiven, theme.gridGivenPaper);
    role("grid letter wrong", theme.inkWrong, paper);
    role("right letter on the current cell", theme.inkRight, theme.gridFocus);
    role("wrong letter on the current cell", theme.inkWrong, theme.gridFocus);
    // The dialogs are looked up before either has been opened, so they must exist as named
    // children of the window from the start.
    widget("options dialog", "QuadlexOptionsDlg", QPalette::WindowText, QPalette::Window);
    widget("puzzle list dialog", "PuzzleDlg", QPalette::WindowText, QPalette::Window);
    widget("puzzle list entries", "PuzzleList", QPalette::Text, QPalette::Base);
}

// FillLetters holds just the letters still to be placed: 8 with one given for the 3 x 3 puzzle, 23
// with two given for each 5 x 5. GridLetters and Solution run row by row, with a dot for an empty
// cell.
const char* const kPuzzles =
    "[Default]\r\nSize=3\r\nFillLetters=AAENRTUY\r\nGridLetters=..B......\r\nSolution=TUBERAANY\r\n"
    "Dictionary=0\r\nUnique=1\r\nHighscore=16\r\n"
    "[Scone]\r\nSize=5\r\nFillLetters=ACEEEEEEHINNNNORRRSTTVV\r\nGridLetters=S...........E............\r\n"
    "Solution=SCONEHAVENINERTNERVEESTER\r\nDictionary=0\r\nUnique=1\r\nHighscore=0\r\n"
    "[Hound]\r\nSize=5\r\nFillLetters=DDDEEEEEIINNOORRRRTTUUV\r\nGridLetters=H.....T..................\r\n"
    "Solution=HOUNDOTTERUTERINERVEDRIED\r\nDictionary=0\r\nUnique=1\r\nHighscore=0\r\n";

}  // namespace

// Returns 2 for missing arguments, 1 if the window does not show or some capture failed, and 0
// when all pictures were taken.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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

    // The default puzzle partly filled: right letters green, one wrong letter red.
    form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    auto* grid = form.findChild<GridWidget*>("Grid");
    grid->setFocus();
    Settle();
    for (char c : {'t', 'u'})
        QTest::keyClick(grid, c);
    // T and U fill the first two cells; Right steps past the given B, so that E and R begin the
    // second row.
    QTest::keyClick(grid, Qt::Key_Right);
    for (char c : {'e', 'r'})
        QTest::keyClick(grid, c);
    // Column 1, row 2 is the eighth cell, where the solution TUBERAANY has N. The A typed there is
    // the wrong letter of the picture.
    form.Model().GridSelectCell(1, 2);
    QTest::keyClick(grid, 'a');
    bool ok = Capture(&form, "play.png");
    ReportContrast(form);

    // Set up before the click below, which does not return until the dialog is closed. That also
    // keeps `ok` alive while the function refers to it. Rejecting the dialog leaves the puzzle as
    // it was for the pictures that follow.
    WhenShown<NewPuzzleOptionsDialog>([&](NewPuzzleOptionsDialog* d) {
        ok &= Capture(d, "options.png");
        d->reject();
    });
    form.findChild<QRadioButton*>("OpsGrp1Item1")->click();   // generate: the options first

    WhenShown<PuzzleListDialog>([&](PuzzleListDialog* d) {
        ok &= Capture(d, "puzzles.png");
        d->reject();
    });
    form.findChild<QRadioButton*>("OpsGrp1Item0")->click();   // load: the list of saved puzzles

    // The player's records after some play.
    QFile stats(window.Folder.path() + "/Statistics.ini");
    if (stats.open(QIODevice::WriteOnly))
        stats.write("[3x3 Medium]\nSolved=14\nBestScore=16\nFastestMs=21400\n"
                    "[4x4 Medium]\nSolved=6\nBestScore=28\nFastestMs=83900\n"
                    "[5x5 Medium]\nSolved=2\nBestScore=41\nFastestMs=412000\n"
                    "[4x4 Large]\nSolved=1\nBestScore=24\nFastestMs=190000\n"
                    "[Daily]\nStreak=4\nStreakDay=" +
                    QDate::currentDate().toString(Qt::ISODate).toUtf8() + "\nLongest=9\nDaysSolved=23\n");
    // Closing writes out the buffered text, so the records are complete on disk before the
    // statistics are opened. Their StreakDay is the day of the run, whenever that is.
    stats.close();
    WhenShown<StatisticsDialog>([&](StatisticsDialog* d) {
        ok &= Capture(d, "statistics.png");
        d->reject();
    });
    form.Commands().statistics->trigger();

    SetState(form, [](PlayState& s) { s.Modified = false; });   // nothing to ask on the way out
    return ok ? 0 : 1;
}
