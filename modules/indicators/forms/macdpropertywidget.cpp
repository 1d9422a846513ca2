/*
 * Publishes the MACD periods and two line colours to the QML form, then stores what the form sends
 * back. Periods return as text and go through ToInt, colours return as integers; both end in
 * m_data, which GetData exposes.
 */
#include "modules/indicators/forms/macdpropertywidget.h"

#include "modules/indicators/kinds/macd/cmacdindicator.h"

#include <QQmlContext>

namespace Gui {

MacdPropertyWidget::MacdPropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseIndicatorPropertyWidget(parent, indicator)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("indicatorModel"), this);
    if (auto* kind = dynamic_cast<CMacdIndicator*>(indicator)) {
        // The order is fixed by number: period1 is the short period, period2 the long one and
        // period3 the signal.
        context->setContextProperty(QStringLiteral("period1"), kind->GetShort());
        context->setContextProperty(QStringLiteral("period2"), kind->GetLong());
        context->setContextProperty(QStringLiteral("period3"), kind->GetSignal());
        context->setContextProperty(QStringLiteral("indexColor1"), indicator->GetLineColorIndex(0));
        context->setContextProperty(QStringLiteral("indexColor2"), indicator->GetLineColorIndex(1));
    }
    Init(QStringLiteral("qrc:/MACDProperty.qml"), QString());
}

void MacdPropertyWidget::setPeriod1(const QString& value)
{
    m_data.period1 = ToInt(value);
}

void MacdPropertyWidget::setPeriod2(const QString& value)
{
    m_data.period2 = ToInt(value);
}

void MacdPropertyWidget::setPeriod3(const QString& value)
{
    m_data.period3 = ToInt(value);
}

void MacdPropertyWidget::setColorIndex1(int value)
{
    // QML finds a slot by its name at run time, so renaming this one needs the same change in the
    // document.
    m_data.colorIndex1 = value;
}

void MacdPropertyWidget::setColorIndex2(int value)
{
    m_data.colorIndex2 = value;
}

} // namespace Gui
