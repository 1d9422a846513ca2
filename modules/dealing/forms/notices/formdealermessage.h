#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Gui {

// A free-text message of the dealer to the account; it closes when the session stops.
class FormDealerMessage : public DealingBaseForm
{
    Q_OBJECT
public:
    // The command is the caller's, run once the form is shown.
    FormDealerMessage(CIdsObject* session, const QString& message, Command::ICommand* command);

    Command::ICommand* Command() override;

public slots:
    virtual void CloseForm();

private slots:
    void OnStopSession(int stopSessionType);

private:
    Command::ICommand* m_command;
};

} // namespace Gui
