#pragma once
// StatisticsDialog: the player's records as a table, one row per puzzle size and word list
// (puzzles solved, best score, fastest time), read from the statistics file when it opens.
#include <QDialog>
#include <string>

class QTableWidget;

namespace quadlex {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    StatisticsDialog(const std::string& statisticsFile, QWidget* parent = nullptr);
    QTableWidget* Table() const { return m_table; }
    // Shows the records of `statisticsFile`, modal, centred over `owner`'s window.
    static void Run(const std::string& statisticsFile, QWidget* owner);

private:
    QTableWidget* m_table = nullptr;
};

}  // namespace quadlex
