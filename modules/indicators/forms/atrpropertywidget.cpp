/*
 * Publishes one period and one colour index to the QML form and gathers the edits in m_data, for
 * the base class to apply.
 */
#include "modules/indicators/forms/atrpropertywidget.h"

#include "modules/indicators/kinds/volatility/catrindicator.h"

#include <QQmlContext>

namespace Gui {

AtrPropertyWidget::AtrPropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseIndicatorPropertyWidget(parent, indicator)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("indicatorModel"), this);
    // Without a match the two properties stay unset, but Init still runs.
    if (auto* kind = dynamic_cast<CAtrIndicator*>(indicator)) {
        context->setContextProperty(QStringLiteral("period"), kind->GetPeriod());
        context->setContextProperty(QStringLiteral("indexColor"), indicator->GetLineColorIndex(0));
    }
    Init(QStringLiteral("qrc:/AtrProperty.qml"), QString());
}

void AtrPropertyWidget::setPeriod(const QString& value)
{
    // Text that does not parse is stored as 0.
    m_data.period = ToInt(value);
}

void AtrPropertyWidget::setColorIndex(int value)
{
    m_data.colorIndex = value;
}

} // namespace Gui
