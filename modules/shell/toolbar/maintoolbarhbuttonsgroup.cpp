/*
 * Lays the buttons out in a row and resets whatever size limits the vertical group left on them.
 */
#include "modules/shell/toolbar/maintoolbarhbuttonsgroup.h"

#include "gui/ribbon/ribbontoolbutton.h"

#include <QHBoxLayout>
#include <QToolBar>

namespace MainGui {

MainToolBarHButtonsGroup::MainToolBarHButtonsGroup(QWidget* parent)
    : MainToolBarButtonsGroup(Horizontal, parent)
    , m_layout(new QHBoxLayout(this))
{
}

void MainToolBarHButtonsGroup::AddButton(Gui::RibbonToolButton* button)
{
    button->setParent(this);
    if (auto* bar = qobject_cast<QToolBar*>(parentWidget()))
        button->setIconSize(bar->iconSize());
    // Create fixes the group's height before buttons arrive, so maximumHeight() is 54 here.
    button->setFixedHeight(maximumHeight());
    // Lifts the fixed width set by the vertical group.
    button->setMinimumWidth(0);
    button->setMaximumWidth(QWIDGETSIZE_MAX);
    button->SetTextPosition(Gui::RibbonToolButton::TextUnderIcon);
    m_layout->addWidget(button);
    // setParent hides a widget, so it must be shown again.
    button->show();
}

QSize MainToolBarHButtonsGroup::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (int i = 0; i < m_layout->count(); ++i) {
        const QSize item = m_layout->itemAt(i)->sizeHint();
        width += item.width();
        height = std::max(height, item.height());
    }
    return QSize(width, height);
}

} // namespace MainGui
