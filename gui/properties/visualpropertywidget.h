#pragma once

#include "gui/properties/basevisualpropertywidget.h"

namespace Properties {

// One page of a property dialog; its window title is its title in the dialog's list.
class VisualPropertyWidget : public BaseVisualPropertyWidget
{
    Q_OBJECT
public:
    explicit VisualPropertyWidget(QWidget* parent = nullptr);

    // Writes the page's edited values back to where they belong.
    virtual void Apply() = 0;
};

} // namespace Properties
