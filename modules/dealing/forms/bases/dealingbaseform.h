#pragma once

#include "gui/qml/baseform.h"

class CIdsObject;
namespace Command {
class ICommand;
}
namespace ids {
class CIdsBase;
}

namespace Gui {

// The base of every dealing form: it belongs to an account session (which may be null), hands
// the form's QML "baseFormModel" and the shortcut signals, and closes when the session closes its
// dialogs.
class DealingBaseForm : public BaseForm
{
    Q_OBJECT
public:
    DealingBaseForm(ids::CIdsBase* session, QWidget* parent);

    // Run after the form has been shown from the deferred queue; the form keeps it.
    virtual Command::ICommand* Command();

    ids::CIdsBase* GetSession() const { return m_session; }
    CIdsObject* getIdsMain();
    const CIdsObject* getIdsMain() const;

signals:
    void acceptShortcut();
    void rejectShortcut();

public slots:
    void OnAcceptShortcut();
    void OnRejectShortcut();

protected:
    // Connects a session signal to a slot of this form when the session has that signal.
    bool ConnectSession(const char* signal, const char* slot);

private slots:
    void OnCloseDialogs();

private:
    ids::CIdsBase* m_session;
};

} // namespace Gui
