/*
 * Supplies the defaults of a menu row, which can be selected, is no separator and ignores current
 * and check states, and reports hovers and clicks with the index given by SetItemIndex.
 */
#include "gui/combo/menus/basecomboboxmenuitem.h"

// Only stores the flag; a derived row must call setEnabled itself if the widget is to look and act
// disabled.
BaseComboBoxMenuItem::BaseComboBoxMenuItem(bool enabled, QWidget* parent)
    : QWidget(parent)
    , m_enabled(enabled)
{
}

bool BaseComboBoxMenuItem::CanBeSelected() const
{
    return true;
}

bool BaseComboBoxMenuItem::IsSeparator() const
{
    return false;
}

void BaseComboBoxMenuItem::SetIsCurrent(bool) { }

void BaseComboBoxMenuItem::SetIsChecked(bool) { }

void BaseComboBoxMenuItem::SetIsCheckable(bool) { }

void BaseComboBoxMenuItem::SetItemIndex(int index)
{
    m_itemIndex = index;
}

// Not called by the base class: a derived row decides which input counts as a click.
void BaseComboBoxMenuItem::EmitItemClicked()
{
    emit itemClicked(m_itemIndex);
}

void BaseComboBoxMenuItem::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit itemEnter(m_itemIndex);
}
