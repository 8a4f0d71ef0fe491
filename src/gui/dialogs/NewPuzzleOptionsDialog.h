#pragma once
// NewPuzzleOptionsDialog: "Options for new puzzles". Asked with the model's settings (word list,
// size, unique words, one solution, difficulty, everyday words, clued squares, locked givens,
// judging as typed; for the puzzle of the day its date)
// and which of them may change, it lets the user choose
// and hands back the choices and whether OK closed it; the window then tells the model
// (MainModel::OptionsChosen). It holds no settings of its own between showings and never calls
// the model.
#include <QDialog>

#include "core/play/Game.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QGroupBox;
class QPushButton;

namespace quadlex {

class NewPuzzleOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewPuzzleOptionsDialog(QWidget* parent = nullptr);

    QGroupBox* DicGrp() const { return m_dicGrp; }
    QGroupBox* Sizegrp() const { return m_sizeGrp; }
    QCheckBox* UniqueWordsBox() const { return m_unique; }
    QCheckBox* OneSolutionBox() const { return m_oneSolution; }
    QComboBox* DifficultyBox() const { return m_level; }
    QCheckBox* EverydayBox() const { return m_everyday; }
    QCheckBox* CluedBox() const { return m_clued; }
    QCheckBox* LockGivensBox() const { return m_lockGivens; }
    QCheckBox* JudgeAsTypedBox() const { return m_judgeAsTyped; }
    // The day of the puzzle of the day: shown only when the request has one, up to its today.
    QDateEdit* DailyDateEdit() const { return m_dailyDate; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Shows the dialog modally on `request`; true on OK. `choice` is what the controls hold as
    // it closes, the choices that could not change as they were asked.
    bool Ask(const OptionsRequest& request, OptionsState& choice);
    // The controls set to `request`, and what they hold.
    void Show(const OptionsRequest& request);
    OptionsState Chosen() const;

private:
    OptionsRequest m_request;
    QGroupBox* m_dicGrp;
    QGroupBox* m_sizeGrp;
    QButtonGroup* m_dicButtons;
    QButtonGroup* m_sizeButtons;
    QCheckBox* m_unique;
    QCheckBox* m_oneSolution;
    QComboBox* m_level;
    QCheckBox* m_everyday;
    QCheckBox* m_clued;
    QCheckBox* m_lockGivens;
    QCheckBox* m_judgeAsTyped;
    QLabel* m_dailyLabel;
    QDateEdit* m_dailyDate;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace quadlex
