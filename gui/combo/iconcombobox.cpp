#include "gui/combo/iconcombobox.h"

#include "gui/factories/guicomponentsfactory.h"
#include "gui/widgets/layoutfunctions.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QMenu>

namespace Gui {

IconComboBox::IconComboBox(QWidget* parent)
    : BaseComboBox(parent)
{
    SetFacadeComboButton();
    SetContextMenu();
}

void IconComboBox::SetFacadeComboButton()
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedWidth(25);
    m_iconLabel->setFixedHeight(height());
    m_titleLabel = CreateLabel(QString(), ColorBlack, LabelFont(), this);
    m_titleLabel->setFixedWidth(qMax(0, width() - m_iconLabel->width()));
    QBoxLayout* layout = CreateLayout(
        QBoxLayout::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, QMargins(10, 0, 0, 0), 0, 0, this);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_titleLabel);
}

void IconComboBox::SetContextMenu()
{
    m_menu = m_factory->CreateContextMenu(nullptr);
    connect(m_menu, &QMenu::triggered, this, &IconComboBox::OnItemSelected);
}

void IconComboBox::UpdateFacadeComboButton()
{
    if (m_fixedTitle || !m_model)
        return;
    const QModelIndex index = m_model->index(m_currentItem, 0);
    const QVariant image = m_model->data(index, IconRole);
    const QVariant text = m_model->data(index, TextRole);
    if (!image.isNull())
        m_iconLabel->setPixmap(QPixmap(image.toString()));
    if (!text.isNull())
        m_titleLabel->setText(text.toString());
}

} // namespace Gui
