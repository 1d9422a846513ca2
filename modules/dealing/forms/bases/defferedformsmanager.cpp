/*
 * Queues forms and later gives each one a dialog and shows it, in the order of arrival. The queue
 * watches each form's destroyed signal, so an entry whose form is deleted while waiting leaves the
 * queue before it can be shown.
 */
#include "modules/dealing/forms/bases/defferedformsmanager.h"

#include "modules/dealing/forms/bases/dealingbaseform.h"
#include "modules/dealing/forms/bases/defferedform.h"

#include <algorithm>

namespace Gui {

DefferedFormsManager::DefferedFormsManager() = default;

DefferedFormsManager::~DefferedFormsManager()
{
    while (!m_forms.empty()) {
        const std::shared_ptr<DefferedForm> entry = m_forms.front();
        m_forms.pop_front();
        // The watch ends before Release, which may delete the form and would otherwise call back
        // into this object during its destruction.
        disconnect(entry->GetForm(), &QObject::destroyed, this, &DefferedFormsManager::OnFormDestroyed);
        entry->Release();
    }
}

void DefferedFormsManager::AddForm(DealingBaseForm* form, QDialog** dialogSlot)
{
    if (!form)
        return;
    m_forms.push_back(std::make_shared<DefferedForm>(form, dialogSlot));
    // The unique connection keeps a form queued twice on a single watch, so one disconnect ends
    // it.
    connect(form, &QObject::destroyed, this, &DefferedFormsManager::OnFormDestroyed, Qt::UniqueConnection);
}

void DefferedFormsManager::ShowForms(QWidget* parent)
{
    while (!m_forms.empty()) {
        // The local copy keeps the entry alive after the pop. Taking it out before Show leaves the
        // queue consistent if the form's command adds another form, which this same loop then
        // shows.
        const std::shared_ptr<DefferedForm> entry = m_forms.front();
        m_forms.pop_front();
        // A form queued twice keeps its watch until its last entry leaves.
        const bool queuedAgain = std::any_of(m_forms.begin(), m_forms.end(),
            [&](const std::shared_ptr<DefferedForm>& other) { return other->GetForm() == entry->GetForm(); });
        if (!queuedAgain)
            disconnect(entry->GetForm(), &QObject::destroyed, this, &DefferedFormsManager::OnFormDestroyed);
        entry->CreateDialog(parent);
        entry->Show();
    }
}

// Every entry of the form goes: one left behind would point at a deleted form.
void DefferedFormsManager::OnFormDestroyed(QObject* object)
{
    // Compares stored addresses only: by the time destroyed is emitted the derived part of the
    // form is gone, so the form itself must not be used.
    m_forms.erase(
        std::remove_if(m_forms.begin(), m_forms.end(),
            [object](const std::shared_ptr<DefferedForm>& entry) { return entry->GetObject() == object; }),
        m_forms.end());
}

} // namespace Gui
