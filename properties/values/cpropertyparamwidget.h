/*
 * Declares the typed value of a widget item, which reads as an invalid QVariant and ignores what
 * is written.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamWidget : public CPropertyParamItem
{
public:
    explicit CPropertyParamWidget(PROPERTY* item);
    explicit CPropertyParamWidget(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_WIDGET_VALUE)); }
};
