/*
 * Shows a modal list of puzzle names and reports the chosen row. The constructor lays out the
 * fixed-size window once; Run() refills the list, so one dialog can serve several calls. OK and a
 * double click on a name both accept, and the caller's index changes only then.
 */
#include "puzzle/U_PuzzleDlg.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/Theme.h"
#include "common/Text.h"

namespace quadlex {

TPuzzleDlg::TPuzzleDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("PuzzleDlg");
    setWindowTitle("Available Puzzles");
    setFixedSize(518, 263);
    setFont(Theme::Current().Font(20));
    // Changes one role in a copy of the palette, so the other colours stay as they were.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Current().panel);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(10, 10, 503, 198);

    m_label = new QLabel("Select a puzzle to load", this);
    m_label->setObjectName("Label1");
    m_label->setWordWrap(true);
    m_label->setGeometry(32, 40, 132, 46);

    m_list = new QListWidget(this);
    m_list->setObjectName("PuzzleList");
    m_list->setGeometry(216, 24, 265, 169);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_list->setStyleSheet("QListWidget::item { height: 23px; }");
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("OKBtn");
    m_ok->setGeometry(185, 222, 93, 30);
    m_ok->setDefault(true);
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("CancelBtn");
    m_cancel->setGeometry(300, 222, 92, 30);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TPuzzleDlg::Run(const std::vector<std::string>& names, int& selected)
{
    m_list->clear();
    // A hand-edited name may be any length; the list shows its start, and the row is what counts.
    for (const std::string& n : names)
        m_list->addItem(QString::fromStdString(Shorten(n)));
    // An index outside the list, such as -1, preselects nothing here.
    if (selected >= 0 && selected < m_list->count())
        m_list->setCurrentRow(selected);
    m_list->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // Rows were added in the order of `names`, so the row is an index into it even when two
    // shortened names look alike. With an empty list it is -1 although the result is true.
    selected = m_list->currentRow();
    return true;
}

}  // namespace quadlex
