/*
 * Shows the options for new puzzles and passes a changed choice to the model at once, through the
 * model's own click handlers. The model holds the choices; the dialog keeps no copy of them.
 * MirrorOptions goes the other way and sets the controls from the model, with signals blocked so
 * that nothing is reported back. OK and Cancel only close the dialog with a result.
 */
#include "app/U_QuadlexOptionsDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/FormWidgets.h"
#include "common/Theme.h"
#include "app/MainModel.h"
#include "common/Sizes.h"

namespace quadlex {

namespace {

// Checks button `index` of `group`, or none when the index names no button.
void SelectButton(QButtonGroup* group, int index)
{
    if (QAbstractButton* b = group->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared and put back afterwards.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

TQuadlexOptionsDlg::TQuadlexOptionsDlg(MainModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setObjectName("QuadlexOptionsDlg");
    setWindowTitle("Options for new puzzles");
    setFixedSize(553, 351);
    const Theme& theme = Theme::Current();
    setFont(theme.DialogFont(20));
    const QFont caption = theme.DialogFont(17, true);
    // The items' own size: the word-list texts must fit the group in a sans face wider than the
    // one the dialog was laid out for.
    const QFont item = theme.DialogFont(17);

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(10, 10, 535, 295);

    m_dicGrp = new QGroupBox("Word source dictionary", this);
    m_dicGrp->setObjectName("DicGrp");
    m_dicGrp->setFont(caption);
    m_dicGrp->setGeometry(30, 32, 493, 73);
    m_dicButtons = new QButtonGroup(this);
    const char* dicItems[] = {"Medium (Faster searches with fewer word choices}",
                              "Large (Slower searches but with more word choices) "};
    for (int i = 0; i < 2; ++i) {
        auto* b = new GroupItem(dicItems[i], m_dicGrp);
        // Children inherit the group box's caption font, so each item is given its own.
        b->setFont(item);
        b->setGeometry(10, 20 + i * 25, 476, 25);
        // The id is the value compared with DicGrp in the model: 0 for the medium dictionary, 1
        // for the large one.
        m_dicButtons->addButton(b, i);
    }

    m_sizeGrp = new QGroupBox("Puzzle size", this);
    m_sizeGrp->setObjectName("Sizegrp");
    m_sizeGrp->setFont(caption);
    m_sizeGrp->setGeometry(30, 118, 493, 57);
    m_sizeButtons = new QButtonGroup(this);
    const char* sizeItems[] = {"3x3", "4x4", "5x5"};
    // The number of items comes from the grid limits while the captions come from a fixed list of
    // three, so the limits may not span more than three sizes unless the list grows too.
    for (int i = 0; i < kMaxGridSize - kMinGridSize + 1; ++i) {
        auto* b = new GroupItem(sizeItems[i], m_sizeGrp);
        b->setFont(item);
        b->setGeometry(10 + i * 152, 24, 140, 26);
        m_sizeButtons->addButton(b, i);
    }

    m_unique = new QCheckBox("All words must be unique", this);
    m_unique->setObjectName("UniqueWordsBox");
    m_unique->setGeometry(48, 192, 289, 28);
    m_oneSolution = new QCheckBox("Only puzzles with one solution", this);
    m_oneSolution->setObjectName("OneSolutionBox");
    m_oneSolution->setGeometry(48, 222, 360, 28);

    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("OKBtn");
    m_ok->setGeometry(97, 262, 93, 30);
    m_ok->setDefault(true);
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("CancelBtn");
    m_cancel->setGeometry(300, 262, 92, 30);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);   // Escape rejects too

    // Only a real change of a choice runs its handler; MirrorOptions blocks these signals.
    connect(m_dicButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A switch toggles two buttons, the one going off and the one going on; only the second is
        // passed on.
        if (checked && id != m_model.Options().DicGrp)
            m_model.DicGrpClick(id);
    });
    connect(m_sizeButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && id != m_model.Options().Sizegrp)
            m_model.SizegrpClick(id);
    });
    connect(m_unique, &QCheckBox::toggled, this, [this](bool on) { m_model.UniqueWordsBoxClick(on); });
    connect(m_oneSolution, &QCheckBox::toggled, this, [this](bool on) { m_model.OneSolutionBoxClick(on); });

    MirrorOptions();
}

void TQuadlexOptionsDlg::MirrorOptions()
{
    // The blockers hold until the method returns. Without them, setting a control could run the
    // model's handler for a choice the user never made.
    const QSignalBlocker blockDic(m_dicButtons);
    const QSignalBlocker blockSize(m_sizeButtons);
    const QSignalBlocker blockUnique(m_unique);
    const QSignalBlocker blockOneSolution(m_oneSolution);
    const OptionsState& o = m_model.Options();
    SelectButton(m_dicButtons, o.DicGrp);
    SelectButton(m_sizeButtons, o.Sizegrp);
    // The puzzle of the day has its rules fixed: the boxes show them while it is being chosen.
    m_unique->setChecked(o.UniqueWordsBox || !o.RuleBoxesEnabled);
    // With OneSolutionBox and RuleBoxesEnabled both false, the box is greyed and shows a check
    // mark while the model's own value stays false; once the rules are enabled again, the next
    // call shows that value.
    m_oneSolution->setChecked(o.OneSolutionBox || !o.RuleBoxesEnabled);
    m_unique->setEnabled(o.RuleBoxesEnabled);
    m_oneSolution->setEnabled(o.RuleBoxesEnabled);
    m_sizeGrp->setEnabled(o.SizegrpEnabled);
}

void TQuadlexOptionsDlg::showEvent(QShowEvent* event)
{
    // FormShow runs before MirrorOptions so that any option it changes is already in the controls
    // when the dialog appears.
    m_model.FormShow();
    MirrorOptions();
    QDialog::showEvent(event);
}

}  // namespace quadlex
