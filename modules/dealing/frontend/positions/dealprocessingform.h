#pragma once

#include "modules/dealing/frontend/positions/dummyprocessingform.h"

class CIdsObject;
namespace Gui {
class BaseDealForm;
}

namespace Model {

// A deal form behind a position description: busy while a deal or price request runs; it
// describes no resulting position.
class DealProcessingForm : public DummyProcessingForm
{
    Q_OBJECT
public:
    DealProcessingForm(const CIdsObject* session, Gui::BaseDealForm* form);

    bool IsNotProcessingStatus() const override;
    // Idle, a price or a requote waiting, or an instant deal on its way.
    bool IsNeedUpdateProperties() const override;

protected:
    const CIdsObject* m_session;
    Gui::BaseDealForm* m_form;
};

} // namespace Model
