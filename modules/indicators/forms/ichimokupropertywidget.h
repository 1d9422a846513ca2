/*
 * Declares the form that gathers three periods and five line colours through slots into a single
 * record, read through GetData.
 */
#pragma once

#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/forms/propertydata.h"

namespace Gui {

// The property form of Ichimoku.
class IchimokuPropertyWidget : public BaseIndicatorPropertyWidget
{
    Q_OBJECT
public:
    IchimokuPropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    // Points at the member itself, so it shows later edits and is valid only while the form lives.
    const BaseData* GetData() const override { return &m_data; }

public slots:
    void setPeriod1(int value);
    void setIndexColor1(int value);
    void setPeriod2(int value);
    void setIndexColor2(int value);
    void setPeriod3(int value);
    void setIndexColor3(int value);
    void setIndexColor4(int value);
    void setIndexColor5(int value);

private:
    IchimokuData m_data;
};

} // namespace Gui
