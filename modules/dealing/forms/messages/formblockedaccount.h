#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Gui {

// The login is blocked: the server's message and a link to client support.
class FormBlockedAccount : public DealingBaseForm
{
    Q_OBJECT
public:
    FormBlockedAccount(CIdsObject* session, const QString& serverMessage);

public slots:
    void CloseForm();
    void OnSupportClicked();
};

} // namespace Gui
