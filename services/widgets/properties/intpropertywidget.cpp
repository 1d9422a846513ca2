/*
 * Puts a label and a spin box in one row and lets the spin box hold the value, so a value is
 * clamped to the range last given to Reset, which the constructor also uses.
 */
#include "services/widgets/properties/intpropertywidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace CommonData {

IntPropertyWidget::IntPropertyWidget(
    QWidget* parent, const QString& label, const QString& toolTip, int value, int minimum, int maximum)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_spin(new QSpinBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addStretch(1);
    layout->addWidget(m_spin);
    m_label->setToolTip(toolTip);
    m_spin->setToolTip(toolTip);
    Reset(label, value, minimum, maximum);
}

void IntPropertyWidget::Reset(const QString& label, int value, int minimum, int maximum)
{
    m_label->setText(label);
    // The range goes in before the value because QSpinBox clamps in setValue: its default range
    // ends at 99, so a first value of 100 would be cut to 99.
    m_spin->setMinimum(minimum);
    m_spin->setMaximum(maximum);
    m_spin->setValue(value);
    AdjustMinimumSize();
}

void IntPropertyWidget::SetValue(int value)
{
    m_spin->setValue(value);
}

int IntPropertyWidget::GetValue() const
{
    return m_spin->value();
}

void IntPropertyWidget::SetEditEnabled(bool enabled)
{
    m_spin->setEnabled(enabled);
}

void IntPropertyWidget::AdjustMinimumSize()
{
    adjustSize();
    setMinimumSize(size());
}

} // namespace CommonData
