/*
 * Relays the limit form's status changes as its own signal and reads the status afresh on each
 * query; without a form it never reports idle.
 */
#include "modules/dealing/frontend/limits/limitprocessingform.h"

#include "modules/dealing/frontend/limits/formlimit.h"

namespace Model {

LimitProcessingForm::LimitProcessingForm(Gui::FormLimit* form)
    : m_form(form)
{
    if (m_form)
        connect(m_form, &Gui::FormLimit::statusChanged, this, &ProcessingForm::statusChanged);
}

bool LimitProcessingForm::IsNotProcessingStatus() const
{
    return m_form && m_form->status() == Gui::FormLimit::Wait;
}

} // namespace Model
