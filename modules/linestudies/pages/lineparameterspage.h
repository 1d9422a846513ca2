#pragma once

#include "modules/linestudies/pages/lspropertypage.h"

#include <memory>

class BaseVisualPropertyWidgetFactory;

namespace line_parameters {

// The parameters page of a trend line for users of level 5: no controls of its own.
class CParametersPage : public LineStudies::LsPropertyPage
{
    Q_OBJECT
public:
    CParametersPage(QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group);

    static std::shared_ptr<BaseVisualPropertyWidgetFactory> Factory(const QString& title);

    void CreateUI();
    void Init() { CreateUI(); }
    void Reset() { }
    void Apply() override { }
};

} // namespace line_parameters
