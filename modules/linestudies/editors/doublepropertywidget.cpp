/*
 * Edits a whole number through a free text field. Values given as double are truncated on the way
 * in by Reset, and typed text is parsed and truncated on the way out by GetValue, with 0 standing
 * for whatever doesn't fit an int.
 */
#include "modules/linestudies/editors/doublepropertywidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace CommonData {

DoublePropertyWidget::DoublePropertyWidget(QWidget* parent, const QString& caption, double value)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_edit(new QLineEdit(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_caption);
    row->addStretch(1);
    row->addWidget(m_edit);
    // Comes last because Reset measures the widget, which needs the finished row.
    Reset(caption, value);
}

void DoublePropertyWidget::SetValue(int value)
{
    m_edit->setText(QString::number(value));
}

int DoublePropertyWidget::GetValue() const
{
    bool ok = false;
    const double value = m_edit->text().toDouble(&ok);
    return ok && std::isfinite(value) && std::fabs(value) < 2147483648.0 ? int(std::trunc(value)) : 0;
}

void DoublePropertyWidget::SetEditEnabled(bool enabled)
{
    m_edit->setEnabled(enabled);
}

void DoublePropertyWidget::Reset(const QString& caption, double value)
{
    m_caption->setText(caption);
    SetValue(std::isfinite(value) && std::fabs(value) < 2147483648.0 ? int(std::trunc(value)) : 0);
    AdjustMinimumSize();
}

void DoublePropertyWidget::AdjustMinimumSize()
{
    adjustSize();
    // resize respects the minimum size, so a shorter caption set later doesn't shrink the widget
    // below the size fixed here.
    setMinimumSize(size());
}

} // namespace CommonData
