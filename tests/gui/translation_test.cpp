// Qt's own translations follow the user's language, so the standard buttons do, while the
// program's texts stay the English ones of the rules (there are no translations of them yet);
// a catalog that has one gets each message whole.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "gui/platform/QtPrompter.h"
#include "gui/window/QuadlexApplication.h"

using namespace quadlex;

namespace {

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
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
