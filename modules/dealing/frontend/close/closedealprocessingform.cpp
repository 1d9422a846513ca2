/*
 * Forwards the close form's direction signal to whoever listens to the processing form; a null
 * form is simply left unconnected.
 */
#include "modules/dealing/frontend/close/closedealprocessingform.h"

#include "modules/dealing/frontend/close/formclose.h"

namespace Model {

CloseDealProcessingForm::CloseDealProcessingForm(const CIdsObject* session, Gui::FormClose* form)
    : DealProcessingForm(session, form)
{
    if (form)
        connect(form, &Gui::FormClose::dealDirectionChanged, this, &ProcessingForm::dealDirectionChanged);
}

} // namespace Model
