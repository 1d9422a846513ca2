/*
 * Turns one closed position into display texts and remembers whether it has been acknowledged.
 * UpdatePosition derives the amounts and stores them as plain two-decimal texts; the property
 * getters parse those texts again and return them coloured. The setters emit their signal on a
 * real change, so bound views refresh no more than needed. ClosePosition tells the session about
 * the closing id and marks the item closed.
 */
#include "modules/dealing/frontend/executed/executedordersmodelitem.h"

#include "common/numbers/moneysystemstring.h"
#include "common/numbers/numbers.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include <QWidget>

#include <cmath>

namespace Gui {

namespace {

constexpr double kZero = 2.220446049250313e-16;

QString Amount(double value)
{
    return Model::ConversionModel::ToString(Common::RoundDouble(value, 2), 2, false);
}

// A stored plain text read back as a number; an empty text reads as 0.
double Number(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = Common::MoneySystemString(text).toDouble(&ok);
    return ok ? value : 0;
}

QString Colored(double value)
{
    return Model::ConversionModel::ToColoredString(Common::RoundDouble(value, 2), 2, false);
}

} // namespace

ExecutedOrdersModelItem::ExecutedOrdersModelItem(
    CIdsObject* session, const CPositionNlf& position, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_position(position)
{
    // The texts are filled during construction, so they are ready before the model announces the
    // row.
    UpdatePosition();
}

bool ExecutedOrdersModelItem::IsEqual(const CPositionNlf& position) const
{
    // An id of 0 means no closing deal, so two such positions are never taken for the same one.
    return m_position.getnClosedId() != 0 && position.getnClosedId() != 0
        && m_position.getnClosedId() == position.getnClosedId();
}

void ExecutedOrdersModelItem::ClosePosition()
{
    if (m_session)
        m_session->CloseDeadPosition(m_position.getnClosedId());
    // The item counts as closed even when there was no session to tell.
    m_open = false;
}

QString ExecutedOrdersModelItem::Description() const
{
    QString text = IdsModule::GetPositionDescription(m_position);
    // The price the order closed it at, in points of the record's digits.
    const double closed = m_position.getSlClRate();
    // Written as a negated comparison so that a NaN price also leaves the description without a
    // price.
    if (text.isEmpty() || !(closed > 0))
        return text;
    // The instrument can be used without a check because UpdatePosition, the sole caller, returns
    // early when there is none.
    const int digits = m_position.getNumDigits() > 0 ? m_position.getNumDigits()
                                                     : m_position.getInstrument()->GetPrecision();
    // The price comes in points: 16110 with 2 digits becomes 161.10.
    const double price = Common::RoundDouble(closed * std::pow(10.0, -digits), digits);
    const CModule* module = GetModule();
    const auto tr = [module](const char* key) { return module ? module->tr(key) : QString::fromLatin1(key); };
    return text + QStringLiteral(". ") + tr("id0762") + QLatin1Char(' ') + tr("id0809") + QLatin1Char(' ')
        + QString::number(price, 'f', digits);
}

void ExecutedOrdersModelItem::UpdatePosition()
{
    if (!m_position.getInstrument())
        return;
    setDescription(Description());
    // For these closed positions this getter yields the money result, not a price.
    const double profit = m_position.getTpClRate();
    setProfitLoss(Amount(profit));
    double payback = 0;
    if (m_session && m_session->HaveReturnComission() && m_position.isNeedCallBackComm(profit)
        && !Common::double_eq(m_position.getCommision(), 0, kZero))
        payback = m_position.getCommision();
    // No payback is stored as an empty text rather than a zero amount; the coloured getter still
    // reads it as 0.
    setReturnedCommission(Common::double_eq(payback, 0, kZero) ? QString() : Amount(payback));
    const double total = m_position.GetTotalCommission();
    setCommission(Amount(total));
    // Absolute values make the payback a gain and the commission a cost whatever their sign:
    // profit 30, commission 1.5 and no payback give 28.5.
    setResult(Amount(std::fabs(payback) + profit - std::fabs(total)));
}

QString ExecutedOrdersModelItem::commission() const
{
    return Colored(-std::fabs(Number(m_commission)));
}

QString ExecutedOrdersModelItem::profitLoss() const
{
    return Colored(Number(m_profitLoss));
}

QString ExecutedOrdersModelItem::returnedCommission() const
{
    return Colored(Number(m_returnedCommission));
}

QString ExecutedOrdersModelItem::result() const
{
    return Colored(Number(m_result));
}

void ExecutedOrdersModelItem::setDescription(QString value)
{
    if (value == m_description)
        return;
    m_description = value;
    emit descriptionChanged();
}

void ExecutedOrdersModelItem::setCommission(QString value)
{
    if (value == m_commission)
        return;
    m_commission = value;
    emit commissionChanged();
}

void ExecutedOrdersModelItem::setProfitLoss(QString value)
{
    if (value == m_profitLoss)
        return;
    m_profitLoss = value;
    emit profitLossChanged();
}

void ExecutedOrdersModelItem::setReturnedCommission(QString value)
{
    if (value == m_returnedCommission)
        return;
    m_returnedCommission = value;
    emit returnedCommissionChanged();
}

void ExecutedOrdersModelItem::setResult(QString value)
{
    if (value == m_result)
        return;
    m_result = value;
    emit resultChanged();
}

} // namespace Gui
