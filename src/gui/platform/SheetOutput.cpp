#include "gui/platform/SheetOutput.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>

#include "core/common/Prompter.h"
#include "core/common/Text.h"
#include "core/store/FileIO.h"
#include "paint/SheetFiles.h"

namespace quadlex {

namespace {

// The texts of this file, under the context the catalogs hold them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SheetOutput)
};

struct ExportChoice {
    QString path;
    bool withSolution = false;
};

// Qt's own save dialog with one more row: the box that adds the solution page. Qt's dialog
// rather than the desktop's, which has no room for the box.
std::optional<ExportChoice> AskExportFile(QWidget* parent, const QString& proposed, bool solutionKnown)
{
    QFileDialog dlg(parent, Texts::tr("Export puzzle"));
    dlg.setObjectName("ExportDialog");
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    const QStringList filters{Texts::tr("PDF document (*.pdf)"), Texts::tr("SVG picture (*.svg)"), Texts::tr("PNG picture (*.png)")};
    const QStringList suffixes{"pdf", "svg", "png"};
    dlg.setNameFilters(filters);
    dlg.setDefaultSuffix(suffixes.front());
    // The suffix a bare name gets follows the chosen type.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&](const QString& filter) {
        dlg.setDefaultSuffix(suffixes.value(static_cast<int>(filters.indexOf(filter)), suffixes.front()));
    });
    dlg.selectFile(proposed);

    auto* withSolution = new QCheckBox(solutionKnown ? Texts::tr("&Add a page with the solution")
                                                     : Texts::tr("&Add a page with the solution (no solution is known)"),
                                       &dlg);
    withSolution->setObjectName("WithSolutionBox");
    withSolution->setEnabled(solutionKnown);
    if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout()))
        grid->addWidget(withSolution, grid->rowCount(), 0, 1, grid->columnCount());

    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return ExportChoice{dlg.selectedFiles().front(), solutionKnown && withSolution->isChecked()};
}

// A puzzle name as a file name: the characters no file name (on any desktop) may hold become
// '_', and a long name is cut.
QString FileNameOf(const std::string& name)
{
    QString file = QString::fromStdString(Shorten(name, 40)).trimmed();
    for (QChar& ch : file)
        if (QStringLiteral("/\\:*?\"<>|").contains(ch) || ch.isNonCharacter() || ch < QChar(' '))
            ch = '_';
    return file.isEmpty() || file.startsWith('.') ? QStringLiteral("puzzle") + file : file;
}

}  // namespace

SheetOutput::SheetOutput(QWidget& window, Prompter& prompter)
    : m_window(window), m_prompter(prompter), m_folder(QDir::homePath())
{
}

SheetOutput::~SheetOutput() = default;

QPrinter& SheetOutput::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

QString SheetOutput::ProposedFile(const PuzzleRecord& puzzle) const
{
    return QDir(m_folder).filePath(FileNameOf(puzzle.Name) + ".pdf");
}

void SheetOutput::Print(const PuzzleRecord& puzzle, const SquareClues& clues)
{
    const PuzzleSheet sheet = SheetOf(puzzle, clues);
    bool withSolution = false;
    if (sheet.HasSolution()) {
        const Answer a = m_prompter.ask(Texts::tr("Print the solution on a second page?").toStdString(), Buttons::YesNoCancel);
        if (a == Answer::Cancel)
            return;
        withSolution = a == Answer::Yes;
    } else {
        m_prompter.inform(Texts::tr("No solution is known for this puzzle: only the puzzle page is printed.").toStdString());
    }
    QPrinter& printer = Printer();
    printer.setDocName(QString::fromStdString(sheet.Name));
    QPrintDialog dlg(&printer, &m_window);
    dlg.setObjectName("PrintDialog");
    dlg.setWindowTitle(Texts::tr("Print puzzle"));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString file = printer.outputFileName();
    if (file.isEmpty()) {
        if (!PrintSheet(printer, sheet, withSolution))
            m_prompter.inform(Texts::tr("The puzzle could not be printed.").toStdString());
        return;
    }
    // Qt's printer writes its file in place and never says when a write failed, so the file
    // is drawn here as the printer would draw it and put in place as an export is.
    QPageLayout layout = printer.pageLayout();
    if (printer.fullPage())
        layout.setMode(QPageLayout::FullPageMode);
    const QByteArray pdf = SheetPdf(sheet, withSolution, layout, printer.resolution());
    QString error = Texts::tr("The puzzle could not be drawn.");
    if (pdf.isEmpty() || !WriteWholeFile(file, pdf, error))
        m_prompter.inform(Message::Tr("Could not write %1\r%2").Arg(QuotedPath(file.toStdString())).Arg(error.toStdString()));
}

void SheetOutput::Export(const PuzzleRecord& puzzle, const SquareClues& clues)
{
    const PuzzleSheet sheet = SheetOf(puzzle, clues);
    // Without a known solution the dialog's box says so and can't be ticked.
    const std::optional<ExportChoice> choice = AskExportFile(&m_window, ProposedFile(puzzle), sheet.HasSolution());
    if (!choice)
        return;
    m_folder = QFileInfo(choice->path).absolutePath();
    QString error;
    if (!WriteSheet(choice->path, sheet, choice->withSolution, error))
        m_prompter.inform(Message::Tr("Could not write %1\r%2")
                              .Arg(QuotedPath(choice->path.toStdString()))
                              .Arg(ErrorText(error.toStdString())));
}

}  // namespace quadlex
