#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Gui {

// The invitation to open a practice account: its link accepts, "Not Now" and the keys reject.
class FormDemoRequestRegistration : public DealingBaseForm
{
    Q_OBJECT
public:
    FormDemoRequestRegistration(CIdsObject* session, bool forLevels);

public slots:
    void RegisterDemoAccount();
    void ContinueWithoutRegistration();
};

} // namespace Gui
