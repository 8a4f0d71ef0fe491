// "Words of the square": the rows and columns of a solved square with their meanings, shown after
// the player's or the solver's solve and from the menu, and what it says without WordNet.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "GuiHarness.h"
#include "TempDir.h"
#include "TinyWordNet.h"
#include "gui/dialogs/WordsDialog.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// The default puzzle's words, BAY also a verb.
std::string WriteWordNet(const TempDir& dir)
{
    TinyWordNet wn = TinyWordNet::DefaultPuzzleWords();
    wn.Synset(PartOfSpeech::Verb, {"bay"}, "bark with prolonged noises");
    return wn.Write(dir);
}

// Where each text first appears in `text`, -1 when it doesn't.
QList<qsizetype> Positions(const QString& text, const QStringList& parts)
{
    QList<qsizetype> at;
    for (const QString& p : parts)
        at.push_back(text.indexOf(p));
    return at;
}

bool Ascending(const QList<qsizetype>& at)
{
    for (qsizetype i = 0; i < at.size(); ++i)
        if (at[i] < 0 || (i > 0 && at[i] <= at[i - 1]))
            return false;
    return true;
}

const QStringList kHeadings = {"Row 1: TUB", "Row 2: ERA", "Row 3: ANY", "Column 1: TEA", "Column 2: URN",
                               "Column 3: BAY"};

void PlayTheDefaultPuzzle(GuiWindow& w)
{
    w.SetCell(0, 0);
    w.Type("tu");
    w.Key(Qt::Key_Right);   // over the pre-placed B
    w.Type("eraany");
}

QAction* WordsAction(GuiWindow& w) { return w.Form->findChild<QAction*>("WordsAction"); }

}  // namespace

class WordsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qunsetenv("WNSEARCHDIR"); }

    void thePlayersSolveListsTheWordsAfterItsMessage()
    {
        TempDir dir;
        qputenv("WNSEARCHDIR", QByteArray::fromStdString(WriteWordNet(dir)));
        GuiWindow w;
        w.ShowPlay();
        QVERIFY(!WordsAction(w)->isEnabled());
        bool shownBeforeTheBox = false;
        w.Prompter.OnShow = [&](const std::string&) {
            shownBeforeTheBox = w.Form->Words() && w.Form->Words()->isVisible();
        };
        PlayTheDefaultPuzzle(w);

        // The solve's message is the same as ever, and came first.
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{"You solved it! \r   Congratulations!\rYou have the new high score of 16"});
        QVERIFY(!shownBeforeTheBox);
        WordsDialog* dlg = w.Form->Words();
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(!dlg->isModal());
        QVERIFY(WordsAction(w)->isEnabled());

        const QString text = dlg->Text()->toPlainText();
        QVERIFY2(Ascending(Positions(text, kHeadings)), qPrintable(text));
        // Each word's meanings under its own heading; the one WordNet lacks says so.
        QVERIFY2(Ascending(Positions(text, {"Row 1: TUB", "tub", "noun", "a large open vessel", "Row 2: ERA",
                                            "a period of time", "Row 3: ANY", "Not in WordNet.", "Column 1: TEA",
                                            "Column 3: BAY", "an indentation of a shoreline", "verb",
                                            "bark with prolonged noises"})),
                 qPrintable(text));
        QCOMPARE(text.count("Not in WordNet."), 1);

        // Later key releases bring back neither the message nor the dialog; the menu does.
        dlg->close();
        w.Key(Qt::Key_Right);
        QCOMPARE(w.Prompter.Informs.size(), std::size_t(1));
        QVERIFY(!dlg->isVisible());
        WordsAction(w)->trigger();
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->Text()->toPlainText(), text);

        // Breaking the square and making it again is a new solve.
        dlg->close();
        w.SetCell(2, 2);
        w.Key(Qt::Key_Delete);   // the Y back to the pool
        w.SetCell(2, 2);
        QVERIFY(!WordsAction(w)->isEnabled());
        QVERIFY(!dlg->isVisible());
        w.Type("y");
        QVERIFY(dlg->isVisible());
    }

    void theSolversSolveListsTheWords()
    {
        TempDir dir;
        qputenv("WNSEARCHDIR", QByteArray::fromStdString(WriteWordNet(dir)));
        GuiWindow w;
        w.ShowPlay();
        w.Prompter.Answers.push_back(Answer::Yes);   // search although the solution is known
        QTest::mouseClick(w.Find<QPushButton>("SearchBtn"), Qt::LeftButton);
        QCOMPARE(w.Prompter.Informs, std::vector<std::string>{"Solution found"});
        WordsDialog* dlg = w.Form->Words();
        QVERIFY(dlg && dlg->isVisible());
        const QString text = dlg->Text()->toPlainText();
        QVERIFY2(Ascending(Positions(text, kHeadings)), qPrintable(text));
        QVERIFY(text.contains("a vase with a foot"));
    }

    void withoutWordNetTheDialogSaysHowToGetIt()
    {
        TempDir dir;
        qputenv("WNSEARCHDIR", QByteArray::fromStdString(dir.Path("empty")));
        GuiWindow w;
        w.ShowPlay();
        PlayTheDefaultPuzzle(w);
        // The play itself is as it is with WordNet.
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{"You solved it! \r   Congratulations!\rYou have the new high score of 16"});
        QCOMPARE(w.Case().HighScore, 16);
        WordsDialog* dlg = w.Form->Words();
        QVERIFY(dlg && dlg->isVisible());
        const QString text = dlg->Text()->toPlainText();
        QVERIFY2(text.contains("sudo apt install wordnet-base"), qPrintable(text));
        QVERIFY2(text.contains(QString::fromStdString(dir.Path("empty"))), qPrintable(text));
        QVERIFY2(Ascending(Positions(text, kHeadings)), qPrintable(text));
        QVERIFY(!text.contains("Not in WordNet."));
    }

    // A symmetric square names each of its words once, and points back to it the second time.
    void aRepeatedWordIsDescribedOnce()
    {
        TempDir dir;
        TinyWordNet wn;
        wn.Synset(PartOfSpeech::Noun, {"tub"}, "a large open vessel");
        qputenv("WNSEARCHDIR", QByteArray::fromStdString(wn.Write(dir)));
        WordsDialog dlg;
        dlg.ShowWords({"TUB", "UXA", "BAT"}, {"TUB", "UXA", "BAT"});
        const QString text = dlg.Text()->toPlainText();
        QCOMPARE(text.count("a large open vessel"), 1);
        QVERIFY2(Ascending(Positions(text, {"Row 1: TUB", "a large open vessel", "Column 1: TUB",
                                            "The same word as Row 1."})),
                 qPrintable(text));
        QCOMPARE(text.count("Not in WordNet."), 2);   // UXA and BAT, once each
    }

    // A damaged database says so: when opened (files converted to CR LF), once for the square;
    // when a word's senses can't be read (a data file cut short), at that word.
    void aDamagedWordNetIsNamedNotEveryWordUnknown()
    {
        TempDir dir;
        const std::string folder = WriteWordNet(dir);
        TempDir copy;
        const std::string converted = WriteWordNet(copy);
        TinyWordNet::ConvertToCrLf(converted);
        qputenv("WNSEARCHDIR", QByteArray::fromStdString(converted));
        WordsDialog dlg;
        dlg.ShowWords({"TUB", "ERA", "ANY"}, {"TEA", "URN", "BAY"});
        QString text = dlg.Text()->toPlainText();
        QVERIFY2(text.contains("The meanings of the words come from WordNet, whose database in " +
                               QString::fromStdString(converted) +
                               " is damaged. Its file index.noun has Windows (CR LF) line ends."),
                 qPrintable(text));
        QVERIFY(text.contains("sudo apt install --reinstall wordnet-base"));
        QVERIFY2(!text.contains("Not in WordNet."), qPrintable(text));
        QVERIFY(Ascending(Positions(text, kHeadings)));

        // The synsets of TUB and ERA stay; TEA and the rest are cut off.
        QFile data(QString::fromStdString(folder + "/data.noun"));
        QVERIFY(data.open(QIODevice::ReadWrite));
        const QByteArray all = data.readAll();
        QVERIFY(data.resize(all.indexOf(" tea ") - 16));
        data.close();
        qputenv("WNSEARCHDIR", QByteArray::fromStdString(folder));
        dlg.ShowWords({"TUB", "ERA", "ANY"}, {"TEA", "URN", "BAY"});
        text = dlg.Text()->toPlainText();
        QVERIFY2(Ascending(Positions(text, {"Row 1: TUB", "a large open vessel", "Row 2: ERA", "a period of time",
                                            "Row 3: ANY", "Not in WordNet.", "Column 1: TEA",
                                            "Its entry in WordNet is damaged. Its file data.noun does not match "
                                            "its index.",
                                            "Column 2: URN", "Column 3: BAY", "bark with prolonged noises"})),
                 qPrintable(text));
        QCOMPARE(text.count("Its entry in WordNet is damaged."), 2);   // TEA and URN
        QCOMPARE(text.count("Not in WordNet."), 1);                    // ANY only
    }
};

QTEST_MAIN(WordsTest)
#include "words_test.moc"
