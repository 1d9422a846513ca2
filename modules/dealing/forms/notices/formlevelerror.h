#pragma once

#include "modules/dealing/forms/notices/baselevelerrorform.h"

#include <QStringList>

namespace Gui {

// The reasons, one after another, why a feature cannot be switched on.
class FormLevelError : public BaseLevelErrorForm
{
    Q_OBJECT
public:
    FormLevelError(CIdsObject* session, const QStringList& errors);

    void FillErrorList(const QStringList& errors);
};

} // namespace Gui
