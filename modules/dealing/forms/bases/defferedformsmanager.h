#pragma once

#include <QObject>

#include <deque>
#include <memory>

class QDialog;
class QWidget;

namespace Gui {

class DealingBaseForm;
class DefferedForm;

// The forms asked for while no account is logged in, shown first in, first out once one is.
class DefferedFormsManager : public QObject
{
    Q_OBJECT
public:
    DefferedFormsManager();
    ~DefferedFormsManager() override;

    void AddForm(DealingBaseForm* form, QDialog** dialogSlot);
    void ShowForms(QWidget* parent);
    int Count() const { return int(m_forms.size()); }

private slots:
    void OnFormDestroyed(QObject* object);

private:
    std::deque<std::shared_ptr<DefferedForm>> m_forms;
};

} // namespace Gui
