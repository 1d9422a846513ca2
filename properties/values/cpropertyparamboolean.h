/*
 * Gives boolean page items the common parameter interface, either as a view of an existing record
 * or as an owning copy.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamBoolean : public CPropertyParamItem
{
public:
    explicit CPropertyParamBoolean(PROPERTY* item);
    explicit CPropertyParamBoolean(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_BOOL_VALUE)); }
};
