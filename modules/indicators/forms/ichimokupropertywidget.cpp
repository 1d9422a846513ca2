/*
 * Shows an Ichimoku indicator's current periods and line colours in a QML form and collects the
 * edited values. The constructor publishes them as context properties and then hands the document
 * to Init; from then on the QML reaches the slots through indicatorModel, and they fill the record
 * that GetData lends out. The indicator is only read here.
 */
#include "modules/indicators/forms/ichimokupropertywidget.h"

#include "modules/indicators/kinds/trend/cichimokuindicator.h"

#include <QQmlContext>

namespace Gui {

IchimokuPropertyWidget::IchimokuPropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseIndicatorPropertyWidget(parent, indicator)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("indicatorModel"), this);
    // For another kind of indicator, or a null one, the cast gives null: the form is still
    // initialised, but without these properties.
    if (auto* kind = dynamic_cast<CIchimokuIndicator*>(indicator)) {
        context->setContextProperty(QStringLiteral("period1"), kind->GetPeriod1());
        context->setContextProperty(QStringLiteral("period2"), kind->GetPeriod2());
        context->setContextProperty(QStringLiteral("period3"), kind->GetPeriod3());
        context->setContextProperty(QStringLiteral("indexColor1"), indicator->GetLineColorIndex(0));
        context->setContextProperty(QStringLiteral("indexColor2"), indicator->GetLineColorIndex(1));
        context->setContextProperty(QStringLiteral("indexColor3"), indicator->GetLineColorIndex(2));
        context->setContextProperty(QStringLiteral("indexColor4"), indicator->GetLineColorIndex(3));
        context->setContextProperty(QStringLiteral("indexColor5"), indicator->GetLineColorIndex(4));
    }
    // Called last, so that the names above exist before the document is first evaluated.
    Init(QStringLiteral("qrc:/IchimokuProperty.qml"), QString());
}

void IchimokuPropertyWidget::setPeriod1(int value)
{
    m_data.period1 = value;
}

void IchimokuPropertyWidget::setIndexColor1(int value)
{
    m_data.colorIndex[0] = value;
}

void IchimokuPropertyWidget::setPeriod2(int value)
{
    m_data.period2 = value;
}

void IchimokuPropertyWidget::setIndexColor2(int value)
{
    m_data.colorIndex[1] = value;
}

void IchimokuPropertyWidget::setPeriod3(int value)
{
    m_data.period3 = value;
}

void IchimokuPropertyWidget::setIndexColor3(int value)
{
    m_data.colorIndex[2] = value;
}

void IchimokuPropertyWidget::setIndexColor4(int value)
{
    m_data.colorIndex[3] = value;
}

void IchimokuPropertyWidget::setIndexColor5(int value)
{
    m_data.colorIndex[4] = value;
}

} // namespace Gui
