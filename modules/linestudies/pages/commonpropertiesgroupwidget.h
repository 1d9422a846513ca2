#pragma once

#include "modules/linestudies/pages/lspropertypage.h"

#include <memory>
#include <vector>

class BaseVisualPropertyWidgetFactory;

namespace CommonData {

class CommonPropertyWidget;

// The page of a line's common properties: it applies the property widgets listed in it, which it
// does not own.
class CommonPropertiesGroupWidget : public LineStudies::LsPropertyPage
{
    Q_OBJECT
public:
    CommonPropertiesGroupWidget(
        QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group);

    static std::shared_ptr<BaseVisualPropertyWidgetFactory> Factory(const QString& title);

    void Init() { }
    void Apply() override;
    void AddChild(CommonPropertyWidget* child) { m_children.push_back(child); }

private:
    std::vector<CommonPropertyWidget*> m_children;
};

} // namespace CommonData
