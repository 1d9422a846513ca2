#pragma once

#include "gui/properties/visualpropertywidget.h"

class WidgetPropertyProvider;

namespace LineStudies {

// A page of the module's property set: the provider it edits and its group there.
class LsPropertyPage : public Properties::VisualPropertyWidget
{
    Q_OBJECT
public:
    LsPropertyPage(QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group);

    WidgetPropertyProvider& provider() const { return m_provider; }
    int group() const { return m_group; }

private:
    WidgetPropertyProvider& m_provider;
    int m_group;
};

} // namespace LineStudies
