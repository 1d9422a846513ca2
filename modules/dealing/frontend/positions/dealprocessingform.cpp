/*
 * Relays the deal form's status changes and answers both queries from the form's current status,
 * so nothing is cached here; without a form both answers are false.
 */
#include "modules/dealing/frontend/positions/dealprocessingform.h"

#include "modules/dealing/frontend/deal/forms/basedealform.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace Model {

DealProcessingForm::DealProcessingForm(const CIdsObject* session, Gui::BaseDealForm* form)
    : m_session(session)
    , m_form(form)
{
    if (m_form)
        connect(m_form, &Gui::BaseDealForm::statusChanged, this, &ProcessingForm::statusChanged);
}

bool DealProcessingForm::IsNotProcessingStatus() const
{
    return m_form && m_form->status() == Gui::BaseDealForm::Wait;
}

bool DealProcessingForm::IsNeedUpdateProperties() const
{
    if (!m_form)
        return false;
    switch (m_form->status()) {
    case Gui::BaseDealForm::Wait:
    case Gui::BaseDealForm::ProcessGetPrice:
    case Gui::BaseDealForm::Requote:
        return true;
    // A running deal counts just for an instant session; with no session the answer is false.
    case Gui::BaseDealForm::Process:
        return m_session && m_session->IsInstant();
    default:
        return false;
    }
}

} // namespace Model
