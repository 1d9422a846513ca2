#pragma once

#include "modules/dealing/deal/properties/workdealoperation.h"
#include "modules/dealing/frontend/confirmations/formbaseconfirmation.h"

class CChangePosNlf;
class CIdsObject;
class CPositionNlf;
namespace Deal {
class Properties;
}

namespace Gui {

// What a deal that opened, increased, decreased or reversed a position did.
class FormDealConfirmation : public FormBaseConfirmation
{
    Q_OBJECT
public:
    // `position`: the session's position on the instrument when the answer came, or null; `deal`
    // the deal record, or null.
    FormDealConfirmation(CIdsObject* session, const CPositionNlf* position, const CChangePosNlf& confirmation,
        WORK_DEAL_OPEARTION operation, const Deal::Properties* deal);

public slots:
    void ShowReturnCommissionHelp();
};

} // namespace Gui
