/*
 * Declares the form that turns edited text and colour choices into one MacdData record for the
 * indicator to read.
 */
#pragma once

#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/forms/propertydata.h"

namespace Gui {

// The property form of MACD.
class MacdPropertyWidget : public BaseIndicatorPropertyWidget
{
    Q_OBJECT
public:
    MacdPropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    const BaseData* GetData() const override { return &m_data; }

public slots:
    // The periods are taken as text, so a field that holds no number gives 0.
    void setPeriod1(const QString& value);
    void setPeriod2(const QString& value);
    void setPeriod3(const QString& value);
    void setColorIndex1(int value);
    void setColorIndex2(int value);

private:
    MacdData m_data;
};

} // namespace Gui
