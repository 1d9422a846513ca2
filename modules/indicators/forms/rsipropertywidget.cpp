/*
 * Offers the period and line colour of the RSI to the QML form and keeps what the form sends back
 * in m_data, read through GetData.
 */
#include "modules/indicators/forms/rsipropertywidget.h"

#include "modules/indicators/kinds/oscillators/crsiindicator.h"

#include <QQmlContext>

namespace Gui {

RsiPropertyWidget::RsiPropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseIndicatorPropertyWidget(parent, indicator)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("indicatorModel"), this);
    if (auto* kind = dynamic_cast<CRsiIndicator*>(indicator)) {
        context->setContextProperty(QStringLiteral("period"), kind->GetPeriod());
        context->setContextProperty(QStringLiteral("indexColor"), indicator->GetLineColorIndex(0));
    }
    Init(QStringLiteral("qrc:/RSIProperty.qml"), QString());
}

void RsiPropertyWidget::setPeriod(int value)
{
    // Here the period comes as a number and the colour as text, the reverse of the moving average
    // form.
    m_data.period = value;
}

void RsiPropertyWidget::setIndexColor(const QString& value)
{
    // Text that is no number becomes 0, the first palette offset.
    m_data.colorIndex = ToInt(value);
}

} // namespace Gui
