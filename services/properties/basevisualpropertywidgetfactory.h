#pragma once

class QWidget;
class WidgetPropertyProvider;

namespace Properties {
class BaseVisualPropertyWidget;
}

// Builds the dialog page of one property group; each module that owns a dialog implements it.
class BaseVisualPropertyWidgetFactory
{
public:
    virtual ~BaseVisualPropertyWidgetFactory() = default;
    virtual Properties::BaseVisualPropertyWidget* CreateWidget(
        QWidget* parent, WidgetPropertyProvider& provider, int group) const = 0;
};
