#include "modules/dealing/forms/account/formaccountinformation.h"

#include "common/numbers/numbers.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/account/itemaccountinformation.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/forms/models/positionfunctions.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QQmlContext>

#include <cfloat>

namespace Gui {

namespace {

QString Money(double value)
{
    return Model::ConversionModel::ToString(Common::RoundDouble(value, 2), 2, false);
}

} // namespace

FormAccountInformation::FormAccountInformation(ids::CIdsBase* session)
    : DealingBaseForm(session, nullptr)
    , m_balance(AccountText("id1403"), AccountText("id1416"))
    , m_bonus(AccountText("id1411"), AccountText("id1411"))
    , m_reserves(AccountText("id1408"), AccountText("id1419"))
    , m_profit(AccountText("id1404"), AccountText("id1417"))
    , m_funds(AccountText("id1406"), AccountText("id1418"))
    , m_available(AccountText("id1409"), AccountText("id1420"))
    , m_usage(AccountText("id1410"), AccountText("id1421"))
    , m_margin(AccountText("id1415"), AccountText("id1422"))
{
    qRegisterMetaType<QList<QObject*>>("QList<QObject*>");
    Update();
    Init(QStringLiteral("qrc:/FormAccountInformation.qml"), QStringLiteral("formAccountInformationModel"));
    ConnectSession(SIGNAL(UserInfoChanged()), SLOT(OnUserInfoUpdated()));
    ConnectSession(SIGNAL(TraderOptionsReceived()), SLOT(OnUserInfoUpdated()));
    // The figures follow the deposit, the deals and the quotes while the form is open.
    ConnectSession(SIGNAL(DepositChanged()), SLOT(OnUserInfoUpdated()));
    ConnectSession(SIGNAL(PositionsUpdated()), SLOT(OnUserInfoUpdated()));
    ConnectSession(SIGNAL(ChangeIdsQuote(const instruments::Item*)), SLOT(OnUserInfoUpdated()));
}

FormAccountInformation::~FormAccountInformation()
{
    ClearInformationModel();
}

void FormAccountInformation::ClearInformationModel()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

QString FormAccountInformation::GetIncentivesMoneyValue() const
{
    const CIdsObject* session = getIdsMain();
    if (!session || !session->IsAbleToUseIncentivesMoney())
        return QString();
    return Model::ConversionModel::ToString(session->GetIncentivesMoney(), 2, false);
}

void FormAccountInformation::Update()
{
    QList<QObject*> rows;
    const CIdsObject* session = getIdsMain();
    if (session) {
        const double balance = session->GetUserDepo();
        const double profit = session->GetProfit();
        const double gross = session->getDataPos().GetGrossProfit();
        const double reserves = session->GetUsedMarginLeverage();
        const double available = session->GetAvailableMargin();
        const double current = gross + profit;
        auto add = [&rows](const Pair& pair, const QString& value) {
            rows.append(new ItemAccountInformation(pair.first, value, pair.second));
        };
        add(m_balance, Money(balance));
        const QString bonus = GetIncentivesMoneyValue();
        if (!bonus.isEmpty())
            add(m_bonus, bonus);
        add(m_profit, Money(current));
        // Funds are the balance with the result of the open positions, as the tool tip says.
        add(m_funds, Money(balance + current));
        add(m_reserves, Money(reserves));
        add(m_available, Money(available));
        const double usage = balance == 0 ? 0 : qMin(100.0, reserves / balance * 100);
        add(m_usage, Money(usage));
        QString margin = QStringLiteral("-");
        if (!Common::double_eq(reserves, 0, DBL_EPSILON)) {
            const double level = (balance + current) / reserves * 100;
            margin = Money(level);
            if (session->IsExistMarginCallLevel())
                margin = PositionFunctions::SetFontColor(margin,
                    Common::double_le(level, session->GetMarginCallLevel())
                        ? PositionFunctions::GetLossColor()
                        : PositionFunctions::GetProfitColor());
        }
        add(m_margin, margin);
    }
    // The list shows the new rows before the old ones go.
    const QList<QObject*> old = m_rows;
    m_rows = rows;
    Context()->setContextProperty(QStringLiteral("listModelAccountInformation"), QVariant::fromValue(m_rows));
    for (QObject* row : old)
        row->deleteLater();
}

void FormAccountInformation::OnUserInfoUpdated()
{
    Update();
}

void FormAccountInformation::CloseForm()
{
    emit Reject();
}

} // namespace Gui
