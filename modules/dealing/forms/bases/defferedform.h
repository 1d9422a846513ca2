#pragma once

class QDialog;
class QObject;
class QWidget;

namespace Gui {

class DealingBaseForm;

// A form waiting to be shown, with the caller's dialog slot when the caller owns the dialog and
// the form.
class DefferedForm
{
public:
    DefferedForm(DealingBaseForm* form, QDialog** dialogSlot);
    DefferedForm(const DefferedForm&) = delete;
    DefferedForm& operator=(const DefferedForm&) = delete;

    DealingBaseForm* GetForm() const { return m_form; }
    // The form as the object its destroyed signal names, safe to compare once it is going.
    const QObject* GetObject() const { return m_object; }
    QDialog* GetDialog() const { return m_dialog; }
    // A dialog that owns the form, written into the slot, or deleted on close without one.
    void CreateDialog(QWidget* parent);
    // Shows the form and its dialog, then runs the form's command.
    void Show();
    // Deletes the form when nothing else will: no slot and no dialog.
    void Release();

private:
    DealingBaseForm* m_form;
    const QObject* m_object;
    QDialog* m_dialog = nullptr;
    QDialog** m_dialogSlot;
};

} // namespace Gui
