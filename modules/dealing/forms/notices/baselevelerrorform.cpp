/*
 * Passes the session to the dealing form base and answers a close request with Reject.
 */
#include "modules/dealing/forms/notices/baselevelerrorform.h"

#include "modules/dealing/session/object/cidsobject.h"

namespace Gui {

BaseLevelErrorForm::BaseLevelErrorForm(CIdsObject* session)
    : DealingBaseForm(session, nullptr)
{
}

void BaseLevelErrorForm::CloseForm()
{
    emit Reject();
}

} // namespace Gui
