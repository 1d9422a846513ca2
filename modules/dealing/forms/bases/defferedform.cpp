/*
 * Keeps a form and its dialog hidden until the queue shows them. CreateDialog must come before
 * Show, which otherwise has only a dialog taken from the slot, if any. The slot decides ownership:
 * with one, the caller keeps the dialog; without one, it deletes itself on close.
 */
#include "modules/dealing/forms/bases/defferedform.h"

#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/forms/bases/dealingbaseform.h"
#include "modules/dealing/forms/commands/icommand.h"

namespace Gui {

DefferedForm::DefferedForm(DealingBaseForm* form, QDialog** dialogSlot)
    : m_form(form)
    , m_object(form)
    , m_dialogSlot(dialogSlot)
{
    if (m_dialogSlot)
        m_dialog = *m_dialogSlot;
    m_form->hide();
    if (m_dialog)
        m_dialog->hide();
}

void DefferedForm::CreateDialog(QWidget* parent)
{
    auto* dialog = new QmlFormDialog(parent, m_form);
    m_dialog = dialog;
    if (m_dialogSlot)
        *m_dialogSlot = dialog;
    else
        dialog->setAttribute(Qt::WA_DeleteOnClose);
}

void DefferedForm::Show()
{
    m_form->setVisible(true);
    if (m_dialog)
        m_dialog->setVisible(true);
    if (Command::ICommand* command = m_form->Command())
        command->Execute();
}

void DefferedForm::Release()
{
    // Once a dialog exists it owns the form, so deleting the form here as well would free it
    // twice.
    if (!m_dialogSlot && !m_dialog)
        delete m_form;
}

} // namespace Gui
