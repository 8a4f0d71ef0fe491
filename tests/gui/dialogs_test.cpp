// The two dialogs and the Qt prompter: "Options for new puzzles" acting on the model as its
// choices change, "Available Puzzles" with its keys, and the message, input and file boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "GuiHarness.h"
#include "gui/platform/QtPrompter.h"
#include "gui/platform/Theme.h"
#include "gui/widgets/WidgetHelpers.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// Runs `act` on the modal dialog of type T as soon as it is shown.
template <class T>
void WhenShown(std::function<void(T*)> act)
{
    // A modal dialog runs its own event loop inside the call that opens it, so the action has to
    // be armed before that call; the timer then fires from within that loop. Every 5 ms it looks
    // at the active modal widget, and goes on waiting while there is none or it is of another
    // type.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before `act` runs: a click or key in `act` may process events, and a running
            // timer could then start `act` a second time. deleteLater, not delete, because this
            // code is running inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

QRadioButton* Item(QGroupBox* group, int index)
{
    // Children are listed in the order they were added, so the index is the choice's place in its
    // group. The index must exist: at() does not check it in a release build.
    return group->findChildren<QRadioButton*>().at(index);
}

// [Default] stands in the middle so that a preselected current puzzle can be told from a plain
// first row. Third has another given letter than the two before it: its FillLetters are TUBERAANY
// without the U, theirs TUBERAANY without the B.
const char* const kPuzzleFile =
    "[First]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANY\nDictionary=0\nUnique=1\nHighscore=0\n"
    "[Default]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANY\nDictionary=0\nUnique=1\nHighscore=0\n"
    "[Third]\nSize=3\nFillLetters=AABENRTY\nGridLetters=.U.......\nSolution=TUBERAANY\nDictionary=0\nUnique=0\nHighscore=5\n";

}  // namespace

// Dialogs of a GuiWindow are handled by functions queued on its Prompter; a list dialog made alone
// and the boxes of QtPrompter are answered through WhenShown. Either way the handler is queued
// before the call that opens the dialog, since that call comes back after the dialog is closed.
// Handlers mostly store what they see, and the checks follow outside: a failing QVERIFY returns
// just from the function it stands in, which in a handler would leave the dialog open.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void optionsDialogShowsItsChoices()
    {
        GuiWindow w;
        // The dialog is read here without being opened.
        NewPuzzleOptionsDialog& d = w.Form->OptionsDialog();
        QCOMPARE(d.windowTitle(), QString("Options for new puzzles"));
        // The captions as shown, without their access-key markers.
        QCOMPARE(WithoutAccessKey(d.DicGrp()->title()), QString("Word source dictionary"));
        QCOMPARE(WithoutAccessKey(Item(d.DicGrp(), 0)->text()), QString("Medium (Faster searches with fewer word choices}"));
        QCOMPARE(WithoutAccessKey(Item(d.DicGrp(), 1)->text()), QString("Large (Slower searches but with more word choices) "));
        QCOMPARE(WithoutAccessKey(d.Sizegrp()->title()), QString("Puzzle size"));
        QStringList sizes;
        // Item i is the size i + 3, so item 2 is 5x5; okMakesTheChosenBlankPuzzle picks its size
        // by the same order.
        for (int i = 0; i < 3; ++i)
            sizes << WithoutAccessKey(Item(d.Sizegrp(), i)->text());
        QCOMPARE(sizes, (QStringList{"3x3", "4x4", "5x5"}));
        QCOMPARE(WithoutAccessKey(d.UniqueWordsBox()->text()), QString("All words must be unique"));
        QVERIFY(Item(d.DicGrp(), 0)->isChecked());
        QVERIFY(Item(d.Sizegrp(), 0)->isChecked());
        QVERIFY(!d.UniqueWordsBox()->isChecked());
        QCOMPARE(WithoutAccessKey(d.OneSolutionBox()->text()), QString("Only puzzles with one solution"));
        QVERIFY(!d.OneSolutionBox()->isChecked());
        QVERIFY(d.OkButton()->isDefault());
    }

    // Checked in one run, the box is checked in the next: the settings file beside Dic.ini
    // carries it.
    void oneSolutionIsRememberedBetweenRuns()
    {
        GuiWindow w;
        w.ShowPlay();
        // Queued before the click on the source below, because that click opens the dialog and the
        // handler has to be there by then.
        w.Prompter.DuringOptions.push_back([](NewPuzzleOptionsDialog& d) {
            QTest::mouseClick(d.OneSolutionBox(), Qt::LeftButton);
            QTest::mouseClick(d.OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item2"), Qt::LeftButton);
        QVERIFY(w.Model().Options().OneSolutionBox);
        QFile settings(w.Dir() + "Settings.ini");
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("OneSolution=1"));
        settings.close();

        // A second window on the same folder plays the next run. It gets no options from the first
        // window, so the checked box can reach it through the file alone.
        MainWindow next(w.Prompter, w.Prompter, w.Dir().toStdString());
        QVERIFY(next.Model().Options().OneSolutionBox);
        // The dialog opens on the model's settings.
        const std::optional<OptionsRequest> request = next.Model().OpsGrp1Click(1);
        QVERIFY(request);
        // OpsGrp1Click hands back what the dialog is to show and leaves the showing to its caller,
        // so the test passes the request on itself.
        next.OptionsDialog().Show(*request);
        QVERIFY(next.OptionsDialog().OneSolutionBox()->isChecked());
        QVERIFY(w.Prompter.Unexpected.empty());
    }

    // The options beside the first four: shown with their defaults, chosen in one run, shown so
    // in the next; a generated puzzle's level on the play page.
    void theLevelAndPlayOptionsAreRememberedAndTheLevelShown()
    {
        // The word list comes alone here, without the General.levels that the daily window's test
        // copies beside it. That is why the everyday box is expected to be disabled.
        GuiWindow w("@General.Dic");
        w.ShowPlay();
        bool defaults = false;
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            QStringList levels;
            for (int i = 0; i < d.DifficultyBox()->count(); ++i)
                levels << d.DifficultyBox()->itemText(i);
            // Gathered into one flag while the dialog still has its first values, before the lines
            // below change them, and verified once it has closed.
            defaults = levels == QStringList{"None", "Easy", "Medium", "Hard", "Expert"} &&
                       d.DifficultyBox()->currentIndex() == 0 && !d.EverydayBox()->isChecked() &&
                       !d.EverydayBox()->isEnabled() &&   // a list without familiarity levels beside it
                       !d.LockGivensBox()->isChecked() && d.JudgeAsTypedBox()->isChecked();
            // The rows of the box follow the values of Difficulty, with None at 0, so the enum's
            // value serves as the row.
            d.DifficultyBox()->setCurrentIndex(static_cast<int>(Difficulty::Easy));
            // On the box's text: the row is wider than the text, and only the text answers.
            for (QCheckBox* box : {d.LockGivensBox(), d.JudgeAsTypedBox()})
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QTest::mouseClick(d.OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item1"), Qt::LeftButton);   // Generate
        QVERIFY(defaults);
        QCOMPARE(w.Case().Level, Difficulty::Easy);
        QCOMPARE(w.Find<QLabel>("OneSolutionLbl")->text(), QString("Difficulty: Easy"));
        // Right and wrong letters as typed began checked, so the one click turned it off, and the
        // grid's rules must already say so. The lock began unchecked and was turned on by its
        // click. The file therefore holds ShowRightWrong=0 and LockGivens=1.
        QVERIFY(!w.Grid()->Rules().judgeAsTyped);
        QFile settings(w.Dir() + "Settings.ini");
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray kept = settings.readAll();
        QVERIFY2(kept.contains("Difficulty=Easy") && kept.contains("LockGivens=1") && kept.contains("ShowRightWrong=0"),
                 kept.constData());
        settings.close();

        // Opened after the first window has written its file, so the three choices must come back
        // from there.
        MainWindow next(w.Prompter, w.Prompter, w.Dir().toStdString());
        const std::optional<OptionsRequest> request = next.Model().OpsGrp1Click(1);
        QVERIFY(request);
        next.OptionsDialog().Show(*request);
        QCOMPARE(next.OptionsDialog().DifficultyBox()->currentText(), QString("Easy"));
        QVERIFY(next.OptionsDialog().LockGivensBox()->isChecked());
        QVERIFY(!next.OptionsDialog().JudgeAsTypedBox()->isChecked());
        // The puzzle of the day has its rules: no level.
        next.OptionsDialog().Show(*next.Model().OpsGrp1Click(4));
        // The remembered level is still Easy, as checked just above on this same dialog. For
        // source 4 the box must drop it and show row 0, None, and be disabled.
        QVERIFY(!next.OptionsDialog().DifficultyBox()->isEnabled());
        QCOMPARE(next.OptionsDialog().DifficultyBox()->currentIndex(), 0);
        QVERIFY(w.Prompter.Unexpected.empty());
    }

    void largeThenCancelKeepsLarge()
    {
        GuiWindow w;
        w.ShowPlay();
        // "zebra" is in the fixture's Large list and not in its Medium one, so this one word tells
        // which list is loaded.
        QVERIFY(!w.Form->Dic().IsValidWord("zebra"));
        // The window asks, then tells the model: nothing of the choice reaches it while the
        // dialog is open.
        bool toldWhileOpen = true;
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            QTest::mouseClick(Item(d.DicGrp(), 1), Qt::LeftButton);
            // Looks for both signs of a choice passed on too early: the option's index in the
            // model (0 is Medium, 1 is Large) and the list really loaded.
            toldWhileOpen = w.Model().Options().DicGrp != 0 || w.Form->Dic().IsValidWord("zebra");
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item2"), Qt::LeftButton);
        QVERIFY(!toldWhileOpen);
        // Cancel gives up the new puzzle, so the mode stays at play, while the choice of
        // dictionary made in the dialog is kept.
        QCOMPARE(w.Model().State().PuzzleMode, pmPlay);   // cancelled
        QCOMPARE(w.Model().Options().DicGrp, 1);
        QVERIFY(w.Form->Dic().IsValidWord("zebra"));    // the Large list is loaded, Cancel or not

        // Shown again it still says Large; Medium reloads the Medium list as the dialog closes.
        bool showsLarge = false;
        // The second round goes the other way, with the Cancel button in place of Escape, so both
        // ways out of the dialog must keep the chosen list.
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            showsLarge = Item(d.DicGrp(), 1)->isChecked() && !Item(d.DicGrp(), 0)->isChecked();
            QTest::mouseClick(Item(d.DicGrp(), 0), Qt::LeftButton);
            QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item2"), Qt::LeftButton);
        QVERIFY(showsLarge);
        QVERIFY(!w.Form->Dic().IsValidWord("zebra"));
        QVERIFY(w.Prompter.Unexpected.empty());
    }

    void okMakesTheChosenBlankPuzzle()
    {
        GuiWindow w;
        QFile file(w.Dir() + "PuzzleFile.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The section is there for its name: it takes "New puzzle", so the blank puzzle made below
        // has to be called "New puzzle 2".
        file.write("[New puzzle]\nSize=3\n");
        file.close();
        w.ShowPlay();
        w.Prompter.DuringOptions.push_back([](NewPuzzleOptionsDialog& d) {
            // Item 2 is 5x5, a size other than the one checked at the start, so the new grid
            // cannot pass by having kept the old size.
            QTest::mouseClick(Item(d.Sizegrp(), 2), Qt::LeftButton);
            d.UniqueWordsBox()->click();
            QTest::mouseClick(d.OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item2"), Qt::LeftButton);
        QCOMPARE(w.Model().State().PuzzleMode, pmManualEntry);
        QCOMPARE(w.Model().Grid().ColCount(), 5);
        QCOMPARE(w.Find<QLabel>("GridSizeLbl")->text(), QString("Grid size is 5 x 5"));
        QCOMPARE(w.Find<QLabel>("UniqueLbl")->text(), QString("All words must be unique"));
        // A name of its own: the file holds "New puzzle" already.
        QCOMPARE(w.Find<QLabel>("CurrentLbl")->text(), QString("Current Puzzle: New puzzle 2"));
        // A blank puzzle has one '.' for each cell, 5 * 5 = 25 of them.
        QCOMPARE(w.Case().GridLetters, std::string(25, '.'));
        // Column 4, row 4 is the last cell of a 5 x 5 grid. If it lies inside the widget, the
        // cells were laid out anew for the larger size.
        QVERIFY(w.Grid()->rect().contains(w.Grid()->CellRect(4, 4)));
    }

    void theSizeIsFixedWhileModifying()
    {
        GuiWindow w;
        w.ShowPlay();
        std::vector<bool> enabled;
        // Two handlers, used up in order: the first for the click on modify, the second for the
        // click on manual entry.
        for (int i = 0; i < 2; ++i)
            w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
                enabled.push_back(d.Sizegrp()->isEnabled());
                // Cancelled both times, so that the first dialog starts no editing that could
                // change what the second one shows.
                QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
            });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item3"), Qt::LeftButton);   // modify
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item2"), Qt::LeftButton);   // manual entry
        // The second value matters as much as the first: the size must be free again for manual
        // entry after modify has locked it.
        QCOMPARE(enabled, (std::vector<bool>{false, true}));
    }

    void loadingThroughTheListDialog()
    {
        GuiWindow w;
        QFile file(w.Dir() + "PuzzleFile.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kPuzzleFile);
        file.close();
        w.ShowPlay();
        QStringList listed;
        int preselected = -1;
        w.Prompter.DuringPuzzles.push_back([&](PuzzleListDialog& d) {
            for (int i = 0; i < d.PuzzleList()->count(); ++i)
                listed << d.PuzzleList()->item(i)->text();
            preselected = d.PuzzleList()->currentRow();
            // From the preselected row 1, one Down reaches row 2, Third, and Return accepts it
            // without the OK button.
            QTest::keyClick(d.PuzzleList(), Qt::Key_Down);
            QTest::keyClick(d.PuzzleList(), Qt::Key_Return);
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item0"), Qt::LeftButton);
        QCOMPARE(listed, (QStringList{"First", "Default", "Third"}));
        QCOMPARE(preselected, 1);   // the current puzzle's section
        QCOMPARE(w.Find<QLabel>("CurrentLbl")->text(), QString("Current Puzzle: Third"));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AABENRTY"));
        // The U is at index 1 of Third's GridLetters, which in a grid of 3 is column 1 % 3 = 1 and
        // row 1 / 3 = 0. Cell takes the column first.
        QCOMPARE(w.Model().Grid().Cell(1, 0), 'U');
    }

    // Each expected row is counted from the preselected row 0: Down and Enter give 1, a double
    // click on the third name gives 2, and the OK button alone leaves 0. For the rows that cancel,
    // `selected` is a filler and is not compared.
    void listDialogKeys_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("selected");
        QTest::newRow("Enter is OK") << "enter" << true << 1;
        QTest::newRow("Escape is Cancel") << "escape" << false << 0;
        QTest::newRow("double click is OK") << "double click" << true << 2;
        QTest::newRow("OK button") << "ok" << true << 0;
        QTest::newRow("Cancel button") << "cancel" << false << 0;
    }
    void listDialogKeys()
    {
        QFETCH(QString, how);
        QFETCH(bool, ok);
        QFETCH(int, selected);
        PuzzleListDialog d;
        QCOMPARE(d.windowTitle(), QString("Available Puzzles"));
        WhenShown<PuzzleListDialog>([how](PuzzleListDialog* dlg) {
            QListWidget* list = dlg->PuzzleList();
            if (how == "enter") {
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Enter);
            } else if (how == "escape") {
                QTest::keyClick(list, Qt::Key_Escape);
            } else if (how == "double click") {
                // Items of a list are not widgets, so the mouse events go to the viewport, at the
                // centre of the item's rectangle there. The plain click comes first because an
                // item view takes a double click as one when the same item was pressed before.
                const QPoint at = list->visualItemRect(list->item(2)).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::mouseClick(how == "ok" ? dlg->OkButton() : dlg->CancelButton(), Qt::LeftButton);
            }
        });
        // `row` works both ways: it goes in as the row to preselect and comes out as the row
        // chosen.
        int row = 0;
        QCOMPARE(d.Run({"alpha", "beta", "gamma"}, row), ok);
        // After a cancelled dialog the test asks nothing of `row`; the returned false is the whole
        // answer.
        if (ok)
            QCOMPARE(row, selected);
    }

    void aHugeNameIsListedShortened()
    {
        PuzzleListDialog d;
        // A name may be of any length in the puzzle file, and this one has a million letters. The
        // list must show its first 60 and "...", 63 characters in all.
        const std::string huge(1'000'000, 'N');
        QString shown;
        WhenShown<PuzzleListDialog>([&](PuzzleListDialog* dlg) {
            shown = dlg->PuzzleList()->item(1)->text();
            QTest::keyClick(dlg->PuzzleList(), Qt::Key_Enter);
        });
        // Starting on row 1 puts the selection on the huge name, so Enter alone takes it. The
        // choice comes back as a row, which is why shortening the shown text loses nothing.
        int row = 1;
        QVERIFY(d.Run({"Default", huge}, row));
        QCOMPARE(row, 1);
        QCOMPARE(shown, QString(60, 'N') + "...");
    }

    // A Yes/No box that is closed or left by Escape must answer Cancel, not No, although it shows
    // no Cancel button: the player has then chosen neither. The answers travel as int, which a
    // test column can hold without the enum being registered as a type.
    void messageBoxes_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes/No: Yes") << false << "yes" << int(Answer::Yes);
        QTest::newRow("Yes/No: No") << false << "no" << int(Answer::No);
        QTest::newRow("Yes/No: closed") << false << "close" << int(Answer::Cancel);
        QTest::newRow("Yes/No: Escape") << false << "escape" << int(Answer::Cancel);
        QTest::newRow("Yes/No/Cancel: closed") << true << "close" << int(Answer::Cancel);
        QTest::newRow("Yes/No/Cancel: Cancel") << true << "cancel" << int(Answer::Cancel);
        QTest::newRow("Yes/No/Cancel: Escape") << true << "escape" << int(Answer::Cancel);
        QTest::newRow("Yes/No/Cancel: No") << true << "no" << int(Answer::No);
    }
    void messageBoxes()
    {
        QFETCH(bool, withCancel);
        QFETCH(QString, press);
        QFETCH(int, answer);
        QtPrompter prompter;
        QString text;
        QStringList shown;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            // Counts the buttons the player can see. isVisibleTo passes over one that is in the
            // box but hidden, so such a button would not upset the comparison of captions below.
            for (QAbstractButton* b : box->buttons())
                if (b->isVisibleTo(box))
                    shown << b->text().remove('&');
            if (press == "yes")
                box->button(QMessageBox::Yes)->click();
            else if (press == "no")
                box->button(QMessageBox::No)->click();
            else if (press == "cancel")
                box->button(QMessageBox::Cancel)->click();
            else if (press == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        // The texts break their lines with a carriage return, and the box must be given a line
        // feed in its place.
        const Answer a = prompter.ask("Save current case first?\rReally?", withCancel ? Buttons::YesNoCancel : Buttons::YesNo);
        QCOMPARE(int(a), answer);
        QCOMPARE(text, QString("Save current case first?\nReally?"));
        // The order of the buttons depends on the platform's style, so the captions are sorted
        // before they are compared.
        shown.sort();
        QCOMPARE(shown, withCancel ? (QStringList{"Cancel", "No", "Yes"}) : (QStringList{"No", "Yes"}));
    }

    void informAndInput()
    {
        QtPrompter prompter;
        QString text;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->close();
        });
        // The break in the middle becomes a line feed, while the spaces on both sides of it must
        // stay.
        prompter.inform("You solved it! \r   Congratulations!");
        QCOMPARE(text, QString("You solved it! \n   Congratulations!"));

        QString caption, label;
        WhenShown<QInputDialog>([&](QInputDialog* d) {
            caption = d->windowTitle();
            label = d->labelText();
            d->reject();
        });
        // No value, rather than an empty string, marks a cancelled input.
        QCOMPARE(prompter.input("Save current puzzle", "Enter puzzle name", "Default"), std::nullopt);
        QCOMPARE(caption, QString("Save current puzzle"));
        QCOMPARE(label, QString("Enter puzzle name"));

        // Escape, the Cancel button and the close button are all Cancel, not the proposed name.
        for (const char* how : {"escape", "cancel", "close"}) {
            // A new handler for each round, since WhenShown acts on one dialog and is then used
            // up. Escape is sent to the line edit, where the player would be typing, and has to
            // reach the dialog from there.
            WhenShown<QInputDialog>([how](QInputDialog* d) {
                if (QString(how) == "escape")
                    QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Escape);
                else if (QString(how) == "cancel")
                    QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                                      Qt::LeftButton);
                else
                    d->close();
            });
            // If a cancelled box gave back "Default", the caller could not tell it from a name
            // confirmed with OK.
            QCOMPARE(prompter.input("Save current puzzle", "Enter puzzle name", "Default"), std::nullopt);
        }

        WhenShown<QInputDialog>([](QInputDialog* d) {
            d->setTextValue("Mine");
            d->accept();
        });
        // The text differs from the proposed name, so the result shows that what was typed is
        // returned.
        QCOMPARE(prompter.input("Save current puzzle", "Enter puzzle name", "Default"), std::string("Mine"));
    }

    void dictionaryFileDialog()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/Words.dic";
        QFile f(path);
        // The file must really exist, because the request names it and the dialog is later
        // accepted with it as the selection.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("tub\n");
        f.close();
        FileDialogRequest request;
        request.title = "Select Medium dictionary";
        // The folder is given with a slash at its end; the check below expects the dialog to stand
        // in that folder, whose absolute path is reported without one.
        request.initialDir = dir.path().toStdString() + "/";
        request.fileName = path.toStdString();
        request.defaultExt = "*.dic";
        // Pairs of a caption and a pattern. The dialog is expected to list the captions alone: Qt
        // reads the pattern from the parentheses in the caption. The first pair is the one
        // selected when the dialog opens.
        request.filters = {{"Dictionaries (*.dic)", "*.dic"}, {"Text files (*.txt)", "*.txt"}, {"Any file (*.*)", "*.*"}};

        QtPrompter prompter;
        QString title, filter, folder;
        QStringList filters, selected;
        WhenShown<QFileDialog>([&](QFileDialog* d) {
            title = d->windowTitle();
            filters = d->nameFilters();
            filter = d->selectedNameFilter();
            folder = d->directory().absolutePath();
            selected = d->selectedFiles();
            d->reject();
        });
        QCOMPARE(prompter.openFile(request), std::nullopt);
        QCOMPARE(title, QString("Select Medium dictionary"));
        QCOMPARE(filters, (QStringList{"Dictionaries (*.dic)", "Text files (*.txt)", "Any file (*.*)"}));
        QCOMPARE(filter, QString("Dictionaries (*.dic)"));
        QCOMPARE(folder, dir.path());
        QCOMPARE(selected, QStringList{path});   // the name the dialog held last time

        // QFileDialog's accept() is protected, while the one in QDialog is public. As the function
        // is virtual, the call through the base class still runs the file dialog's own version.
        WhenShown<QFileDialog>([](QFileDialog* d) { static_cast<QDialog*>(d)->accept(); });
        QCOMPARE(prompter.openFile(request), std::optional<std::string>(path.toStdString()));
    }

    // Every button, group and buddied label of a dialog has an access key, none used twice in it,
    // and a label's key reaches the control it names.
    void everyDialogControlHasItsOwnAccessKey_data()
    {
        // The captions are complete and in the order of the widget tree, so a control added to or
        // moved within a dialog has to be entered here at the same place.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("options") << "QuadlexOptionsDlg"
                                 << QStringList{"Word source dictionary", "Medium (Faster searches with fewer word choices}",
                                                "Large (Slower searches but with more word choices) ", "Puzzle size",
                                                "3x3", "4x4", "5x5", "All words must be unique",
                                                "Only puzzles with one solution", "Difficulty:",
                                                "Everyday words only", "Only squares whose every word has a clue",
                                                "Lock given letters",
                                                "Show right and wrong letters as I type", "Day:", "OK", "Cancel"};
        QTest::newRow("puzzle list") << "PuzzleDlg" << QStringList{"Select a puzzle to load", "OK", "Cancel"};
    }
    void everyDialogControlHasItsOwnAccessKey()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, shown);
        GuiWindow w;
        auto* d = w.Form->findChild<QDialog*>(dialog);
        QVERIFY(d);
        QStringList seen, keys;
        // The search goes down the tree with a parent before its children, which is why a group's
        // title comes before the captions of its buttons. Widgets that are no button, group or
        // label, such as lists and edit fields, are passed over.
        for (QWidget* c : d->findChildren<QWidget*>()) {
            QString text;
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                text = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(c))
                text = g->title();
            else if (auto* l = qobject_cast<QLabel*>(c)) {
                QVERIFY2(l->buddy(), qPrintable(l->text()));   // no caption without a control to go to
                text = l->text();
            } else
                continue;
            seen << WithoutAccessKey(text);
            // For a caption such as "&OK" the mnemonic is "Alt+O". A caption without a marker
            // gives an empty string, which is kept here so that the check below fails on it.
            keys << QKeySequence::mnemonic(text).toString();
        }
        QCOMPARE(seen, shown);
        // The count includes the key itself, so 1 means unique in this dialog. Two captions with
        // Alt+O would count 2, and the message prints all the keys to show the clash.
        for (const QString& key : keys)
            QVERIFY2(key.startsWith("Alt+") && keys.count(key) == 1, qPrintable(keys.join(' ')));
    }

    void theListDialogFollowsAPaletteChangeWhileOpen()
    {
        GuiWindow w;
        w.Form->show();
        PuzzleListDialog& d = w.Form->PuzzleList();
        // The palette belongs to the whole application, which the tests after this one share. It
        // is saved here and put back inside the handler.
        const QPalette light = QApplication::palette();
        QColor before, after, back;
        w.Prompter.DuringPuzzles.push_back([&](PuzzleListDialog& shown) {
            PuzzleListDialog* dlg = &shown;
            before = dlg->palette().color(QPalette::Window);
            QPalette dark(QColor(53, 53, 53));
            // The constructor derives the other roles from the one colour it is given, so the
            // window's role is set outright to be sure that it is dark.
            dark.setColor(QPalette::Window, QColor(53, 53, 53));
            QApplication::setPalette(dark);
            // The change reaches the widgets through events. They are processed here so that the
            // dialog has taken its new colours before one is read.
            QApplication::processEvents();
            after = dlg->palette().color(QPalette::Window);
            QApplication::setPalette(light);
            QApplication::processEvents();
            back = dlg->palette().color(QPalette::Window);
            dlg->reject();
        });
        int row = 0;
        QVERIFY(!d.Run({"Default"}, row));
        // The dialog is compared with the theme's own panel colour, not with the colour put into
        // the palette: the palette tells light from dark, and the theme supplies the colours.
        QCOMPARE(before, Theme::Light().panel);
        QCOMPARE(after, Theme::Dark().panel);
        QCOMPARE(back, Theme::Light().panel);
    }

    void busyCursorIsBalanced()
    {
        GuiWindow w;
        w.Form->setBusyCursor(true);
        // Turned on twice and off once: the busy cursor is a switch, not a count. Qt keeps
        // override cursors on a stack, so a second push here would leave the wait cursor showing
        // after the single off below.
        w.Form->setBusyCursor(true);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        w.Form->setBusyCursor(false);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // The window's own flag has to agree with the cursor, or the next switch could be taken
        // for one already made.
        QVERIFY(!w.Form->busyCursor());
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
