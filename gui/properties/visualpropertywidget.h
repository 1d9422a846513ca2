#pragma once

#include "gui/properties/basevisualpropertywidget.h"

class WidgetPropertyProvider;

namespace Properties {

// One page of a property dialog; its window title is its title in the dialog's list.
class VisualPropertyWidget : public BaseVisualPropertyWidget
{
    Q_OBJECT
public:
    explicit VisualPropertyWidget(QWidget* parent = nullptr);
    // A page of one group of the provider's dialog, its editors in columns of the given width.
    VisualPropertyWidget(
        QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int columnWidth);

    // Writes the page's edited values back to where they belong.
    virtual void Apply() = 0;

    // Null for a page made without a provider.
    WidgetPropertyProvider* GetProvider() const { return m_provider; }
    int GetColumnWidth() const { return m_columnWidth; }

private:
    int m_columnWidth = 0;
    WidgetPropertyProvider* m_provider = nullptr;
};

} // namespace Properties
