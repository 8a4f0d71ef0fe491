// The play timer, the statistics and the puzzle of the day in the real window: the window
// feeding the clock, a solve that beats the stored records (the message, the file in the
// user's data folder of a scratch home), the Statistics dialog, and the fifth puzzle source.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "GuiHarness.h"
#include "core/search/Daily.h"
#include "gui/dialogs/StatisticsDialog.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

QString ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Closes the first modal StatisticsDialog once it is up, after `look` has seen it.
void WhenStatisticsShown(std::function<void(StatisticsDialog*)> look)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, look] {
        if (auto* d = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            look(d);
            d->reject();
        }
    });
    timer->start();
}

}  // namespace

class StatisticsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // Nothing of these tests may reach the real home.
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/.local/share").toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
    }

    void theWindowHoldsTheClockWhileNobodyCanPlay()
    {
        GuiWindow w;
        const auto held = [&](ClockHold why) { return w.Model().Snapshot().Run.Clock.Held(why); };
        QVERIFY(held(ClockHold::OtherPage));   // the introduction is in front at start
        w.ShowPlay();
        QVERIFY(!held(ClockHold::OtherPage));
        QVERIFY(w.Model().Snapshot().Run.Clock.Running());
        w.Form->setWindowState(Qt::WindowMinimized);
        QVERIFY(held(ClockHold::Minimised));
        w.Form->setWindowState(Qt::WindowNoState);
        QVERIFY(!held(ClockHold::Minimised));
        QCOMPARE(w.Find<QLabel>("PlayTimeLbl")->text(), QString("Time 0:00"));
    }

    // Installed (no portable marker beside the program): the records go into the user's data
    // folder, here under a scratch HOME.
    void aSolveThatBeatsTheRecordsSaysSoAndKeepsThem()
    {
        QTemporaryDir exe;
        for (const char* list : {"General.Dic", "Full.Dic"}) {
            QFile f(exe.path() + "/" + list);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kMediumWords);
        }
        const Places places = ResolvePlaces(
            XdgCandidates(exe.path().toStdString(), [](const char* name) { return std::getenv(name); }),
            SystemProbe());
        QCOMPARE(QString::fromStdString(places.statisticsIni),
                 m_home.path() + "/.local/share/quadlex/Statistics.ini");
        QDir().mkpath(m_home.path() + "/.local/share/quadlex");
        QFile stats(QString::fromStdString(places.statisticsIni));
        QVERIFY(stats.open(QIODevice::WriteOnly));
        stats.write("[3x3 Medium]\nSolved=4\nBestScore=3\nFastestMs=86400000\n");
        stats.close();

        DialogPrompter prompter;
        MainWindow form(prompter, prompter, places);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        auto* grid = form.findChild<GridWidget*>("Grid");
        grid->setFocus();
        // The default puzzle: B is given, the rest typed in reading order.
        form.Model().GridSelectCell(0, 0);
        for (char ch : std::string("TU"))
            QTest::keyClick(grid, ch);
        form.Model().GridSelectCell(0, 1);
        for (char ch : std::string("ERAANY"))
            QTest::keyClick(grid, ch);
        QCOMPARE(prompter.Informs.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(prompter.Informs[0]),
                 QString("You solved it! \r   Congratulations!\rYou have the new high score of 16"));
        QVERIFY2(prompter.Informs[1].rfind("New record: fastest 3x3 Medium puzzle, 0:0", 0) == 0,
                 prompter.Informs[1].c_str());
        QVERIFY(prompter.Informs[1].find("\rNew record: best score for a 3x3 Medium puzzle, 16") != std::string::npos);
        const QString text = ReadFile(QString::fromStdString(places.statisticsIni));
        QVERIFY2(text.startsWith("[3x3 Medium]\nSolved=5\nBestScore=16\nFastestMs="), qPrintable(text));
        QVERIFY2(text.contains("\nWithoutHints=1\n"), qPrintable(text));   // a key the older file lacked

        // The dialog shows the file's records, one row per size and word list.
        QString solved, withoutHints, best;
        WhenStatisticsShown([&](StatisticsDialog* d) {
            QTableWidget* t = d->Table();
            QCOMPARE(t->rowCount(), 6);
            QCOMPARE(t->item(0, 0)->text() + " " + t->item(0, 1)->text(), QString("3x3 Medium"));
            solved = t->item(0, 2)->text();
            withoutHints = t->item(0, 3)->text();
            best = t->item(0, 4)->text();
            QCOMPARE(t->item(5, 0)->text() + " " + t->item(5, 1)->text() + " " + t->item(5, 2)->text() + " " +
                         t->item(5, 3)->text() + " " + t->item(5, 4)->text() + " " + t->item(5, 5)->text(),
                     QString("5x5 Large 0 0 - -"));
        });
        form.Commands().statistics->trigger();
        QCOMPARE(solved, QString("5"));
        QCOMPARE(withoutHints, QString("1"));   // the file held none; this solve took no hint
        QCOMPARE(best, QString("16"));
    }

    void theFifthSourceMakesTodaysPuzzleWithItsRulesShown()
    {
        GuiWindow w("@General.Dic", "@Full.Dic");
        w.ShowPlay();
        bool fixed = false;
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            fixed = !d.UniqueWordsBox()->isEnabled() && d.UniqueWordsBox()->isChecked() &&
                    !d.OneSolutionBox()->isEnabled() && d.OneSolutionBox()->isChecked();
            d.accept();
        });
        auto* item = w.Find<QRadioButton>("OpsGrp1Item4");
        QCOMPARE(item->text(), QString("Puzzle o&f the day"));
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(fixed);
        QCOMPARE(QString::fromStdString(w.Case().Name), QString::fromStdString(DailyName(LocalToday())));
        QCOMPARE(w.Find<QLabel>("OneSolutionLbl")->text(), QString("One solution"));
        // Afterwards the boxes are the player's own again.
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            fixed = !d.UniqueWordsBox()->isEnabled() || d.UniqueWordsBox()->isChecked();
            d.reject();
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item1"), Qt::LeftButton);
        QVERIFY(!fixed);
    }
};

QTEST_MAIN(StatisticsTest)
#include "stats_window_test.moc"
