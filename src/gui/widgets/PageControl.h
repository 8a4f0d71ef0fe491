#pragma once
#include <QTabWidget>

#include "gui/widgets/FlatTabBar.h"

namespace quadlex {

// The page control: a tab widget whose tabs are a FlatTabBar.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
    FlatTabBar* flatTabBar() const { return m_bar; }

private:
    FlatTabBar* m_bar;
};

}  // namespace quadlex
