#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

#include <memory>

class CIdsObject;
class CPositionNlf;
namespace Command {
class ICommand;
}

namespace Gui {

class ExecutedOrdersModel;

// The positions the server closed on its own: executed take-profit and stop-loss orders in a
// table, or the stop-out warning with its links. Showing the form acknowledges every listed
// position to the server.
class FormExecutedOrders : public DealingBaseForm
{
    Q_OBJECT
    Q_PROPERTY(bool isMarginCall READ isMarginCall WRITE setIsMarginCall NOTIFY isMarginCallChanged)
public:
    // `online`: the orders were executed while the user was logged in.
    FormExecutedOrders(CIdsObject* session, bool online, bool marginCall);
    ~FormExecutedOrders() override;

    // A new row; acknowledged at once while the form is visible.
    void UpdateExecutedOrders(const CPositionNlf& position);
    bool IsEmpty() const;
    ExecutedOrdersModel* GetModel() const { return m_model; }
    // The stop-out message, for the message store.
    const Command::ICommand* GetMailCommand() const { return m_mail.get(); }

signals:
    void isMarginCallChanged();

public slots:
    void CreateReport();
    void CloseForm();
    bool isMarginCall() const { return m_marginCall; }
    void setIsMarginCall(bool value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CIdsObject* m_session;
    ExecutedOrdersModel* m_model;
    std::unique_ptr<Command::ICommand> m_mail;
    bool m_marginCall;
    // The stop-out message goes to the message store once per form, not on every show.
    bool m_mailStored = false;
};

} // namespace Gui
