/*
 * Turns the session's account figures into rows of caption, value and tool tip for the QML list.
 * Update reads the figures, Values makes the texts, and Update joins these to the captions by
 * position. Both therefore have to keep the same row order and leave out the bonus row on the same
 * condition. The connected session signals all lead to a full rebuild of the rows.
 */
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

// Also formats the two percentages, usage and margin level.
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
    // Comes before Init, so that the list property is already in the context when the QML is set
    // up.
    Update();
    Init(QStringLiteral("qrc:/FormAccountInformation.qml"), QStringLiteral("formAccountInformationModel"));
    ConnectSession(SIGNAL(UserInfoChanged()), SLOT(OnUserInfoUpdated()));
    ConnectSession(SIGNAL(TraderOptionsReceived()), SLOT(OnUserInfoUpdated()));
    // The figures follow the deposit, the deals and the quotes while the form is open.
    ConnectSession(SIGNAL(DepositChanged()), SLOT(OnUserInfoUpdated()));
    ConnectSession(SIGNAL(PositionsUpdated()), SLOT(OnUserInfoUpdated()));
    // The slot takes no argument, so a change of any quote rebuilds all rows, whichever instrument
    // it belongs to.
    ConnectSession(SIGNAL(ChangeIdsQuote(const instruments::Item*)), SLOT(OnUserInfoUpdated()));
}

FormAccountInformation::~FormAccountInformation()
{
    ClearInformationModel();
}

// Deletes the rows at once, where Update defers it. Clearing the list keeps the same pointers from
// being deleted twice.
void FormAccountInformation::ClearInformationModel()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

// The empty text also acts as a switch: both Values and Update leave out the bonus row when they
// see it.
QString FormAccountInformation::GetIncentivesMoneyValue() const
{
    const CIdsObject* session = getIdsMain();
    if (!session || !session->IsAbleToUseIncentivesMoney())
        return QString();
    return Model::ConversionModel::ToString(session->GetIncentivesMoney(), 2, false);
}

// With a balance of 1000, a gross profit of -150, a profit of 50 and reserves of 300, the current
// result is -100, the funds are 900, the usage is 30 and the margin level is 900 / 300 * 100 =
// 300.
QStringList FormAccountInformation::Values(const Figures& figures)
{
    QStringList values;
    const double balance = figures.balance;
    const double current = figures.grossProfit + figures.profit;
    const double reserves = figures.reserves;
    values << Money(balance);
    if (!figures.bonus.isEmpty())
        values << figures.bonus;
    values << Money(current);
    // Funds are the balance with the result of the open positions, as the tool tip says.
    values << Money(balance + current);
    values << Money(reserves) << Money(figures.available);
    // A zero balance gives 0 instead of a division by zero. Reserves of 1500 on a balance of 1000
    // would be 150 and are shown as 100.
    values << Money(balance == 0 ? 0 : qMin(100.0, reserves / balance * 100));
    // The dash stays when nothing is reserved, as the level would then divide by zero.
    QString margin = QStringLiteral("-");
    if (!Common::double_eq(reserves, 0, DBL_EPSILON)) {
        const double level = (balance + current) / reserves * 100;
        margin = Money(level);
        // The unrounded level is compared, not the text shown. A level equal to the margin call
        // level already takes the loss colour.
        if (figures.hasMarginCallLevel)
            margin = PositionFunctions::SetFontColor(margin,
                Common::double_le(level, figures.marginCallLevel) ? PositionFunctions::GetLossColor()
                                                                  : PositionFunctions::GetProfitColor());
    }
    values << margin;
    return values;
}

void FormAccountInformation::Update()
{
    QList<QObject*> rows;
    // Without a session no rows are made, and the list below is set to empty.
    if (const CIdsObject* session = getIdsMain()) {
        Figures figures;
        figures.balance = session->GetUserDepo();
        figures.profit = session->GetProfit();
        figures.grossProfit = session->getDataPos().GetGrossProfit();
        figures.reserves = session->GetUsedMarginLeverage();
        figures.available = session->GetAvailableMargin();
        figures.hasMarginCallLevel = session->IsExistMarginCallLevel();
        figures.marginCallLevel = session->GetMarginCallLevel();
        figures.bonus = GetIncentivesMoneyValue();
        // The bonus goes second, just as in Values; in another place, each later caption would
        // stand beside the wrong figure.
        QList<Pair> pairs { m_balance };
        if (!figures.bonus.isEmpty())
            pairs << m_bonus;
        pairs << m_profit << m_funds << m_reserves << m_available << m_usage << m_margin;
        const QStringList values = Values(figures);
        for (int i = 0; i < pairs.size() && i < values.size(); ++i)
            rows.append(new ItemAccountInformation(pairs[i].first, values[i], pairs[i].second));
    }
    // The list shows the new rows before the old ones go.
    const QList<QObject*> old = m_rows;
    m_rows = rows;
    Context()->setContextProperty(QStringLiteral("listModelAccountInformation"), QVariant::fromValue(m_rows));
    // The deletion waits for the event loop, so QML code still running on an old row does not lose
    // it midway.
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
