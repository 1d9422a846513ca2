/*
 * Stacks the buttons and keeps them all as wide as the widest.
 */
#include "modules/shell/toolbar/maintoolbarvbuttonsgroup.h"

#include "gui/ribbon/ribbontoolbutton.h"

#include <QVBoxLayout>

namespace MainGui {

MainToolBarVButtonsGroup::MainToolBarVButtonsGroup(QWidget* parent)
    : MainToolBarButtonsGroup(Vertical, parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setDirection(QBoxLayout::BottomToTop);
}

void MainToolBarVButtonsGroup::AddButton(Gui::RibbonToolButton* button)
{
    button->setParent(this);
    button->setIconSize(QSize(12, 12));
    // Lifts the fixed height set by the horizontal group.
    button->setMinimumHeight(0);
    button->setMaximumHeight(QWIDGETSIZE_MAX);
    button->SetTextPosition(Gui::RibbonToolButton::TextBesideIcon);
    m_layout->addWidget(button);
    button->show();
    // Measured after the new button is in, and applied to all: with buttons of 70 and 90 pixels
    // both become 90. Earlier ones can grow this way when a wider one is added.
    const int width = sizeHint().width();
    for (int i = 0; i < m_layout->count(); ++i)
        if (QWidget* widget = m_layout->itemAt(i)->widget())
            widget->setFixedWidth(width);
}

QSize MainToolBarVButtonsGroup::sizeHint() const
{
    const QSize plain = QWidget::sizeHint();
    int width = plain.width();
    for (int i = 0; i < m_layout->count(); ++i)
        width = std::max(width, m_layout->itemAt(i)->sizeHint().width());
    return QSize(width, plain.height());
}

} // namespace MainGui
