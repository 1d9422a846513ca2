#pragma once

#include <QDialog>

class QHBoxLayout;

namespace Gui {

class BaseQmlForm;

// A dialog that hosts exactly one form, sizes itself from it and closes when the form says so.
// The dialog owns its form.
class BaseQmlFormDialog : public QDialog
{
    Q_OBJECT
public:
    BaseQmlFormDialog(QWidget* parent, BaseQmlForm* form);
    ~BaseQmlFormDialog() override;

    BaseQmlForm* GetForm() const { return m_form; }
    // For an empty host; ReplaceForm disposes of a form that is there.
    void SetForm(BaseQmlForm* form);
    void TuningDialog();
    void TuningForm();
    BaseQmlForm* TakeForm();
    void DeleteForm();
    void ReplaceForm(BaseQmlForm* form);
    // Centres the dialog's client area over the widget.
    void PlaceToCenter(QWidget* widget);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Called for every form the host installs.
    virtual void ConnectForm(BaseQmlForm* form);

private:
    QHBoxLayout* m_layout;
    BaseQmlForm* m_form = nullptr;
};

} // namespace Gui
