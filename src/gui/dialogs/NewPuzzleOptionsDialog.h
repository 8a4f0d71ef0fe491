#pragma once
// NewPuzzleOptionsDialog: "Options for new puzzles". Shows the model's four settings (word list,
// size, unique words, one solution) and hands every real change of a choice to the model at once: a word list
// chosen here is loaded even if the dialog is then cancelled. The settings live in the model
// (MainModel::Options()); the dialog mirrors them each time it is shown.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace quadlex {

class MainModel;

class NewPuzzleOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewPuzzleOptionsDialog(MainModel& model, QWidget* parent = nullptr);

    QGroupBox* DicGrp() const { return m_dicGrp; }
    QGroupBox* Sizegrp() const { return m_sizeGrp; }
    QCheckBox* UniqueWordsBox() const { return m_unique; }
    QCheckBox* OneSolutionBox() const { return m_oneSolution; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Copies the model's settings into the controls without running any change handler.
    void MirrorOptions();

protected:
    void showEvent(QShowEvent* event) override;

private:
    MainModel& m_model;
    QGroupBox* m_dicGrp;
    QGroupBox* m_sizeGrp;
    QButtonGroup* m_dicButtons;
    QButtonGroup* m_sizeButtons;
    QCheckBox* m_unique;
    QCheckBox* m_oneSolution;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace quadlex
