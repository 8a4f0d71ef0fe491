#pragma once
#include <QLabel>

namespace quadlex {

// A label that reports a left click: the bottom banner and the STOP panel.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace quadlex
