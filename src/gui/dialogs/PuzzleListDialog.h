#pragma once
// PuzzleListDialog: "Available Puzzles", the list of the puzzle file's sections to load one from. OK,
// Enter and a double click on a name close it with OK; Cancel and Escape with Cancel.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace quadlex {

class PuzzleListDialog : public QDialog {
    Q_OBJECT
public:
    explicit PuzzleListDialog(QWidget* parent = nullptr);

    // Shows the dialog modally with `names` listed and row `selected` preselected (-1: none).
    // True on OK; `selected` is then the chosen row (-1 when the list is empty).
    bool Run(const std::vector<std::string>& names, int& selected);

    QListWidget* PuzzleList() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The panel colour of the theme of the current palette.
    void ApplyThemeColours();

    QLabel* m_label;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace quadlex
