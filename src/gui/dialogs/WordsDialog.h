#pragma once
// WordsDialog: "Words of the square", the rows and then the columns of a solved square with their
// meanings from WordNet. Not modal: it stays open beside the window and is filled afresh each
// time it is shown. WordNet is opened for each filling, so a database installed meanwhile is
// found; without one the dialog still lists the words and says how to get the meanings.
#include <QDialog>
#include <string>
#include <vector>

class QTextBrowser;

namespace quadlex {

class WordsDialog : public QDialog {
    Q_OBJECT
public:
    explicit WordsDialog(QWidget* parent = nullptr);

    // Lists `rows` and `columns` (upper case, as the grid shows them) and shows the dialog.
    void ShowWords(const std::vector<std::string>& rows, const std::vector<std::string>& columns);

    QTextBrowser* Text() const { return m_text; }

private:
    QTextBrowser* m_text;
    bool m_placed = false;   // placed beside the grid at its first showing
};

}  // namespace quadlex
