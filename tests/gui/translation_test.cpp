// The program's language: Qt's own translations follow the user's language, so the standard
// buttons do; the built-in German and French catalogs translate the menus and the rules'
// messages whole, with their values put in afterwards, and a message that names its buttons
// names them as they read; a language without a catalog, or English first, keeps English.
#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "GuiHarness.h"
#include "core/play/Statistics.h"
#include "gui/platform/QtPrompter.h"
#include "gui/window/QuadlexApplication.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// The catalogs the program installs at start for a desktop in `language`, for one scope.
class Speaking {
public:
    explicit Speaking(const QString& language)
        : m_installed(InstallTranslations(*QCoreApplication::instance(), QLocale(language)))
    {
    }
    ~Speaking()
    {
        for (QTranslator* t : m_installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

private:
    QList<QTranslator*> m_installed;
};

// The text of the next message box and the texts of its buttons (without their '&'), then a
// click on `answer`.
struct SeenBox {
    QString text;
    QMap<QMessageBox::StandardButton, QString> buttons;
};
void WatchNextBox(SeenBox& seen, QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.text = box->text();
        for (QAbstractButton* b : box->buttons())
            seen.buttons[box->standardButton(b)] = b->text().remove('&');
        box->button(answer)->click();
    });
}

// A catalog of a few German texts, by context and English text.
class GermanTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString key = QString(context) + "|" + source;
        if (key == QString(Message::kContext) + "|Could not save the puzzle in %1\r%2")
            return "Das R\u00e4tsel konnte nicht in %1 gespeichert werden\r%2";
        if (key == QString(Message::kContext) + "|No such folder")
            return "Kein solcher Ordner";
        return {};
    }
};

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void standardButtonsFollowTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("needsOne");   // English is fine without Qt's file
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true << "&Ja" << "&Nein";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false << "&Yes" << "&No";
    }
    void standardButtonsFollowTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, needsOne);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QLocale::setDefault(locale);
        QTranslator* qt = InstallQtTranslations(*QCoreApplication::instance());
        QVERIFY(qt || !needsOne);

        QString text, yesText, noText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            yesText = box->button(QMessageBox::Yes)->text();
            noText = box->button(QMessageBox::No)->text();
            box->button(QMessageBox::No)->click();
        });
        QtPrompter prompter;
        QCOMPARE(prompter.ask("Save current case first?", Buttons::YesNoCancel), Answer::No);
        QCOMPARE(yesText, yes);
        QCOMPARE(noText, no);
        QCOMPARE(text, QString("Save current case first?"));

        if (qt) {
            QCoreApplication::removeTranslator(qt);
            delete qt;
        }
        QLocale::setDefault(QLocale::c());
    }

    // A rule's message is looked up whole, its values put in afterwards: a catalog can place
    // them where its language wants them. The path stays as it is, the error text is translated.
    void messagesAreTranslatedWhole()
    {
        GermanTexts german;
        QCoreApplication::installTranslator(&german);
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QtPrompter prompter;
        prompter.inform(Message("Could not save the puzzle in %1\r%2").Arg("/No such folder").Arg(ErrorText("No such folder")));
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(text, QString::fromUtf8("Das R\u00e4tsel konnte nicht in /No such folder gespeichert werden\nKein solcher Ordner"));
    }

    void theLanguageIsTheFirstOneWithACatalog_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE" << "de";
        QTest::newRow("Austrian German") << "de_AT" << "de";
        QTest::newRow("Canadian French") << "fr_CA" << "fr";
        QTest::newRow("English") << "en_GB" << "";
        QTest::newRow("no catalog: English") << "es_ES" << "";
        QTest::newRow("C") << "C" << "";
    }
    void theLanguageIsTheFirstOneWithACatalog()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(ChosenLanguage(QLocale(locale)), language);
    }

    void theMenusSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::newRow("German") << "de" << QStringList{"&Spiel", "&Bearbeiten", "S&pielen", "An&zeige", "&Hilfe"};
        QTest::newRow("French") << "fr" << QStringList{"&Jeu", "\u00c9&dition", "&Partie", "A&ffichage", "&Aide"};
        QTest::newRow("English") << "en" << QStringList{"&Game", "&Edit", "&Play", "Vie&w", "&Help"};
    }
    void theMenusSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, menus);
        Speaking speaking(language);
        GuiWindow w;
        QStringList titles;
        for (QAction* menu : w.Find<QMenuBar>("MenuBar")->actions())
            titles << menu->text();
        QCOMPARE(titles, menus);
    }

    // The save question names two of its buttons; in every language they are the names the
    // buttons show.
    void aQuestionNamesItsButtonsAsTheyRead_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<QString>("quoted");   // how the language quotes a name
        QTest::newRow("German") << "de" << "Soll der jetzige Inhalt" << "\u201e(.+?)\u201c";
        QTest::newRow("French") << "fr" << "Voulez-vous enregistrer" << "\u00ab\u00a0(.+?)\u00a0\u00bb";
        QTest::newRow("English") << "en" << "Do you want to save" << "\"(.+?)\"";
    }
    void aQuestionNamesItsButtonsAsTheyRead()
    {
        QFETCH(QString, language);
        QFETCH(QString, begins);
        QFETCH(QString, quoted);
        Speaking speaking(language);
        SeenBox seen;
        WatchNextBox(seen, QMessageBox::Cancel);
        QtPrompter prompter;
        QCOMPARE(prompter.ask(Message::Tr("Do you want to save current grid contents as initial hints after saving?\r"
                                          "Click \"No\" to restore grid to initial condition before saving\r"
                                          "Click \"Cancel\" to abort save operation"),
                              Buttons::YesNoCancel),
                 Answer::Cancel);
        QVERIFY2(seen.text.startsWith(begins), qPrintable(seen.text));
        QStringList named;
        for (const auto& m : QRegularExpression(quoted).globalMatch(seen.text))
            named << m.captured(1);
        QCOMPARE(named, (QStringList{seen.buttons[QMessageBox::No], seen.buttons[QMessageBox::Cancel]}));
        QCOMPARE(seen.text.count('\n'), 2);
    }

    // A record message with a kind inside it, each translated, and the values in place.
    void aMessageWithArgumentsIsTranslatedWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "de" << "Neuer Rekord: schnellste Zeit f\u00fcr ein R\u00e4tsel 4x4 (gro\u00dfe Liste), 1:23";
        QTest::newRow("French") << "fr" << "Nouveau record\u00a0: temps le plus court pour un puzzle 4x4 (grande liste), 1:23";
        QTest::newRow("English") << "en" << "New record: fastest 4x4 Large puzzle, 1:23";
    }
    void aMessageWithArgumentsIsTranslatedWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        Speaking speaking(language);
        SolveFigures solve;
        solve.Size = 4;
        solve.Dictionary = 1;
        RecordChange change;
        change.After.FastestMs = 83000;
        change.FastestFell = true;
        SeenBox seen;
        WatchNextBox(seen, QMessageBox::Ok);
        QtPrompter prompter;
        prompter.inform(RecordMessage(solve, change));
        QCOMPARE(seen.text, shown);
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
