#include "gui/combo/combobox.h"

#include "gui/factories/guicomponentsfactory.h"
#include "gui/widgets/layoutfunctions.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QMenu>

namespace Gui {

ComboBox::ComboBox(QWidget* parent)
    : BaseComboBox(parent)
{
    SetFacadeComboButton();
    SetContextMenu();
}

void ComboBox::SetFacadeComboButton()
{
    m_titleLabel = CreateLabel(QString(), ColorBlack, LabelFont(), this);
    QBoxLayout* layout = CreateLayout(
        QBoxLayout::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, QMargins(10, 0, 0, 0), 8, 0, this);
    layout->addWidget(m_titleLabel, 0);
}

void ComboBox::SetContextMenu()
{
    m_menu = m_factory->CreateContextMenu(nullptr);
    connect(m_menu, &QMenu::triggered, this, &ComboBox::OnItemSelected);
}

void ComboBox::UpdateFacadeComboButton()
{
    if (m_fixedTitle || !m_model)
        return;
    const QVariant text = m_model->data(m_model->index(m_currentItem, 0), TextRole);
    if (text.isNull())
        return;
    m_titleLabel->setText(text.toString());
    m_titleLabel->setFixedWidth(width());
}

} // namespace Gui
