/*
 * Turns the typed amount into a new total balance, sends it and waits for a confirm or a reject.
 * The limit shown to the user follows the session's deposit, as DepositChanged runs at the start
 * and again on each user info change. While the request is pending a rebind sends it again, but
 * once an answer has come m_answered blocks further sends.
 */
#include "modules/dealing/forms/account/formreplenish.h"

#include "common/numbers/numbers.h"
#include "framework/module/cmodule.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QQmlContext>

namespace Gui {

namespace {

const double kCeiling = 50000.0;

} // namespace

FormReplenish::FormReplenish(CIdsObject* session)
    : BaseProcessForm(session)
    , m_idsSession(session)
{
    QmlTypes::RegisterUncreatable<FormReplenish>("ZqComponent", 1, 0, "FormReplenish",
        QStringLiteral("Object of class 'FormReplenish' can not be created."));
    QmlTypes::Register<Validator::Int>("ZqComponent", 1, 0, "QmlIntValidator");
    // Sets the limit before Init is given the page, so the property already holds its value.
    DepositChanged();
    Init(QStringLiteral("qrc:/FormReplenish.qml"), QStringLiteral("formReplenishModel"));
    ConnectSession(SIGNAL(RebindInstrument()), SLOT(ReInitConnection()));
    ConnectSession(SIGNAL(ChangeDepoConfirm()), SLOT(Confirmed()));
    ConnectSession(SIGNAL(UserInfoChanged()), SLOT(DepositChanged()));
}

int FormReplenish::Ceiling(double balance)
{
    const double rest = kCeiling - balance;
    // The negated test also catches NaN. The upper test keeps the cast to int in range when the
    // balance is hugely negative. A balance of 12345.67 leaves 37654.33 and gives 37654; one of
    // 49999.50 gives 0.
    if (!(rest > 0) || rest > double(std::numeric_limits<int>::max()))
        return 0;
    return int(rest);
}

QString FormReplenish::CeilingRefusal(int amount, int ceiling)
{
    // An amount of 500 against a ceiling of 300 gets the "At most" text, while a ceiling of 0 gets
    // the text saying that nothing can be added.
    if (amount <= ceiling)
        return QString();
    const QString limit = Model::ConversionModel::ToString(int(kCeiling));
    if (ceiling <= 0)
        return QStringLiteral("The balance is at its limit of %1 USD: nothing can be added.").arg(limit);
    return QStringLiteral("At most %1 USD can be added: the balance may not exceed %2 USD.")
        .arg(Model::ConversionModel::ToString(ceiling), limit);
}

void FormReplenish::setMaximumReplenishMoney(int value)
{
    if (m_maximum == value)
        return;
    m_maximum = value;
    emit maximumReplenishMoneyChanged();
}

void FormReplenish::ReplenishMoneyClicked(QString textInput)
{
    if (status() == Process || m_answered)
        return;
    m_amount = Model::ConversionModel::ToInt(textInput);
    // Zero and negative amounts are dropped without a message.
    if (m_amount <= 0)
        return;
    const QString refusal = CeilingRefusal(m_amount, m_maximum);
    if (!refusal.isEmpty()) {
        ShowMessage(Gui::Error, -110, refusal);
        return;
    }
    StartProcess();
}

void FormReplenish::StartProcess()
{
    if (m_amount <= 0 || !m_idsSession || m_answered)
        return;
    // The request carries the resulting balance, not the amount: 500 added to 1200.25 is sent as
    // 1700.25. It is worked out anew on each send from the deposit known at that moment.
    const double balance = Common::RoundDouble(double(m_amount) + m_idsSession->GetUserDepo(), 2);
    m_idsSession->ChangeVirtualDepo(balance);
    setStatus(Process);
}

void FormReplenish::CloseForm()
{
    // Back to Wait first, so that IsCanBeClosed allows closing and a later answer or rebind finds
    // nothing pending.
    setStatus(Wait);
    emit Reject();
}

void FormReplenish::SessionClosed(int)
{
    CloseForm();
}

bool FormReplenish::ShowMessage(int status, int code, const QString& text)
{
    auto* message = new FormMessage(GetSession(), Gui::DealingMessageStatus(status), code, text, QString());
    return DialogPresenter::ExecOwned(new QmlFormDialog(this, message)).has_value();
}

void FormReplenish::OnServerReject(int, const QString& error, int subCode)
{
    if ((subCode != 12 && subCode != 162) || status() != Process)
        return;
    // Set before the message opens: the status is Wait again during that nested wait, and without
    // the flag another click could send the amount a second time.
    m_answered = true;
    setStatus(Wait);
    if (ShowMessage(Gui::Error, -110, error))
        emit Reject();
}

void FormReplenish::Confirmed()
{
    if (status() != Process)
        return;
    m_answered = true;
    setStatus(Wait);
    if (ShowMessage(Gui::Success, -1, AccountText("EX0291")))
        emit Accept();
}

void FormReplenish::ReInitConnection()
{
    // A rebind during the wait repeats the request with the amount kept in m_amount; at other
    // times it does nothing.
    if (status() == Process)
        StartProcess();
}

void FormReplenish::DepositChanged()
{
    // Without a session the limit stays 0, so every positive amount is refused.
    if (m_idsSession)
        setMaximumReplenishMoney(Ceiling(m_idsSession->GetUserDepo()));
}

} // namespace Gui
