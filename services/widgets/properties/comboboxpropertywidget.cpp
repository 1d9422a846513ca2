/*
 * A label and a combo box in one row, held apart by a stretch. Changing the label or adding items
 * ends in AdjustMinimumSize, so that a layout cannot squeeze the row below what its contents need.
 */
#include "services/widgets/properties/comboboxpropertywidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace CommonData {

ComboBoxPropertyWidget::ComboBoxPropertyWidget(QWidget* parent, const QString& label, const QString& toolTip)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_combo(new QComboBox(this))
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QHBoxLayout;
    outer->addLayout(inner);
    inner->addWidget(m_label);
    inner->addStretch(1);
    inner->addWidget(m_combo);
    m_label->setToolTip(toolTip);
    m_combo->setToolTip(toolTip);
    Reset(label);
}

void ComboBoxPropertyWidget::Reset(const QString& label)
{
    m_label->setText(label);
    AdjustMinimumSize();
}

void ComboBoxPropertyWidget::AddItem(const QString& text)
{
    m_combo->addItem(text);
    AdjustMinimumSize();
}

void ComboBoxPropertyWidget::AddItems(const QStringList& texts)
{
    m_combo->addItems(texts);
    AdjustMinimumSize();
}

// Gives -1 while the list is empty; the first item added to an empty list becomes the current one.
int ComboBoxPropertyWidget::GetIndex() const
{
    return m_combo->currentIndex();
}

void ComboBoxPropertyWidget::SetIndex(int index)
{
    m_combo->setCurrentIndex(index);
}

QString ComboBoxPropertyWidget::GetValue() const
{
    return m_combo->currentText();
}

void ComboBoxPropertyWidget::SetValue(const QString& text)
{
    const int index = m_combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A text that is not in the list, or differs in case, selects the first item; with an empty
    // list nothing is selected.
    m_combo->setCurrentIndex(index >= 0 ? index : 0);
}

void ComboBoxPropertyWidget::SetEditEnabled(bool enabled)
{
    m_combo->setEnabled(enabled);
}

void ComboBoxPropertyWidget::AdjustMinimumSize()
{
    // The widget first takes its preferred size, which then becomes the minimum. As a resize never
    // goes below the minimum already set, a shorter label later does not shrink the row.
    adjustSize();
    setMinimumSize(size());
}

} // namespace CommonData
