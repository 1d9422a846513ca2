/*
 * Shows an Alligator's three periods, shifts and colour indices in a QML form and collects the
 * edits. The constructor publishes the current values as context properties; the slots write the
 * edited ones to m_data, which the base class hands to the indicator on Apply. Names in QML count
 * from 1 and the arrays from 0, so period2 goes with index 1.
 */
#include "modules/indicators/forms/alligatorpropertywidget.h"

#include "modules/indicators/kinds/trend/calligatorindicator.h"

#include <QQmlContext>

namespace Gui {

AlligatorPropertyWidget::AlligatorPropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseIndicatorPropertyWidget(parent, indicator)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("indicatorModel"), this);
    // For a null indicator or one of another kind the cast gives null, and the form is set up
    // without these values.
    if (auto* kind = dynamic_cast<CAlligatorIndicator*>(indicator)) {
        // These are copies of the numbers: a later setPeriod1 changes m_data, not this property.
        context->setContextProperty(QStringLiteral("period1"), kind->GetPeriod(0));
        context->setContextProperty(QStringLiteral("offset1"), kind->GetShift(0));
        context->setContextProperty(QStringLiteral("indexColor1"), indicator->GetLineColorIndex(0));
        context->setContextProperty(QStringLiteral("period2"), kind->GetPeriod(1));
        context->setContextProperty(QStringLiteral("offset2"), kind->GetShift(1));
        context->setContextProperty(QStringLiteral("indexColor2"), indicator->GetLineColorIndex(1));
        context->setContextProperty(QStringLiteral("period3"), kind->GetPeriod(2));
        context->setContextProperty(QStringLiteral("offset3"), kind->GetShift(2));
        context->setContextProperty(QStringLiteral("indexColor3"), indicator->GetLineColorIndex(2));
    }
    // Comes after the properties, so that the QML's bindings can find them when first evaluated.
    Init(QStringLiteral("qrc:/AlligatorProperty.qml"), QString());
}

void AlligatorPropertyWidget::setPeriod1(const QString& value)
{
    m_data.period[0] = ToInt(value);
}

void AlligatorPropertyWidget::setOffset1(const QString& value)
{
    // The sign is kept: "-3" is stored as -3.
    m_data.shift[0] = ToInt(value);
}

void AlligatorPropertyWidget::setIndexColor1(int value)
{
    m_data.colorIndex[0] = value;
}

void AlligatorPropertyWidget::setPeriod2(const QString& value)
{
    m_data.period[1] = ToInt(value);
}

void AlligatorPropertyWidget::setOffset2(const QString& value)
{
    m_data.shift[1] = ToInt(value);
}

void AlligatorPropertyWidget::setIndexColor2(int value)
{
    m_data.colorIndex[1] = value;
}

void AlligatorPropertyWidget::setPeriod3(const QString& value)
{
    m_data.period[2] = ToInt(value);
}

void AlligatorPropertyWidget::setOffset3(const QString& value)
{
    m_data.shift[2] = ToInt(value);
}

void AlligatorPropertyWidget::setIndexColor3(int value)
{
    m_data.colorIndex[2] = value;
}

} // namespace Gui
