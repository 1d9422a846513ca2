/*
 * Offers the period and colour of a moving average to the QML form and keeps the edited pair in
 * m_data, which CMiddleIndicator reads as Gui::MiddleData when it applies the properties.
 */
#include "modules/indicators/forms/middlepropertywidget.h"

#include "modules/indicators/kinds/average/cmiddleindicator.h"

#include <QQmlContext>

namespace Gui {

MiddlePropertyWidget::MiddlePropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseIndicatorPropertyWidget(parent, indicator)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("indicatorModel"), this);
    if (auto* kind = dynamic_cast<CMiddleIndicator*>(indicator)) {
        context->setContextProperty(QStringLiteral("period"), kind->GetPeriod());
        context->setContextProperty(QStringLiteral("indexColor"), indicator->GetLineColorIndex(0));
    }
    Init(QStringLiteral("qrc:/SMAProperty.qml"), QString());
}

void MiddlePropertyWidget::setPeriod(const QString& value)
{
    // The text "20" is stored as 20, while an empty or non-numeric one is stored as 0.
    m_data.period = ToInt(value);
}

void MiddlePropertyWidget::setIndexColor(int value)
{
    m_data.colorIndex = value;
}

} // namespace Gui
