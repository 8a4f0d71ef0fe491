/*
 * Shows the core's messages, questions and file requests as modal Qt dialogs and returns the
 * answers in the core's own types. Texts are translated on the way in, through the Translated
 * overloads, and strings cross between std::string and QString as UTF-8. Each call blocks until
 * its dialog closes; a dismissed input or file dialog yields nullopt, a dismissed question Cancel.
 */
#include "gui/platform/QtPrompter.h"

#include <algorithm>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quadlex {

namespace {

// Translated before the line breaks are made: a translation is looked up by the rule's own text.
QString Shown(const Message& text)
{
    return QString::fromStdString(DisplayText(QtPrompter::Translated(text).toStdString()));
}

}  // namespace

QString QtPrompter::Translated(const std::string& text)
{
    return QCoreApplication::translate(kMessages, text.c_str());
}

QString QtPrompter::Translated(const Message& message)
{
    // Filled calls back for each text it needs translated, and the callback uses the plain string
    // overload above.
    return QString::fromStdString(
        message.Filled([](const std::string& text) { return Translated(text).toStdString(); }));
}

QWidget* QtPrompter::DialogParent() const
{
    // m_parent is a QPointer, so it turns null if the window is destroyed, and the dialog then
    // opens without a parent.
    return m_parent && m_parent->isVisible() ? m_parent.data() : nullptr;
}

void QtPrompter::inform(const Message& text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("QtPrompter", "Quadlex"), Shown(text), QMessageBox::Ok, DialogParent());
    box.exec();
}

Answer QtPrompter::ask(const Message& text, Buttons buttons)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QtPrompter", "Confirm"), Shown(text), QMessageBox::NoButton, DialogParent());
    // All three buttons are added whatever was asked for, since the Cancel button also serves as
    // the escape button below.
    QAbstractButton* yes = box.addButton(QMessageBox::Yes);
    QAbstractButton* no = box.addButton(QMessageBox::No);
    QAbstractButton* cancel = box.addButton(QMessageBox::Cancel);
    // A Yes/No box has no Cancel button to show, but closing it (or Escape) still answers
    // Cancel rather than No.
    if (buttons == Buttons::YesNo)
        cancel->hide();
    box.setEscapeButton(cancel);
    // Enter answers Yes, except for YesNoCancelNoByDefault, where it answers No.
    box.setDefaultButton(static_cast<QPushButton*>(buttons == Buttons::YesNoCancelNoByDefault ? no : yes));
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no)
        return Answer::No;
    // Reached for Cancel, Escape and closing the box alike.
    return Answer::Cancel;
}

std::optional<std::string> QtPrompter::input(const Message& caption, const Message& prompt,
                                             const std::string& proposed)
{
    QInputDialog dlg(DialogParent());
    dlg.setWindowTitle(Translated(caption));
    dlg.setLabelText(Translated(prompt));
    dlg.setTextValue(QString::fromStdString(proposed));
    // Room for a puzzle name of a few words, not only for the short one proposed.
    dlg.resize(std::max(dlg.sizeHint().width(), 420), dlg.sizeHint().height());
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // Accepting an empty field returns an empty string, which callers can tell from the nullopt of
    // a cancelled dialog.
    return dlg.textValue().toStdString();
}

QStringList QtPrompter::NameFilters(const FileDialogRequest& request)
{
    QStringList filters;
    for (const auto& [description, pattern] : request.filters) {
        // The parentheses are looked for in the translated text: "Dictionaries" with the pattern
        // "*.dic" becomes "Dictionaries (*.dic)", while a translation that already has them is
        // left alone.
        QString f = Translated(description);
        // Qt reads the patterns from the parentheses; add them when the description lacks them.
        if (!f.contains('('))
            f += " (" + QString::fromStdString(pattern) + ")";
        filters << f;
    }
    return filters;
}

std::optional<std::string> QtPrompter::openFile(const FileDialogRequest& request)
{
    QFileDialog dlg(DialogParent(), Translated(request.title),
                    QString::fromStdString(request.initialDir));
    dlg.setObjectName("DicFileDialog");
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(request);
    dlg.setNameFilters(filters);
    if (!filters.isEmpty())
        dlg.selectNameFilter(filters.front());
    QString ext = QString::fromStdString(request.defaultExt);
    // Reduces "*.dic" or ".dic" to "dic". The pair "*." goes first, as removing the dots first
    // would leave the star behind.
    ext.remove(QStringLiteral("*.")).remove('.');
    dlg.setDefaultSuffix(ext);
    if (!request.fileName.empty())
        dlg.selectFile(QString::fromStdString(request.fileName));
    // An accepted dialog with no file selected counts as cancelled, which also keeps front() below
    // from reading an empty list.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().front().toStdString();
}

void QtPrompter::beep()
{
    QApplication::beep();
}

}  // namespace quadlex
