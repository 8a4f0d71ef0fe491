#pragma once
#include <QTabBar>

namespace quadlex {

// Tabs drawn as flat buttons. The highlighted tab is set by the window after each switch
// (PageChanged), independent of Qt's own notion of the current tab.
class FlatTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit FlatTabBar(QWidget* parent = nullptr);
    void setHighlighted(int index);
    int highlighted() const { return m_highlighted; }
    static QColor highlightColor();

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_highlighted = -1;
};

}  // namespace quadlex
