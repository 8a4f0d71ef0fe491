#pragma once
// StatisticsDialog: the player's records as a table, one row per puzzle size and word list
// (puzzles solved, best score, fastest time), and the puzzle of the day's streaks (the current
// one as it stands on `today`, the longest, the days solved), read from the statistics file
// when it opens.
#include <QDialog>
#include <string>

#include "core/search/Daily.h"

class QLabel;
class QTableWidget;

namespace quadlex {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    StatisticsDialog(const std::string& statisticsFile, const CivilDate& today, QWidget* parent = nullptr);
    QTableWidget* Table() const { return m_table; }
    QLabel* StreakLabel() const { return m_streak; }
    // Shows the records of `statisticsFile`, modal, centred over `owner`'s window.
    static void Run(const std::string& statisticsFile, const CivilDate& today, QWidget* owner);

private:
    QTableWidget* m_table = nullptr;
    QLabel* m_streak = nullptr;   // the current streak
};

}  // namespace quadlex
