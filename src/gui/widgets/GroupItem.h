#pragma once
#include <QRadioButton>

namespace quadlex {

// An item of a radio group that answers a click anywhere on its row, not only on its text.
class GroupItem : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace quadlex
