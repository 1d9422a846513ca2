/*
 * Offers the period and colour of a price channel to the QML form and keeps the edited pair in
 * m_data for the indicator to apply.
 */
#include "modules/indicators/forms/pricepropertywidget.h"

#include "modules/indicators/kinds/average/cpricechindicator.h"

#include <QQmlContext>

namespace Gui {

PricePropertyWidget::PricePropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseIndicatorPropertyWidget(parent, indicator)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("indicatorModel"), this);
    if (auto* kind = dynamic_cast<CPriceChIndicator*>(indicator)) {
        context->setContextProperty(QStringLiteral("period"), kind->GetPeriod());
        context->setContextProperty(QStringLiteral("indexColor"), indicator->GetLineColorIndex(0));
    }
    Init(QStringLiteral("qrc:/PriceChannelProperty.qml"), QString());
}

void PricePropertyWidget::setPeriod(const QString& value)
{
    m_data.period = ToInt(value);
}

void PricePropertyWidget::setIndexColor(int value)
{
    m_data.colorIndex = value;
}

} // namespace Gui
