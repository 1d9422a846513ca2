/*
 * Declares the form that keeps one period and one colour for the whole channel.
 */
#pragma once

#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/forms/propertydata.h"

namespace Gui {

// The property form of a price channel.
class PricePropertyWidget : public BaseIndicatorPropertyWidget
{
    Q_OBJECT
public:
    PricePropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    const BaseData* GetData() const override { return &m_data; }

public slots:
    void setPeriod(const QString& value);
    void setIndexColor(int value);

private:
    // CPriceChIndicator casts the base pointer back to exactly this type without a check.
    PriceData m_data;
};

} // namespace Gui
