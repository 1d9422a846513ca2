/*
 * Gives floating-point page items the common parameter interface, over a borrowed record or over a
 * copy that it owns.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamDouble : public CPropertyParamItem
{
public:
    explicit CPropertyParamDouble(PROPERTY* item);
    explicit CPropertyParamDouble(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_DOUBLE_VALUE)); }
};
