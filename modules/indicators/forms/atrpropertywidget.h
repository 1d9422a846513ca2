#pragma once

#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/forms/propertydata.h"

namespace Gui {

// The property form of the average true range.
class AtrPropertyWidget : public BaseIndicatorPropertyWidget
{
    Q_OBJECT
public:
    AtrPropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    const BaseData* GetData() const override { return &m_data; }

public slots:
    void setPeriod(const QString& value);
    void setColorIndex(int value);

private:
    AtrData m_data;
};

} // namespace Gui
