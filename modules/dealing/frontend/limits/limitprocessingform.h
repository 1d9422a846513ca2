#pragma once

#include "modules/dealing/frontend/positions/dummyprocessingform.h"

namespace Gui {
class FormLimit;
}

namespace Model {

// The change-limits form behind a position description: busy while the change is out; a return
// to idle recalculates the description.
class LimitProcessingForm : public DummyProcessingForm
{
    Q_OBJECT
public:
    explicit LimitProcessingForm(Gui::FormLimit* form);

    bool IsNotProcessingStatus() const override;
    bool IsNeedUpdateProperties() const override { return IsNotProcessingStatus(); }

private:
    Gui::FormLimit* m_form;
};

} // namespace Model
