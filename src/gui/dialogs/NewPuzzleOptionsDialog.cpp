/*
 * Fills a modal dialog from a request, lets the user edit it and reads the result back. The
 * constructor builds the widgets once; Ask then runs Show, the modal loop and Chosen, in that
 * order. Show keeps the request in m_request and Chosen starts from that copy, so a setting masked
 * by fixed rules comes back as it went in. Radio items and levels are tied to their stored values
 * by index alone, so reordering their texts would change what a stored number means.
 */
#include "gui/dialogs/NewPuzzleOptionsDialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/common/Sizes.h"
#include "gui/platform/Theme.h"
#include "gui/widgets/GroupItem.h"
#include "gui/widgets/WidgetHelpers.h"

namespace quadlex {

namespace {

QDate QDateOf(const CivilDate& d) { return QDate(d.Year, d.Month, d.Day); }

// Checks button `index` of `group`, or none when the index names no button.
void SelectButton(QButtonGroup* group, int index)
{
    // The ids run from 0 in the order the items were added, so an index such as -1 finds no button
    // and falls through to the clearing below.
    if (QAbstractButton* b = group->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared. Afterwards checkedId() gives -1, which is what Chosen then returns for that
    // group.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

NewPuzzleOptionsDialog::NewPuzzleOptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("QuadlexOptionsDlg");
    setWindowTitle(tr("Options for new puzzles"));
    const Theme& theme = Theme::Current();
    setFont(theme.DialogFont(20));
    const QFont caption = theme.DialogFont(17, true);
    // The items' own size: the word-list texts must fit the group in a sans face wider than the
    // one the dialog was laid out for.
    const QFont item = theme.DialogFont(17);
    const auto px = [](int design) { return Theme::Scaled(design); };

    // Access keys: every control has one, none repeated in the dialog.
    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    m_dicGrp = new QGroupBox(tr("Word source &dictionary"), bevel);
    m_dicGrp->setObjectName("DicGrp");
    m_dicGrp->setFont(caption);
    m_dicButtons = new QButtonGroup(this);
    auto* dicItems = new QVBoxLayout(m_dicGrp);
    dicItems->setSpacing(0);
    dicItems->setContentsMargins(px(10), px(2), px(10), px(4));
    const char* dicTexts[] = {QT_TR_NOOP("&Medium (Faster searches with fewer word choices}"),
                              QT_TR_NOOP("&Large (Slower searches but with more word choices) ")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new GroupItem(tr(dicTexts[i]), m_dicGrp);
        // Without a font of its own the item would inherit the bold caption font from its group
        // box.
        b->setFont(item);
        DesignMinimum(b, 0, 25);
        dicItems->addWidget(b);
        // The loop index becomes the button's id, and that id is the DicGrp value: 0 for the first
        // text, 1 for the second.
        m_dicButtons->addButton(b, i);
    }

    m_sizeGrp = new QGroupBox(tr("Puzzle si&ze"), bevel);
    m_sizeGrp->setObjectName("Sizegrp");
    m_sizeGrp->setFont(caption);
    m_sizeButtons = new QButtonGroup(this);
    auto* sizeItems = new QGridLayout(m_sizeGrp);   // three columns
    sizeItems->setContentsMargins(px(10), px(4), px(10), px(4));
    const char* sizeTexts[] = {QT_TR_NOOP("&3x3"), QT_TR_NOOP("&4x4"), QT_TR_NOOP("&5x5")};
    // One item for each grid size, with id 0 for the smallest. sizeTexts needs an entry for every
    // size in the range, or the loop would read past its end.
    for (int i = 0; i < kMaxGridSize - kMinGridSize + 1; ++i) {
        auto* b = new GroupItem(tr(sizeTexts[i]), m_sizeGrp);
        b->setFont(item);
        DesignMinimum(b, 0, 26);
        sizeItems->addWidget(b, 0, i);
        sizeItems->setColumnStretch(i, 1);
        m_sizeButtons->addButton(b, i);
    }

    m_unique = new QCheckBox(tr("All words must be &unique"), bevel);
    m_unique->setObjectName("UniqueWordsBox");
    m_oneSolution = new QCheckBox(tr("Only puzzles with one &solution"), bevel);
    m_oneSolution->setObjectName("OneSolutionBox");
    m_level = new QComboBox(bevel);
    m_level->setObjectName("DifficultyBox");
    // In the order of Difficulty: the index is the level.
    for (const char* text : {QT_TR_NOOP("None"), QT_TR_NOOP("Easy"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Hard"),
                             QT_TR_NOOP("Expert")})
        m_level->addItem(tr(text));
    auto* levelLabel = new QLabel(tr("Difficult&y:"), bevel);
    // The combo box has no text to carry an access key, so the label's key moves the focus to it.
    levelLabel->setBuddy(m_level);
    m_everyday = new QCheckBox(tr("&Everyday words only"), bevel);
    m_everyday->setObjectName("EverydayBox");
    m_clued = new QCheckBox(tr("Only s&quares whose every word has a clue"), bevel);
    m_clued->setObjectName("CluedBox");
    m_lockGivens = new QCheckBox(tr("Loc&k given letters"), bevel);
    m_lockGivens->setObjectName("LockGivensBox");
    m_judgeAsTyped = new QCheckBox(tr("Show right and &wrong letters as I type"), bevel);
    m_judgeAsTyped->setObjectName("JudgeAsTypedBox");
    m_dailyDate = new QDateEdit(bevel);
    m_dailyDate->setObjectName("DailyDate");
    m_dailyDate->setCalendarPopup(true);
    m_dailyDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_dailyLabel = new QLabel(tr("D&ay:"), bevel);
    m_dailyLabel->setBuddy(m_dailyDate);

    m_ok = new QPushButton(tr("&OK"), bevel);
    m_ok->setObjectName("OKBtn");
    DesignMinimum(m_ok, 93, 30);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), bevel);
    m_cancel->setObjectName("CancelBtn");
    DesignMinimum(m_cancel, 92, 30);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addSpacing(px(67));
    buttons->addWidget(m_ok);
    buttons->addSpacing(px(110));
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto* inside = new QVBoxLayout(bevel);
    inside->setContentsMargins(px(20), px(22), px(20), px(12));
    inside->setSpacing(px(4));
    inside->addWidget(m_dicGrp);
    inside->addSpacing(px(9));
    inside->addWidget(m_sizeGrp);
    inside->addSpacing(px(9));
    // Under the groups' items, as designed.
    const auto indentedRow = [&] {
        // Each call appends its row to the column at once, so the order of the calls below is the
        // order on screen.
        auto* row = new QHBoxLayout;
        row->addSpacing(px(18));
        inside->addLayout(row);
        return row;
    };
    const auto addBoxes = [&](std::initializer_list<QCheckBox*> boxes) {
        for (QCheckBox* box : boxes) {
            DesignMinimum(box, 0, 26);
            indentedRow()->addWidget(box, 1);
        }
    };
    addBoxes({m_unique, m_oneSolution});
    QHBoxLayout* levelRow = indentedRow();
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(m_level);
    levelRow->addStretch(1);
    addBoxes({m_everyday, m_clued, m_lockGivens, m_judgeAsTyped});
    QHBoxLayout* dayRow = indentedRow();
    dayRow->addWidget(m_dailyLabel);
    dayRow->addWidget(m_dailyDate);
    dayRow->addStretch(1);
    inside->addStretch(1);
    inside->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(10), px(10), px(8), px(41));
    layout->addWidget(bevel);
    // A fixed-size dialog: the design's 553 x 351, or what its texts need.
    setFixedSize(QSize(553, 351).expandedTo(minimumSizeHint()));

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);   // Escape rejects too

    // Has to follow the creation of every control, since Show touches them all. It also follows
    // the sizing, so the fixed size was worked out before the day row could be hidden.
    Show(m_request);
}

// Returns true only for OK. The choice is written after Cancel as well, with whatever the controls
// held, so a caller has to check the result before using it.
bool NewPuzzleOptionsDialog::Ask(const OptionsRequest& request, OptionsState& choice)
{
    Show(request);
    const bool accepted = exec() == QDialog::Accepted;
    choice = Chosen();
    return accepted;
}

void NewPuzzleOptionsDialog::Show(const OptionsRequest& request)
{
    // Chosen needs the same flags later to tell the user's settings from values that were only
    // displayed.
    m_request = request;
    const OptionsState& o = request.Choice;
    SelectButton(m_dicButtons, o.DicGrp);
    SelectButton(m_sizeButtons, o.Sizegrp);
    // The puzzle of the day has its rules fixed: the boxes show them while it is being chosen.
    m_unique->setChecked(o.UniqueWordsBox || !request.RulesEnabled);
    // With the rules fixed this is checked whatever the setting says; the setting itself stays
    // untouched in m_request.
    m_oneSolution->setChecked(o.OneSolutionBox || !request.RulesEnabled);
    m_unique->setEnabled(request.RulesEnabled);
    m_oneSolution->setEnabled(request.RulesEnabled);
    m_sizeGrp->setEnabled(request.SizeEnabled);
    const Difficulty dailyLevel = request.DailyByLevel ? Difficulty::Medium : Difficulty::None;
    // With the rules fixed the user's level is ignored: DailyByLevel shows Medium, index 2, and
    // otherwise None, index 0.
    m_level->setCurrentIndex(static_cast<int>(request.RulesEnabled ? o.Level : dailyLevel));
    m_level->setEnabled(request.RulesEnabled);
    // With free rules the box needs both the setting and a list that supports it; with fixed rules
    // it follows DailyByLevel alone.
    m_everyday->setChecked(request.RulesEnabled ? o.EverydayBox && request.EverydayEnabled : request.DailyByLevel);
    m_everyday->setEnabled(request.EverydayEnabled);
    // Without WordNet no square has a clue: the box shows that, not the setting.
    m_clued->setChecked(o.CluedBox && request.CluedEnabled);
    m_clued->setEnabled(request.CluedEnabled);
    // A day of the past or today: the day to come has no puzzle yet.
    m_dailyLabel->setVisible(o.DailyDay.has_value());
    m_dailyDate->setVisible(o.DailyDay.has_value());
    if (o.DailyDay) {
        const QDate last = QDateOf(request.Today);
        // If today lies before kScheduleStart, the minimum makes both ends today, so the range is
        // never upside down.
        m_dailyDate->setDateRange(std::min(QDateOf(kScheduleStart), last), last);
        // Set after the range, because the editor bounds a date by the range in force: a day later
        // than today becomes today, and Chosen returns that bounded day.
        m_dailyDate->setDate(QDateOf(*o.DailyDay));
    }
    m_lockGivens->setChecked(o.LockGivensBox);
    m_judgeAsTyped->setChecked(o.JudgeAsTypedBox);
}

OptionsState NewPuzzleOptionsDialog::Chosen() const
{
    // Starting from the request keeps each field that is not overwritten below. With fixed rules,
    // a UniqueWordsBox of false stays false although its box was shown checked.
    OptionsState o = m_request.Choice;
    o.DicGrp = m_dicButtons->checkedId();
    o.Sizegrp = m_sizeButtons->checkedId();
    // Boxes that could not change were showing the day's rules, not the user's settings.
    if (m_request.RulesEnabled) {
        o.UniqueWordsBox = m_unique->isChecked();
        o.OneSolutionBox = m_oneSolution->isChecked();
        // The reverse of the cast in Show, valid while the list has one entry per level in the
        // same order.
        o.Level = static_cast<Difficulty>(m_level->currentIndex());
    }
    // A list without levels has no everyday words: the box shows that, not the setting.
    if (m_request.EverydayEnabled)
        o.EverydayBox = m_everyday->isChecked();
    // Without this test, a setting of true would be lost whenever clues are unavailable, since
    // Show unchecks the box then.
    if (m_request.CluedEnabled)
        o.CluedBox = m_clued->isChecked();
    o.LockGivensBox = m_lockGivens->isChecked();
    o.JudgeAsTypedBox = m_judgeAsTyped->isChecked();
    // Tests the day of the request, as Show did to display the row. An empty day stays empty, and
    // the hidden editor's date is not read.
    if (o.DailyDay) {
        const QDate day = m_dailyDate->date();
        o.DailyDay = CivilDate{day.year(), day.month(), day.day()};
    }
    return o;
}

}  // namespace quadlex
