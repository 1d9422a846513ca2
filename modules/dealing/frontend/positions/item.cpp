/*
 * Turns one position into the column texts of its row and keeps profit and commission current as
 * quotes arrive. UpdatePosition takes a new copy of the position, moves the signal connections if
 * the instruments changed, writes the slower columns and ends in QuoteChanged. That method masks
 * or recalculates the two live columns. All texts pass through SetText, which raises dataChanged
 * just for a real difference, so frequent quotes with equal results cost the view nothing.
 */
#include "modules/dealing/frontend/positions/item.h"

#include "common/numbers/numbers.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/forms/models/positionfunctions.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/settings/component.h"

#include <QWidget>

#include <cstring>

namespace ViewModel {

namespace {

constexpr double kItemEpsilon = 2.220446049250313e-16;

QString itemText(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

// Zero counts as non-negative here, so it is formatted like a gain and not like a loss.
QString signedText(double value, int precision, bool colored, bool grey)
{
    return PositionFunctions::GetSystemDecimalValueWithSign(
        false, value >= 0, value, precision, colored, grey, true);
}

// Every USD in the alias is wrapped in a font colour, so EURUSD has its second half coloured; an
// alias without USD comes back unchanged.
QString highlightedAlias(const QString& alias)
{
    QString out = alias;
    return out.replace(QStringLiteral("USD"),
        PositionFunctions::SetFontColor(QStringLiteral("USD"), QStringLiteral("#325683")));
}

} // namespace

Item::Item(CIdsObject* session, const CPositionNlf& position, QWidget* parent)
    : QObject(parent)
    , m_position(position)
    , m_session(session)
    , m_commissionPayback(signedText(0, 2, false, true))
{
    // The texts are filled before the quotes are connected. At this point m_connected is still
    // empty, so UpdatePosition skips its rebinding and the connections are made once, by the next
    // call.
    UpdatePosition(position);
    ConnectInstruments();
}

bool Item::ShowsFigures() const
{
    const Property::Component* properties = m_session ? m_session->GetComponentProperties() : nullptr;
    return !properties || properties->GetShowStateNumAccount();
}

void Item::ConnectInstruments()
{
    instruments::Item* items[3]
        = { m_position.getInstrument(), m_position.getBaseInstrument(), m_position.getStasInstrument() };
    // The three pointers may name the same instrument; UniqueConnection then keeps a single
    // connection, so one quote does not recalculate the row several times.
    for (int i = 0; i < 3; ++i) {
        m_connected[i] = items[i];
        if (items[i])
            connect(
                items[i], &instruments::Item::QuoteChanged, this, &Item::QuoteChanged, Qt::UniqueConnection);
    }
}

void Item::DisconnectInstruments()
{
    for (QPointer<instruments::Item>& item : m_connected) {
        // The QPointer becomes null when its instrument is destroyed, so an instrument that went
        // first is not touched.
        if (item)
            disconnect(item.data(), nullptr, this, nullptr);
        item.clear();
    }
}

void Item::UpdatePosition(const CPositionNlf& position)
{
    // Compared before the copy below, against the instruments actually connected.
    const bool rebound = position.getInstrument() != m_connected[0]
        || position.getBaseInstrument() != m_connected[1] || position.getStasInstrument() != m_connected[2];
    m_position = position;
    m_position.copyInnerData(position);
    // A refreshed instrument list hands the position new instrument objects.
    if (rebound && (m_connected[0] || m_connected[1] || m_connected[2])) {
        DisconnectInstruments();
        ConnectInstruments();
    }
    const instruments::Item* instrument = m_position.getInstrument();
    // Without an instrument the remaining texts stay as they were, since alias, precision and
    // quote all come from it.
    if (!instrument)
        return;
    // The direction is told by this text, so the size below drops its sign: a lot of -10000 is
    // shown as 10000.
    setTransaction(itemText(m_position.getFloatLot() > 0 ? "id1015" : "id1016"));
    const long long lot = m_position.getLot();
    setTradeSize(Model::ConversionModel::ToString(lot < 0 ? -lot : lot));
    setCurrencyPair(highlightedAlias(instrument->GetAlias()));
    setPrice(signedText(m_position.getRateBySumVal(), instrument->GetPrecision(), false, false)
        + QLatin1Char(' '));
    setSortDate(m_position.GetDate());
    setTakeProfit(m_position.getLimitTPState() ? signedText(m_position.getLimitTPValue(), 2, false, true)
                                               : itemText("id1017"));
    setStopLoss(m_position.getLimitSLState() ? signedText(m_position.getLimitSLValue(), 2, false, true)
                                             : itemText("id1018"));
    QuoteChanged(instrument->GetQuote());
}

// Ask before QuoteChanged stores the same quote, or the answer is 0. After a close of 1.1000, a
// quote of 1.1005 gives 1 and one of 1.0995 gives 2.
int Item::UpdateModulesDealParameters(const coreCalcDpa& quote) const
{
    if (m_lastQuote.time == 0)
        return 0;
    if (quote.close > m_lastQuote.close)
        return 1;
    if (quote.close < m_lastQuote.close)
        return 2;
    return 0;
}

void Item::QuoteChanged(const coreCalcDpa& quote)
{
    // The quote may come from a conversion instrument, so it is just remembered, and the figures
    // are computed from the position's own instrument. If the position cannot be refreshed or that
    // instrument has no ready quote, both texts keep their previous content.
    if (!ShowsFigures()) {
        setCommissionPayback(QStringLiteral("*****"));
        setCurrentPL(QStringLiteral("*****"));
    } else if (m_session && m_session->getDataPos().UpdateExPos(m_position) && m_position.getInstrument()
        && m_position.getInstrument()->IsReadyQuote()) {
        bool changed = false;
        m_position.ChangeQuote(m_position.getInstrument(), changed);
        UpdatePLValue();
        UpdateCommissionPayback();
    }
    m_lastQuote = quote;
}

void Item::UpdatePLValue()
{
    setCurrentPL(signedText(m_position.GetProfit(), 2, true, true));
}

void Item::UpdateCommissionPayback()
{
    // Stays zero unless the session returns commission, the position qualifies and its commission
    // is not zero.
    double payback = 0;
    if (m_session && m_session->HaveReturnComission() && m_position.isNeedCallBackComm()
        && !Common::double_eq(m_position.getCommision(), 0.0, kItemEpsilon))
        payback = m_position.getCommision();
    setCommissionPayback(signedText(payback, 2, false, true));
}

void Item::OnQuoteChange()
{
    if (const instruments::Item* instrument = m_position.getInstrument())
        QuoteChanged(instrument->GetQuote());
}

void Item::Update()
{
    OnQuoteChange();
}

void Item::UpdateChangedData()
{
    OnQuoteChange();
    // Raised even if no text changed, so the view redraws the row regardless.
    emit dataChanged();
}

void Item::DeleteLater()
{
    // The object lives on until the event loop deletes it; leaving the parent prevents a second
    // deletion, and disconnecting stops quotes from reaching the row meanwhile.
    setParent(nullptr);
    DisconnectInstruments();
    deleteLater();
}

// Each changed field raises its own signal, so a listener may see a row that UpdatePosition has
// updated in part.
void Item::SetText(QString& field, const QString& value)
{
    if (field == value)
        return;
    field = value;
    emit dataChanged();
}

void Item::setDescription(const QString& value)
{
    SetText(m_description, value);
}

void Item::setTransaction(const QString& value)
{
    SetText(m_transaction, value);
}

void Item::setTradeSize(const QString& value)
{
    SetText(m_tradeSize, value);
}

void Item::setCurrencyPair(const QString& value)
{
    SetText(m_currencyPair, value);
}

void Item::setPrice(const QString& value)
{
    SetText(m_price, value);
}

void Item::setTakeProfit(const QString& value)
{
    SetText(m_takeProfit, value);
}

void Item::setStopLoss(const QString& value)
{
    SetText(m_stopLoss, value);
}

void Item::setCommissionPayback(const QString& value)
{
    SetText(m_commissionPayback, value);
}

void Item::setCurrentPL(const QString& value)
{
    SetText(m_currentPL, value);
}

void Item::setSortDate(double value)
{
    if (Common::double_eq(m_sortDate, value, kItemEpsilon))
        return;
    m_sortDate = value;
    emit dataChanged();
}

} // namespace ViewModel
