#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Gui {

// The market is closed; where the module can, the form offers the weekend game mode (accept).
class FormWeekendTime : public DealingBaseForm
{
    Q_OBJECT
public:
    FormWeekendTime(CIdsObject* session, const QString& message, bool canStartGameMode);

public slots:
    void CloseForm();
    void StartWeekendGameMode();
};

} // namespace Gui
