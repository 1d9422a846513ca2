#pragma once

#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/forms/propertydata.h"

namespace Gui {

// The property form of a simple moving average.
class MiddlePropertyWidget : public BaseIndicatorPropertyWidget
{
    Q_OBJECT
public:
    MiddlePropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    const BaseData* GetData() const override { return &m_data; }

public slots:
    void setPeriod(const QString& value);
    void setIndexColor(int value);

private:
    MiddleData m_data;
};

} // namespace Gui
