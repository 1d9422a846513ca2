/*
 * Declares a form with no slots of its own: the constructor does the work and stores both records
 * by value, so the caller's may go away.
 */
#pragma once

#include "modules/dealing/frontend/confirmations/formbaseconfirmation.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"

class CIdsObject;

namespace Gui {

// The new take-profit and stop-loss of a position.
class FormLimitConfirmation : public FormBaseConfirmation
{
    Q_OBJECT
public:
    FormLimitConfirmation(
        CIdsObject* session, const CPositionNlf& position, const CChangePosNlf& confirmation);

private:
    CPositionNlf m_position;
    CChangePosNlf m_confirmation;
};

} // namespace Gui
