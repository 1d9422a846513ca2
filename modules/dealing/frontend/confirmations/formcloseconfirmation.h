#pragma once

#include "modules/dealing/frontend/confirmations/formbaseconfirmation.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"

class CIdsObject;
namespace instruments {
class Item;
}
namespace Deal {
class Properties;
}
namespace Model {
class ConversionModel;
}

namespace Gui {

// A closed position with its money result; a profit may be shared.
class FormCloseConfirmation : public FormBaseConfirmation
{
    Q_OBJECT
public:
    enum SocialSites { FacebookSocialSite = 0, TwitterSocialSite = 1, VkontakteSocialSite = 2 };
    Q_ENUM(SocialSites)

    // `position`: the position before the close, or null; `deal` the deal record, or null.
    FormCloseConfirmation(CIdsObject* session, const CPositionNlf* position,
        const CChangePosNlf& confirmation, const Deal::Properties* deal);

    // The sharing address of the result.
    QString ShareLink(SocialSites type) const;

public slots:
    void ShowTransactionsReport();
    void ShowReturnCommissionHelp();
    void ShareResultForSocial(Gui::FormCloseConfirmation::SocialSites type);

private:
    // Payback + result - total commission.
    double TotalResult() const;
    // The position's own direction and the close's.
    QString OperationText(const instruments::Item* instrument, const CPositionNlf* position) const;

    Model::ConversionModel* m_conversion;
    CPositionNlf m_position;
    CChangePosNlf m_confirmation;
};

} // namespace Gui
