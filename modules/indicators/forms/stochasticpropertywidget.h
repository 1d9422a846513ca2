/*
 * Declares the form that gathers three periods, sent as text, and two colours into one
 * StochasticData record.
 */
#pragma once

#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/forms/propertydata.h"

namespace Gui {

// The property form of the stochastic oscillator.
class StochasticPropertyWidget : public BaseIndicatorPropertyWidget
{
    Q_OBJECT
public:
    StochasticPropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    // Gives out the form's own record, so the pointer must not be kept after the form is gone.
    const BaseData* GetData() const override { return &m_data; }

public slots:
    void setPeriod1(const QString& value);
    void setIndexColor1(int value);
    void setPeriod2(const QString& value);
    void setIndexColor2(int value);
    void setPeriod3(const QString& value);

private:
    StochasticData m_data;
};

} // namespace Gui
