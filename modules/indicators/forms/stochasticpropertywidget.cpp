/*
 * Publishes the stochastic's three periods and two line colours to the QML form, then gathers the
 * edits in m_data. The constructor sets the properties before Init, and the slots later convert
 * the period texts and store the colours as they come.
 */
#include "modules/indicators/forms/stochasticpropertywidget.h"

#include "modules/indicators/kinds/momentum/cstochasticindicator.h"

#include <QQmlContext>

namespace Gui {

StochasticPropertyWidget::StochasticPropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseIndicatorPropertyWidget(parent, indicator)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("indicatorModel"), this);
    if (auto* kind = dynamic_cast<CStochasticIndicator*>(indicator)) {
        // The numbers hide the meaning: period1 is the K period, period2 the slowing and period3
        // the D period. Whoever reads the record has to keep to this order.
        context->setContextProperty(QStringLiteral("period1"), kind->GetPeriodK());
        context->setContextProperty(QStringLiteral("indexColor1"), indicator->GetLineColorIndex(0));
        context->setContextProperty(QStringLiteral("period2"), kind->GetSlowing());
        context->setContextProperty(QStringLiteral("indexColor2"), indicator->GetLineColorIndex(1));
        context->setContextProperty(QStringLiteral("period3"), kind->GetPeriodD());
    }
    Init(QStringLiteral("qrc:/StochasticProperty.qml"), QString());
}

void StochasticPropertyWidget::setPeriod1(const QString& value)
{
    m_data.period1 = ToInt(value);
}

void StochasticPropertyWidget::setIndexColor1(int value)
{
    m_data.colorIndex1 = value;
}

void StochasticPropertyWidget::setPeriod2(const QString& value)
{
    m_data.period2 = ToInt(value);
}

void StochasticPropertyWidget::setIndexColor2(int value)
{
    m_data.colorIndex2 = value;
}

void StochasticPropertyWidget::setPeriod3(const QString& value)
{
    m_data.period3 = ToInt(value);
}

} // namespace Gui
