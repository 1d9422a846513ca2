/*
 * Gives colour page items the common parameter interface; values are read as QColor and written as
 * QColor or packed Int.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamColor : public CPropertyParamItem
{
public:
    explicit CPropertyParamColor(PROPERTY* item);
    explicit CPropertyParamColor(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_COLOR_VALUE)); }
};
