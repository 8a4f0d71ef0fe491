/*
 * Builds and shows the modal window of the player's records. The constructor does nearly all the
 * work: it reads the statistics file once for the records by size and word list and once for the
 * daily record, and turns both into fixed texts, so the figures stay as they were on opening.
 * `today` serves only to work out the current streak. Run is the way in that also sizes and
 * centres the dialog before it blocks in exec.
 */
#include "gui/dialogs/StatisticsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/common/Sizes.h"
#include "core/play/PlayClock.h"
#include "core/play/Statistics.h"
#include "core/puzzle/PuzzleRecord.h"
#include "gui/widgets/WidgetHelpers.h"

namespace quadlex {

namespace {

// Setting the flags to ItemIsEnabled alone drops the default ones, so a cell can be neither
// selected nor edited. Numbers take the default right alignment; the two text columns pass their
// own. The table owns the item once setItem has it.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(align);
    return item;
}

}  // namespace

StatisticsDialog::StatisticsDialog(const std::string& statisticsFile, const CivilDate& today, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("StatisticsDlg");
    setWindowTitle(tr("Statistics"));
    const Statistics stats = ReadStatistics(statisticsFile);

    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName("StatisticsTable");
    m_table->setAccessibleName(tr("Records by puzzle size and word list"));
    m_table->setHorizontalHeaderLabels({tr("Size"), tr("Word list"), tr("Solved"), tr("Without hints"), tr("Best score"), tr("Fastest")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QString none = tr("-");
    // Rows go by size, then by word list: a kind's row is (size - kMinGridSize) * 2 + dictionary,
    // so the smallest size with the large list is row 1. A kind with nothing solved gets its row
    // too.
    for (int size = kMinGridSize; size <= kMaxGridSize; ++size)
        for (int dictionary = 0; dictionary < 2; ++dictionary) {
            const KindRecord& r = stats.Of(size, dictionary);
            const int row = m_table->rowCount();
            m_table->insertRow(row);
            const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
            // The single arg fills both places: size 5 gives "5x5".
            m_table->setItem(row, 0, Cell(QString("%1x%1").arg(size), left));
            m_table->setItem(row, 1, Cell(dictionary == 0 ? tr("Medium") : tr("Large"), left));
            m_table->setItem(row, 2, Cell(QString::number(r.Solved)));
            m_table->setItem(row, 3, Cell(QString::number(r.WithoutHints)));
            // The test is whether there is a record, not its value: a best score of 0 shows as 0,
            // a missing one as the dash.
            m_table->setItem(row, 4, Cell(r.BestScore ? QString::number(*r.BestScore) : none));
            m_table->setItem(row, 5,
                             Cell(r.FastestMs ? QString::fromStdString(FormatPlayTime(*r.FastestMs)) : none));
        }
    // Done after the rows are filled, so that the widths fit their texts; the minimum width taken
    // below builds on it.
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* note = new QLabel(tr("Puzzles you solved yourself: not by the solver, not by hints alone."), this);
    note->setWordWrap(true);
    // A day's daily played on a later day counts as solved, but no streak is made of it.
    const DailyRecord daily = ReadDailyRecord(statisticsFile);
    auto* dailyBox = new QGroupBox(tr("Puzzle of the day"), this);
    auto* dailyFigures = new QFormLayout(dailyBox);
    // Adds one captioned number to the form. The box owns the label; it is returned so that the
    // current streak's can be kept in m_streak.
    const auto figure = [&](const QString& caption, int value, const char* name) {
        auto* label = new QLabel(QString::number(value), dailyBox);
        label->setObjectName(name);
        dailyFigures->addRow(caption, label);
        return label;
    };
    m_streak = figure(tr("Current streak (days in a row):"), StreakOn(daily, today), "DailyStreakLbl");
    figure(tr("Longest streak:"), daily.Longest, "DailyLongestLbl");
    figure(tr("Days solved:"), daily.DaysSolved, "DailyDaysSolvedLbl");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing to pick in the table: Enter or Escape closes at once.
    m_table->setCurrentCell(-1, -1);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    buttons->button(QDialogButtonBox::Close)->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(note);
    layout->addWidget(dailyBox);
    layout->addWidget(buttons);
    // Room for every row without a scroll bar.
    int height = m_table->horizontalHeader()->height() + 2 * m_table->frameWidth();
    for (int row = 0; row < m_table->rowCount(); ++row)
        height += m_table->rowHeight(row);
    m_table->setMinimumHeight(height);
    // The header's length is the sum of the column widths; the 40 on top is room to spare.
    m_table->setMinimumWidth(m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() + 40);
}

// The dialog lives on the stack, so it is gone when exec returns and each call reads the file
// afresh.
void StatisticsDialog::Run(const std::string& statisticsFile, const CivilDate& today, QWidget* owner)
{
    StatisticsDialog dlg(statisticsFile, today, owner);
    // Its size comes from the layout, which settles only at the first show: take it now, so
    // that the centring uses the size the dialog will have.
    dlg.adjustSize();
    CentreOver(&dlg, owner);
    dlg.exec();
}

}  // namespace quadlex
