#include "gui/dialogs/PuzzleListDialog.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/Text.h"
#include "gui/platform/Theme.h"

namespace quadlex {

namespace {

// The design's size (pixels at 10 pt, scaled), or what the widget's text needs when that is more.
void AtLeast(QWidget* widget, int width, int height)
{
    widget->setMinimumSize(QSize(Theme::Scaled(width), Theme::Scaled(height)).expandedTo(widget->sizeHint()));
}

}  // namespace

PuzzleListDialog::PuzzleListDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("PuzzleDlg");
    setWindowTitle(tr("Available Puzzles"));
    setFont(Theme::Current().Font(20));
    setAutoFillBackground(true);
    ApplyThemeColours();
    const auto px = [](int design) { return Theme::Scaled(design); };

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    m_label = new QLabel(tr("Select a puzzle to &load"), bevel);
    m_label->setObjectName("Label1");
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(px(132));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_list = new QListWidget(bevel);
    m_list->setObjectName("PuzzleList");
    m_list->setMinimumSize(px(265), px(169));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    // The design's 23-pixel lines, or the font's own height when that is more.
    m_list->setStyleSheet(QString("QListWidget::item { height: %1px; }")
                              .arg(std::max(px(23), QFontMetrics(font()).height() + 2)));
    m_label->setBuddy(m_list);   // its access key goes to the list
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName("OKBtn");
    AtLeast(m_ok, 93, 30);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName("CancelBtn");
    AtLeast(m_cancel, 92, 30);

    auto* labelColumn = new QVBoxLayout;
    labelColumn->addSpacing(px(16));
    labelColumn->addWidget(m_label);
    labelColumn->addStretch(1);
    auto* inside = new QHBoxLayout(bevel);
    inside->setContentsMargins(px(22), px(14), px(22), px(5));
    inside->setSpacing(0);
    inside->addLayout(labelColumn);
    inside->addSpacing(px(52));
    inside->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addSpacing(px(175));
    buttons->addWidget(m_ok);
    buttons->addSpacing(px(22));
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(10), px(10), px(5), px(11));
    layout->setSpacing(px(14));
    layout->addWidget(bevel, 1);
    layout->addLayout(buttons);
    // A fixed-size dialog: the design's 518 x 263, or what its texts need.
    setFixedSize(QSize(518, 263).expandedTo(minimumSizeHint()));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PuzzleListDialog::ApplyThemeColours()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Current().panel);
    setPalette(pal);
}

void PuzzleListDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The panel colour follows a palette change while the dialog is open, as the main window's
    // colours do. Setting it sends a PaletteChange of its own, which finds nothing to change.
    if ((event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) &&
        palette().color(QPalette::Window) != Theme::Current().panel)
        ApplyThemeColours();
}

bool PuzzleListDialog::Run(const std::vector<std::string>& names, int& selected)
{
    m_list->clear();
    // A hand-edited name may be any length; the list shows its start, and the row is what counts.
    for (const std::string& n : names)
        m_list->addItem(QString::fromStdString(Shorten(n)));
    if (selected >= 0 && selected < m_list->count())
        m_list->setCurrentRow(selected);
    m_list->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    selected = m_list->currentRow();
    return true;
}

}  // namespace quadlex
