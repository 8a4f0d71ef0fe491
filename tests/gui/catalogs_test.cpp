// The German and French catalogs, refreshed from the sources first (RefreshCatalogs.cmake):
// every text of the program has a finished translation, and no translation drops or adds an
// argument (%1 ... %9) or a line break, and every message of the rules carries the mark that
// brings it there. A failure names each text that needs work, so that a new text is found by
// its words.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString context, source, translation;
    bool finished = false;
};

QList<Entry> ReadCatalog(const QString& path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    // lupdate writes a carriage return as <byte value="xd"/> inside a text.
    const auto readText = [&xml] {
        QString text;
        while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
            if (xml.isCharacters())
                text += xml.text();
            else if (xml.isStartElement() && xml.name() == u"byte")
                text += QChar(xml.attributes().value("value").toString().remove('x').toUInt(nullptr, 16));
            if (xml.atEnd())
                break;
        }
        return text;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.append({context, {}, {}, false});
        } else if (xml.name() == u"source") {
            entries.back().source = readText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value("type").toString();
            entries.back().finished = type.isEmpty();
            entries.back().translation = readText();
        }
    }
    if (xml.hasError())
        entries.append({"XML", xml.errorString(), {}, false});
    return entries;
}

QSet<QString> Arguments(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression argument("%[1-9]");
    for (const auto& m : argument.globalMatch(text))
        found.insert(m.captured());
    return found;
}

QString Shown(const Entry& e)
{
    QString text = e.source;
    return "[" + e.context + "] \"" + text.replace('\r', "\\r").replace('\n', "\\n").left(120) + "\"";
}

QString CatalogFolder() { return qEnvironmentVariable("QUADLEX_CATALOGS"); }

}  // namespace

class CatalogsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslatedWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << "quadlex_de.ts";
        QTest::newRow("French") << "quadlex_fr.ts";
    }
    void everyTextIsTranslatedWhole()
    {
        QFETCH(QString, file);
        const QList<Entry> entries = ReadCatalog(CatalogFolder() + "/" + file);
        QStringList problems;
        QSet<QString> contexts;
        for (const Entry& e : entries) {
            contexts.insert(e.context);
            if (!e.finished || e.translation.isEmpty())
                problems << "not translated: " + Shown(e);
            else if (Arguments(e.source) != Arguments(e.translation))
                problems << "arguments differ: " + Shown(e);
            else if (e.source.count('\r') != e.translation.count('\r') || e.source.count('\n') != e.translation.count('\n'))
                problems << "line breaks differ: " + Shown(e);
        }
        // lupdate files a Message::Tr() whose class it could not place under "Message", where
        // the program never looks.
        if (contexts.contains("Message"))
            problems << "a text under the context \"Message\", not \"quadlex::Message\": see the warnings of lupdate";
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join('\n') +
                                                "\nUpdate with: cmake --build build --target update_translations, then "
                                                "translate the texts in translations/" + file));
        // Both kinds of marks are read: the window's tr() and the core's Message::Tr().
        QVERIFY(contexts.contains("quadlex::Message"));
        QVERIFY(contexts.contains("WindowCommands"));
    }

    // A text of the rules reaches the catalogs only through its mark, Message::Tr(): a message
    // written as Message("...") or handed to the prompter as a bare literal would stay English.
    void everyMessageIsMarked()
    {
        static const QRegularExpression unmarked("(?<![\\w:])Message\\(\"|\\.(inform|ask|input)\\(\"");
        QStringList found;
        QDirIterator files(QStringLiteral(QUADLEX_SOURCE_DIR) + "/src", {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
            for (int i = 0; i < lines.size(); ++i)
                if (lines[i].contains(unmarked))
                    found << QDir(QUADLEX_SOURCE_DIR).relativeFilePath(file.fileName()) + ":" +
                                 QString::number(i + 1) + ": " + lines[i].trimmed();
        }
        QVERIFY2(found.isEmpty(), qPrintable("\nwrite Message::Tr(\"...\") instead:\n" + found.join('\n')));
    }

    // The refreshed copies hold what the committed catalogs hold: nothing is waiting for an
    // update of the files themselves.
    void theCommittedCatalogsAreUpToDate_data() { everyTextIsTranslatedWhole_data(); }
    void theCommittedCatalogsAreUpToDate()
    {
        QFETCH(QString, file);
        QFile refreshed(CatalogFolder() + "/" + file);
        QFile committed(QStringLiteral(QUADLEX_SOURCE_DIR) + "/translations/" + file);
        QVERIFY(refreshed.open(QIODevice::ReadOnly));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        QVERIFY2(refreshed.readAll() == committed.readAll(),
                 "run: cmake --build build --target update_translations");
    }
};

QTEST_GUILESS_MAIN(CatalogsTest)
#include "catalogs_test.moc"
