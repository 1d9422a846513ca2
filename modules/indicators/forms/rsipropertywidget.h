#pragma once

#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/forms/propertydata.h"

namespace Gui {

// The property form of the relative strength index.
class RsiPropertyWidget : public BaseIndicatorPropertyWidget
{
    Q_OBJECT
public:
    RsiPropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    const BaseData* GetData() const override { return &m_data; }

public slots:
    void setPeriod(int value);
    void setIndexColor(const QString& value);

private:
    RsiData m_data;
};

} // namespace Gui
