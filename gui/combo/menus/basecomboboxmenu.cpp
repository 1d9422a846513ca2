#include "gui/combo/menus/basecomboboxmenu.h"

#include "gui/combo/menus/basecomboboxmenuitem.h"
#include "gui/combo/menus/nofocusdelegate.h"
#include "gui/combo/menus/zqlistwidget.h"
#include "gui/combo/scenepoint.h"

#include <QMenu>
#include <QScrollBar>
#include <QWidgetAction>

namespace {

BaseComboBoxMenuItem* RowWidget(const QListWidget* list, const QListWidgetItem* item)
{
    return item ? qobject_cast<BaseComboBoxMenuItem*>(list->itemWidget(const_cast<QListWidgetItem*>(item)))
                : nullptr;
}

} // namespace

BaseComboBoxMenu::BaseComboBoxMenu(QObject* parent)
    : QObject(parent)
    , m_menu(new QMenu)
    , m_list(new ZqListWidget)
    , m_action(new QWidgetAction(m_menu))
{
    m_list->setMouseTracking(true);
    m_action->setDefaultWidget(m_list);
    connect(m_list, &QListWidget::currentItemChanged, this, &BaseComboBoxMenu::OnCurrentItemChanged);
    connect(m_list, &QListWidget::itemClicked, this,
        qOverload<QListWidgetItem*>(&BaseComboBoxMenu::OnItemClicked));
    connect(m_list, &QListWidget::itemActivated, this,
        qOverload<QListWidgetItem*>(&BaseComboBoxMenu::OnItemClicked));
    connect(m_menu, &QMenu::aboutToHide, this, &BaseComboBoxMenu::menuHide);
    connect(m_list, &ZqListWidget::focusOut, this, &BaseComboBoxMenu::focusOut);
}

BaseComboBoxMenu::~BaseComboBoxMenu()
{
    delete m_menu;
}

void BaseComboBoxMenu::Init(
    const QString& currentItemColor, const QString& currentItemTextColor, int marginTopBottom)
{
    m_menu->setStyleSheet(QStringLiteral("QMenu {margin: %1px;}").arg(0));
    QAbstractItemDelegate* previous = m_list->itemDelegate();
    m_list->setItemDelegate(
        new NoFocusDelegate(QColor(currentItemColor), QColor(currentItemTextColor), m_list));
    if (dynamic_cast<NoFocusDelegate*>(previous))
        delete previous;
    m_list->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_marginTopBottom = marginTopBottom;
}

void BaseComboBoxMenu::Init(const QString& currentItemColor, const QString& currentItemTextColor)
{
    Init(currentItemColor, currentItemTextColor, 0);
}

void BaseComboBoxMenu::Clear()
{
    m_list->clear();
    // A new set of rows is measured on its own, so the menu shrinks back after wide rows left.
    m_widestRow = 0;
    if (m_isAutoWidth && m_width != m_minimumWidth) {
        m_width = m_minimumWidth;
        emit widthChanged();
    }
}

void BaseComboBoxMenu::AddWidgetItem(BaseComboBoxMenuItem* item)
{
    if (!item)
        return;
    item->SetItemIndex(m_list->count());
    item->SetIsCheckable(m_isCheckable);
    item->setParent(m_list);
    auto* row = new QListWidgetItem(m_list);
    const int rowHeight = item->IsSeparator() ? 8 : m_heightRow;
    if (m_isAutoWidth) {
        item->adjustSize();
        item->resize(item->width() + 20, item->height());
        if (item->width() > m_widestRow) {
            m_widestRow = qMax(item->width(), m_minimumWidth);
            m_width = m_widestRow;
            emit widthChanged();
        }
    } else {
        item->setFixedSize(m_width, rowHeight);
    }
    m_list->setItemWidget(row, item);
    m_list->setMouseTracking(true);
    row->setData(Qt::SizeHintRole, QSize(0, rowHeight));
    if (!item->CanBeSelected() || item->IsSeparator() || !item->IsEnabled())
        row->setFlags(Qt::NoItemFlags);
    connect(item, &BaseComboBoxMenuItem::itemEnter, this, &BaseComboBoxMenu::OnItemEnter);
    connect(item, &BaseComboBoxMenuItem::itemClicked, this, qOverload<int>(&BaseComboBoxMenu::OnItemClicked));
}

void BaseComboBoxMenu::TurningListWidget()
{
    m_menu->setFixedWidth(m_width);
    m_list->setFixedWidth(m_width);
    int sum = 0;
    for (int i = 0; i < m_list->count(); ++i)
        sum += m_list->item(i)->sizeHint().height();
    const int height = qMin(m_height, sum) + 2 * m_marginTopBottom;
    m_menu->setFixedHeight(height);
    m_list->setFixedHeight(height);
    m_list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

void BaseComboBoxMenu::SelectRow(int row)
{
    SetIsSelected(m_list->currentItem(), false);
    SetIsSelected(m_list->item(row), true);
}

void BaseComboBoxMenu::PrepareMenu()
{
    m_menu->addAction(m_action);
    SelectRow(m_itemSelect);
    if (m_isCheckable)
        CheckItem(-1, m_itemSelect);
    Init(QStringLiteral("#3875d7"), QStringLiteral("#000000"), 0);
    TurningListWidget();
    if (m_itemSelect > 0)
        m_list->setFocus(Qt::OtherFocusReason);
}

void BaseComboBoxMenu::ShowPopup(qreal x, qreal y)
{
    m_menu->addAction(m_action);
    SelectRow(m_itemSelect);
    if (m_isCheckable)
        CheckItem(-1, m_itemSelect);
    TurningListWidget();
    if (m_itemSelect > 0)
        m_list->setFocus(Qt::OtherFocusReason);
    m_menu->popup(MapToGlobal(QPoint(qRound(x), qRound(y))));
}

void BaseComboBoxMenu::HidePopup()
{
    m_menu->hide();
}

QPoint BaseComboBoxMenu::MapToGlobal(const QPoint& point) const
{
    return Gui::MapSceneToGlobal(parent(), point);
}

void BaseComboBoxMenu::SetIsSelected(QListWidgetItem* item, bool isSelected)
{
    if (!item)
        return;
    if (!isSelected) {
        item->setSelected(false);
        return;
    }
    const BaseComboBoxMenuItem* widget = RowWidget(m_list, item);
    if (widget && !widget->CanBeSelected())
        return;
    item->setSelected(true);
    m_list->setCurrentItem(item);
}

void BaseComboBoxMenu::SetIsCurrent(QListWidgetItem* item, bool isCurrent)
{
    m_list->setFocus(Qt::OtherFocusReason);
    BaseComboBoxMenuItem* widget = RowWidget(m_list, item);
    if (widget && widget->CanBeSelected())
        widget->SetIsCurrent(isCurrent);
}

void BaseComboBoxMenu::SetIsChecked(QListWidgetItem* item, bool isChecked)
{
    BaseComboBoxMenuItem* widget = RowWidget(m_list, item);
    if (widget && widget->CanBeSelected())
        widget->SetIsChecked(isChecked);
}

void BaseComboBoxMenu::CheckItem(int previous, int chosen)
{
    if (!m_isCheckable || (previous != -1 && previous == chosen))
        return;
    SetIsChecked(m_list->item(previous), false);
    SetIsChecked(m_list->item(chosen), true);
}

void BaseComboBoxMenu::OnItemEnter(int itemIndex)
{
    SelectRow(itemIndex);
}

void BaseComboBoxMenu::OnItemClicked(int itemIndex)
{
    OnItemClicked(m_list->item(itemIndex));
}

void BaseComboBoxMenu::OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    const BaseComboBoxMenuItem* widget = RowWidget(m_list, current);
    if (widget && !widget->CanBeSelected())
        return;
    SetIsCurrent(previous, false);
    SetIsCurrent(current, true);
}

void BaseComboBoxMenu::OnItemClicked(QListWidgetItem* item)
{
    const BaseComboBoxMenuItem* widget = RowWidget(m_list, item);
    if (!widget || !widget->IsEnabled() || !widget->CanBeSelected() || !widget->isVisible())
        return;
    const int chosen = m_list->row(item);
    CheckItem(m_list->currentRow(), chosen);
    if (chosen != m_itemSelect) {
        m_itemSelect = chosen;
        emit itemSelectChanged();
    }
    m_menu->hide();
    emit selectedChanged();
    emit itemSelected(chosen);
}

void BaseComboBoxMenu::setIsCheckable(bool isCheckable)
{
    if (m_isCheckable == isCheckable)
        return;
    m_isCheckable = isCheckable;
    emit isCheckableChanged();
}

void BaseComboBoxMenu::setIsAutoWidth(bool isAuto)
{
    m_isAutoWidth = isAuto;
}

void BaseComboBoxMenu::setWidth(int width)
{
    if (m_isAutoWidth || m_width == width)
        return;
    m_width = width;
    emit widthChanged();
}

void BaseComboBoxMenu::setMinimumWidth(int width)
{
    m_minimumWidth = width;
}

void BaseComboBoxMenu::setHeight(int height)
{
    if (m_height == height)
        return;
    m_height = height;
    emit heightChanged();
}

void BaseComboBoxMenu::setHeightRow(int heightRow)
{
    if (m_heightRow == heightRow)
        return;
    m_heightRow = heightRow;
    emit heightRowChanged();
}

void BaseComboBoxMenu::setItemSelect(int itemSelect)
{
    if (m_itemSelect == itemSelect)
        return;
    m_itemSelect = itemSelect;
    emit itemSelectChanged();
}
