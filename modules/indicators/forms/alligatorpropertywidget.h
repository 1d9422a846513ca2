/*
 * Ties the Alligator's QML form to the data block that its slots fill.
 */
#pragma once

#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/forms/propertydata.h"

namespace Gui {

// The property form of the Alligator.
class AlligatorPropertyWidget : public BaseIndicatorPropertyWidget
{
    Q_OBJECT
public:
    AlligatorPropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    // Points into the form itself, so the result is valid only while the form lives.
    const BaseData* GetData() const override { return &m_data; }

public slots:
    // The text arrives unparsed, and the number in the name is the array index plus one.
    void setPeriod1(const QString& value);
    void setOffset1(const QString& value);
    void setIndexColor1(int value);
    void setPeriod2(const QString& value);
    void setOffset2(const QString& value);
    void setIndexColor2(int value);
    void setPeriod3(const QString& value);
    void setOffset3(const QString& value);
    void setIndexColor3(int value);

private:
    AlligatorData m_data;
};

} // namespace Gui
