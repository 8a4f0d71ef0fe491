// The window's folders and quadlex-cli's agree: both follow the XDG base directory rules, which
// ignore a relative value (it would put the player's files under whatever folder the program
// was started from).
#include <QTest>
#include <cstdlib>

#include "TempDir.h"
#include "gui/platform/DesktopPlaces.h"

using namespace quadlex;
using namespace quadlex::testing;

// Puts the same XDG variables in the environment for two lookups, the window's and the command
// line's, and compares the results field by field. Each data row is one combination of the three
// variables. HOME is a temporary folder, and both lookups get the same program folder, so the
// results stay clear of the user's real folders. The environment must be complete before either
// lookup runs.
class DesktopPlacesTest : public QObject {
    Q_OBJECT

    TempDir m_home;
    TempDir m_exe;   // no portable marker: the files go to the user's folders

private slots:
    void theWindowFollowsTheRulesTheCommandLineFollows_data()
    {
        QTest::addColumn<QString>("data");     // XDG_DATA_HOME; "-": unset
        QTest::addColumn<QString>("config");   // XDG_CONFIG_HOME
        QTest::addColumn<QString>("state");    // XDG_STATE_HOME
        QTest::newRow("unset") << "-" << "-" << "-";
        QTest::newRow("absolute") << "/d" << "/c" << "/s";
        QTest::newRow("relative data") << "rel/data" << "/c" << "/s";
        QTest::newRow("relative config") << "/d" << "./config" << "/s";
        QTest::newRow("relative state") << "/d" << "/c" << "state";
        QTest::newRow("empty") << "" << "" << "";
    }

    void theWindowFollowsTheRulesTheCommandLineFollows()
    {
        QFETCH(QString, data);
        QFETCH(QString, config);
        QFETCH(QString, state);
        qputenv("HOME", m_home.Root().c_str());
        const std::pair<const char*, QString> vars[] = {
            {"XDG_DATA_HOME", data}, {"XDG_CONFIG_HOME", config}, {"XDG_STATE_HOME", state}};
        // All three variables are written for each row, or a value from the row before would
        // remain. An empty value is set as it is, so it stays a different case from "-".
        for (const auto& [name, value] : vars)
            value == "-" ? qunsetenv(name) : qputenv(name, value.toLocal8Bit());
        const Places window = DesktopPlaces(m_exe.Dir());
        // The resolver takes the environment as a function; handing it the real getenv makes it
        // see the variables set above.
        const Places cli = ResolvePlaces(
            XdgCandidates(m_exe.Dir(), [](const char* name) { return std::getenv(name); }), SystemProbe());
        // Agreement alone would also hold if both sides kept a relative path, so the files must
        // first start at the root: "rel/data/..." fails on its 'r'.
        for (const std::string& file : {window.dicIni, window.puzzleFile, window.settingsIni, window.statisticsIni,
                                        window.resumeFile})
            QVERIFY2(file.front() == '/', file.c_str());
        QCOMPARE(window.dicIni, cli.dicIni);
        QCOMPARE(window.puzzleFile, cli.puzzleFile);
        QCOMPARE(window.settingsIni, cli.settingsIni);
        QCOMPARE(window.statisticsIni, cli.statisticsIni);
        QCOMPARE(window.resumeFile, cli.resumeFile);
        QCOMPARE(window.listDirs, cli.listDirs);
        QCOMPARE(window.guideDirs, cli.guideDirs);
        QCOMPARE(window.madeOnWrite, cli.madeOnWrite);
    }
};

QTEST_GUILESS_MAIN(DesktopPlacesTest)
#include "desktop_places_test.moc"
