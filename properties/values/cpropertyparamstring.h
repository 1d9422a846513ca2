/*
 * Declares the text variant of a typed property value, whose length is its whole block, however
 * short the text.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamString : public CPropertyParamItem
{
public:
    explicit CPropertyParamString(PROPERTY* item);
    explicit CPropertyParamString(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_TEXT_VALUE)); }
};
