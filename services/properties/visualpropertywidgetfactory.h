#pragma once

#include "services/properties/basevisualpropertywidgetfactory.h"

#include <QString>

#include <memory>

// Makes the pages of one class with one title.
template <class Page> class VisualPropertyWidgetFactory : public BaseVisualPropertyWidgetFactory
{
public:
    explicit VisualPropertyWidgetFactory(const QString& title)
        : m_title(title)
    {
    }

    // The caller owns the page.
    Properties::BaseVisualPropertyWidget* CreateWidget(
        QWidget* parent, WidgetPropertyProvider& provider, int group) const override
    {
        return new Page(parent, m_title, provider, group);
    }

    static std::shared_ptr<BaseVisualPropertyWidgetFactory> Make(const QString& title)
    {
        return std::make_shared<VisualPropertyWidgetFactory<Page>>(title);
    }

private:
    QString m_title;
};
