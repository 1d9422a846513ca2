#pragma once

#include "modules/dealing/frontend/positions/dealprocessingform.h"

namespace Gui {
class FormClose;
}

namespace Model {

// The close form behind a position description: busy as any deal form; it relays the closing
// direction but describes no resulting position.
class CloseDealProcessingForm : public DealProcessingForm
{
    Q_OBJECT
public:
    CloseDealProcessingForm(const CIdsObject* session, Gui::FormClose* form);
};

} // namespace Model
