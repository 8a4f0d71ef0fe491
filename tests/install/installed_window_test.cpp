// The installed program's window on the installed layout: run by installed_window_test.sh with
// QUADLEX_PREFIX naming a read-only staged install, XDG_DATA_DIRS its share/ and a fresh HOME.
// The window takes its places from the desktop as the program does; it must start without a
// question on the installed Medium list, generate a puzzle and save it in the user's data folder.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QtSvg/QSvgRenderer>

#include "GuiHarness.h"
#include "core/store/IniFile.h"
#include "gui/platform/DesktopPlaces.h"

using namespace quadlex;
using namespace quadlex::testing;

class InstalledWindowTest : public QObject {
    Q_OBJECT

    QString prefix = qEnvironmentVariable("QUADLEX_PREFIX");
    QString home = qEnvironmentVariable("HOME");

private slots:
    void initTestCase()
    {
        QVERIFY2(!prefix.isEmpty(), "QUADLEX_PREFIX is not set");
        QVERIFY2(QDir(home).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), "HOME is not fresh");
    }

    void startsOnTheInstalledListGeneratesAndSavesInTheDataFolder()
    {
        const std::string share = (prefix + "/share/quadlex/").toStdString();
        const Places places = DesktopPlaces((prefix + "/bin").toStdString());
        const std::string puzzleFile = (home + "/.local/share/quadlex/PuzzleFile.ini").toStdString();
        QCOMPARE(places.puzzleFile, puzzleFile);
        QCOMPARE(places.dicIni, (home + "/.config/quadlex/Dic.ini").toStdString());

        DialogPrompter prompter;
        MainWindow form(prompter, prompter, places);
        DialogScript script(prompter, form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // No file dialog and no message before or with the window.
        QCOMPARE(prompter.Log, std::vector<std::string>{});
        QCOMPARE(form.Dic().MediumDicPath(), share + "General.Dic");
        QCOMPARE(form.findChild<QLabel*>("DIcSizeLbl")->text(), QString("Medium dictionary used"));
        QVERIFY(form.Dic().IsValidWord("quiz"));
        QCOMPARE(form.Model().FilePlaces().puzzleFile, puzzleFile);
        QCOMPARE(form.WebAddress(), QUrl::fromLocalFile(prefix + "/share/doc/quadlex/user-guide.html"));

        form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        // The messages name the file where it really is.
        prompter.PuzzleAnswers.push_back([](const std::vector<std::string>&, int&) { return true; });
        QTest::mouseClick(form.findChild<QAbstractButton*>("OpsGrp1Item0"), Qt::LeftButton);
        QCOMPARE(prompter.Informs, std::vector<std::string>{"There are no saved puzzles in " + puzzleFile});
        prompter.Log.clear();
        prompter.Informs.clear();

        prompter.OptionsAnswers.push_back([] { return true; });
        QTest::mouseClick(form.findChild<QAbstractButton*>("OpsGrp1Item1"), Qt::LeftButton);
        QCOMPARE(prompter.Log, std::vector<std::string>{"options"});
        const PuzzleRecord generated = form.Model().Puzzle();
        QCOMPARE(generated.Name, std::string("GenCase"));
        QCOMPARE(generated.Solution.size(), std::size_t(9));

        prompter.InputAnswers.push_back(std::string("Installed"));
        QTest::mouseClick(form.findChild<QAbstractButton*>("SaveBtn"), Qt::LeftButton);
        QCOMPARE(prompter.Informs, std::vector<std::string>{});
        const IniFile saved(puzzleFile);
        QCOMPARE(saved.SectionNames(), std::vector<std::string>{"Installed"});
        QCOMPARE(saved.ReadString("Installed", "Solution", ""), generated.Solution);
        QVERIFY(!QFileInfo::exists(home + "/.config/quadlex"));   // nothing to remember about the lists
    }

    // The window's icon is built in and drawn by the svg plugin the package depends on.
    void theIconIsBuiltInAndDrawn()
    {
        const QString icon = ":/icons/io.github.quadlex.Quadlex.svg";
        QVERIFY(QSvgRenderer(icon).isValid());
        const QImage drawn = QIcon(icon).pixmap(64, 64).toImage();
        QVERIFY(!drawn.isNull());
        bool painted = false;
        for (int y = 0; y < drawn.height() && !painted; ++y)
            for (int x = 0; x < drawn.width() && !painted; ++x)
                painted = qAlpha(drawn.pixel(x, y)) > 0;
        QVERIFY(painted);
    }
};

QTEST_MAIN(InstalledWindowTest)
#include "installed_window_test.moc"
