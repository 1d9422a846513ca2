/*
 * Declares the list variant of a typed property value; GetLenItems gives the fixed block size, not
 * a number of entries.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamList : public CPropertyParamItem
{
public:
    explicit CPropertyParamList(PROPERTY* item);
    explicit CPropertyParamList(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_LIST_VALUE)); }
};
