#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Gui {

// The base of the forms that say why a feature cannot be switched on.
class BaseLevelErrorForm : public DealingBaseForm
{
    Q_OBJECT
public:
    explicit BaseLevelErrorForm(CIdsObject* session);

public slots:
    void CloseForm();
};

} // namespace Gui
