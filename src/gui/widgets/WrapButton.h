#pragma once
#include <QPushButton>

namespace quadlex {

// A push button whose caption is word-wrapped inside the button ("Let the program solve the
// current puzzle" on a 193 × 81 button). It asks for the design's size at least, and for the
// height its wrapped caption needs at that width.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where the caption is drawn inside a button of `size`.
    static QRect CaptionRect(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quadlex
