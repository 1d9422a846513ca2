/*
 * Gives integer page items the common parameter interface, with int as the one type accepted when
 * writing.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamInt : public CPropertyParamItem
{
public:
    explicit CPropertyParamInt(PROPERTY* item);
    explicit CPropertyParamInt(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_INT_VALUE)); }
};
