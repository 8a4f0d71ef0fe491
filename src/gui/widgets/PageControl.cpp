/*
 * Installs the flat tab bar at construction, as QTabWidget needs it before any page is added.
 */
#include "gui/widgets/PageControl.h"

#include "gui/widgets/FlatTabBar.h"

namespace quadlex {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent), m_bar(new FlatTabBar(this))
{
    setTabBar(m_bar);
    setDocumentMode(true);
}

}  // namespace quadlex
