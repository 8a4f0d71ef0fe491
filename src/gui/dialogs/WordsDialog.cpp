/*
 * Fills a text browser with one HTML page about the words of a square. ShowWords builds the page
 * as a single string: first a notice when WordNet is missing or damaged, then the rows, then the
 * columns, and shows the window without blocking. Words, glosses, lemmas and paths go through Html
 * before they are joined in, while the translated texts may hold markup of their own and go in as
 * they are.
 */
#include "gui/dialogs/WordsDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <map>
#include <optional>

#include "core/dictionary/WordNet.h"
#include "core/store/FileIO.h"
#include "gui/platform/QtPrompter.h"
#include "gui/widgets/WidgetHelpers.h"

namespace quadlex {

namespace {

// Escapes &, < and >, so that a gloss or path holding them is shown as written and not read as
// tags.
QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Returns markup with the file name already escaped: add it as it stands, since another pass
// through Html would show its tags as text.
QString FaultText(const WordNetFault& fault)
{
    const QString file = "<b>" + Html(fault.file) + "</b>";
    return fault.crLf ? WordsDialog::tr("Its file %1 has Windows (CR LF) line ends.").arg(file)
                      : WordsDialog::tr("Its file %1 does not match its index.").arg(file);
}

QString ReinstallText()
{
    return WordsDialog::tr("To see the meanings, reinstall the package wordnet-base, for example with: "
                           "<b>sudo apt install --reinstall wordnet-base</b>");
}

}  // namespace

WordsDialog::WordsDialog(QWidget* parent) : QDialog(parent), m_text(new QTextBrowser(this))
{
    setObjectName("WordsDlg");
    setWindowTitle(tr("Words of the square"));
    m_text->setObjectName("WordsText");
    m_text->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(560, 640);
}

void WordsDialog::ShowWords(const std::vector<std::string>& rows, const std::vector<std::string>& columns)
{
    const WordNet wordnet;
    QString html;
    if (!wordnet.Available())
        html += "<p>" +
                tr("The meanings of the words come from WordNet, which is not installed here (no "
                   "database in %1). To see them, install the package wordnet-base, for example "
                   "with: <b>sudo apt install wordnet-base</b>")
                    .arg(Html(QuotedPath(wordnet.Folder()))) +
                "</p>";
    // A damaged database would call every word unknown.
    const bool usable = wordnet.Available() && !wordnet.Fault();
    if (wordnet.Fault())
        html += "<p>" +
                tr("The meanings of the words come from WordNet, whose database in %1 is damaged.")
                    .arg(Html(QuotedPath(wordnet.Folder()))) +
                " " + FaultText(*wordnet.Fault()) + " " + ReinstallText() + "</p>";
    // A word that comes twice (rows equal to columns) is described once.
    std::map<std::string, QString> first;
    // Appends one section for each word. Both calls share `first`, so a column can point back to a
    // row: when the lists are equal, Column 1 reads "The same word as Row 1." `kind` is already
    // translated, and its %1 takes the place counted from 1.
    auto list = [&](const std::vector<std::string>& words, const QString& kind) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            const QString place = kind.arg(i + 1);
            // Both values go in with one arg call, so a % sign inside the first is not taken for a
            // place to fill.
            html += "<h3>" + tr("%1: %2").arg(place, Html(word)) + "</h3>";
            if (const auto seen = first.find(word); seen != first.end()) {
                html += "<p>" + tr("The same word as %1.").arg(seen->second) + "</p>";
                continue;
            }
            // Noted before the check of the database, so that repeats are pointed back even when
            // no meanings can be looked up.
            first.emplace(word, place);
            if (!usable)
                continue;
            std::optional<WordNetFault> fault;
            const std::vector<WordMeaning> meanings = wordnet.Define(word, &fault);
            // A fault is reported only when no meaning came back; otherwise the meanings found are
            // shown without mention of it. Neither meanings nor a fault means that WordNet lacks
            // the word.
            if (meanings.empty() && fault)
                html += "<p><i>" + tr("Its entry in WordNet is damaged.") + " " + FaultText(*fault) + " " +
                        ReinstallText() + "</i></p>";
            else if (meanings.empty())
                html += "<p><i>" + tr("Not in WordNet.") + "</i></p>";
            for (const WordMeaning& m : meanings) {
                html += "<p><b>" + Html(m.lemma) + "</b> <i>" + QtPrompter::Translated(PartOfSpeechName(m.pos)) + "</i></p><ol>";
                for (const std::string& gloss : m.glosses)
                    html += "<li>" + Html(gloss) + "</li>";
                html += "</ol>";
            }
        }
    };
    list(rows, tr("Row %1"));
    list(columns, tr("Column %1"));
    m_text->setHtml(html);
    // First shown over the window's right side: the grid, on its left, stays in view.
    if (!m_placed) {
        // Done once only: later calls leave the window where the user has moved it.
        PlaceOver(this, parentWidget(), Qt::AlignRight | Qt::AlignVCenter);
        m_placed = true;
    }
    show();
    // A dialog already open may lie behind another window, where show alone would leave it.
    raise();
}

}  // namespace quadlex
