#pragma once

#include <QDialog>

class QHBoxLayout;

namespace Gui {

class BaseQmlForm;

// A freely resizable host for large forms: the document's root item follows the window.
class SimpleQmlFormDialog : public QDialog
{
    Q_OBJECT
public:
    SimpleQmlFormDialog(QWidget* parent, BaseQmlForm* form);

    BaseQmlForm* GetForm() const { return m_form; }
    void TuningDialog();
    void TuningForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QHBoxLayout* m_layout;
    BaseQmlForm* m_form;
};

} // namespace Gui
