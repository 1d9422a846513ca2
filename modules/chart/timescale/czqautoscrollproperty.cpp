/*
 * Ties a spin box to a check box: the check box's stateChanged signal runs OnStateChanged, which
 * enables or disables the spin box, whether the user or SetChecked made the change.
 */
#include "modules/chart/timescale/czqautoscrollproperty.h"

#include "modules/chart/properties/czqpropertyspinbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kLabelWidth = 131;
} // namespace

CZqAutoscrollProperty::CZqAutoscrollProperty(const QString& checkText, const QString& checkToolTip,
    const QString& labelText, const QString& labelToolTip, int minimum, int maximum, int value,
    QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_checkBox(new QCheckBox(checkText, this))
    , m_row(new QHBoxLayout)
    , m_label(new QLabel(labelText, this))
    , m_spinBox(new CZqPropertySpinBox(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_checkBox->setToolTip(checkToolTip);
    m_layout->addWidget(m_checkBox);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_label->setFixedWidth(kLabelWidth);
    m_label->setToolTip(labelToolTip);
    m_row->addWidget(m_label);
    // The range must come before the value, because a spin box clamps to its current range: with
    // QSpinBox's default of 0 to 99, a value of 150 would become 99.
    m_spinBox->setRange(minimum, maximum);
    m_spinBox->setValue(value);
    // Matches the unchecked box by hand, since stateChanged fires only on a change.
    m_spinBox->setEnabled(false);
    m_row->addWidget(m_spinBox);
    m_layout->addLayout(m_row);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &CZqAutoscrollProperty::OnStateChanged);
}

bool CZqAutoscrollProperty::IsChecked() const
{
    return m_checkBox->isChecked();
}

void CZqAutoscrollProperty::SetChecked(bool on)
{
    m_checkBox->setChecked(on);
}

int CZqAutoscrollProperty::Value() const
{
    return m_spinBox->value();
}

void CZqAutoscrollProperty::SetValue(int value)
{
    // Works while the spin box is disabled too; a value outside the range is clamped.
    m_spinBox->setValue(value);
}

void CZqAutoscrollProperty::OnStateChanged(int state)
{
    m_spinBox->setEnabled(state == Qt::Checked);
}
