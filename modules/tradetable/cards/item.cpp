#include "modules/tradetable/cards/item.h"

#include "common/numbers/moneysystemstring.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/models/comboboxmodel.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/tradetable/context/tradetablecontext.h"
#include "modules/tradetable/requests/idealingrequest.h"
#include "modules/tradetable/requests/makedealbypricedealingrequest.h"
#include "modules/tradetable/requests/makedealdealingrequest.h"
#include "modules/tradetable/requests/pricerequestdealingrequest.h"
#include "modules/tradetable/view/table.h"

#include <QMessageBox>

#include <cmath>

namespace model {

namespace {
constexpr int kCurrencyPair = 1;
}

QString update_instrument_helper(const QString& name)
{
    return name.isEmpty() ? QString() : QStringLiteral("qrc:/") + name + QStringLiteral(".png");
}

Item::Item(TradeTableContext& context, const Common::CommonInstrument* instrument, long long lotMultiplier,
    QWidget* table, accounts::DealProcess dealState)
    : QObject(table)
    , m_module(context)
    , m_instrument(instrument)
    , m_table(table)
    , m_dealState(dealState)
    , m_lots(new Model::ComboBoxModel(this))
{
    UpdateInstrument();
    SetLotValueByMultiplier(lotMultiplier);
    setDirection(QStringLiteral("qrc:/TTNoDirection.png"));
    setSellButtonText(QStringLiteral("Sell"));
    setBuyButtonText(QStringLiteral("Buy"));
    SetPrice(0);
    setQuoteDirection(QStringLiteral("Neutral"));
    setSpread(Common::MoneySystemString(0.0, 1, Common::MoneyString::WholeNumber).toString());
    connect(m_instrument, &Common::CommonInstrument::QuoteChanged, this, &Item::QuoteChanged);
    QuoteChanged(m_instrument->LastCandle(), Common::QuoteUnchanged);
}

Item::~Item() = default;

void Item::UpdateInstrument()
{
    setLeftImage(update_instrument_helper(m_instrument->LeftName()));
    if (m_instrument->GetInstrumentType() == kCurrencyPair)
        setRightImage(update_instrument_helper(m_instrument->RightName()));
    setDescription(m_instrument->GetAlias());
    setMinimalLotValue(m_instrument->MinLot());
    setMaximalLotValue(m_instrument->MaxLotDeal());
    m_lots->Clear();
    for (long long lot : m_instrument->GenerateLots())
        m_lots->AppendItem(Common::MoneySystemString(lot, Common::MoneyString::ZeroUnsigned).toString(),
            QString(), true, nullptr, QStringLiteral("NoName"));
    emit dataChanged();
}

void Item::SetLotValueByMultiplier(long long multiplier)
{
    setLotValue(
        Common::MoneySystemString(multiplier * m_instrument->MinLot(), Common::MoneyString::ZeroUnsigned)
            .toUngroupedString());
}

void Item::SetUserLotValue(const QString& value)
{
    if (value == m_lotValue)
        return;
    m_userLot = true;
    setLotValue(value);
}

void Item::SetPrice(double price)
{
    m_price = price;
    const int precision = m_instrument->Precision();
    const QString text
        = Common::MoneySystemString(price, precision, Common::MoneyString::WholeNumber).toUngroupedString();
    const int large = std::min(precision, 2);
    setQuoteLeftPart(text.left(text.size() - large));
    setQuoteMiddlePart(text.right(large));
    if (m_instrument->GetInstrumentType() == kCurrencyPair)
        setQuoteRightPart(QStringLiteral("0"));
}

void Item::QuoteChanged(const coreCalcDpa& candle, Common::QuoteDirection direction)
{
    m_candle = candle;
    m_candleDirection = direction;
    const bool dealing = m_dealState == accounts::DealAllowed;
    switch (direction) {
    case Common::QuoteUp:
        setDirection(dealing ? QStringLiteral("qrc:/TTUpDirection.png")
                             : QStringLiteral("qrc:/TTUpDisabledDirection.png"));
        setQuoteDirection(dealing ? QStringLiteral("Up") : QStringLiteral("Neutral"));
        break;
    case Common::QuoteDown:
        setDirection(dealing ? QStringLiteral("qrc:/TTDownDirection.png")
                             : QStringLiteral("qrc:/TTDownDisabledDirection.png"));
        setQuoteDirection(dealing ? QStringLiteral("Down") : QStringLiteral("Neutral"));
        break;
    default:
        setDirection(QStringLiteral("qrc:/TTNoDirection.png"));
        setQuoteDirection(QStringLiteral("Neutral"));
        break;
    }
    if (m_processState != ProcessState_Requote && !m_processed)
        SetPrice(candle.close);
}

void Item::setProcessState(ProcessStates state)
{
    if (state != m_processState) {
        m_processState = state;
        emit dataChanged();
    }
    if (m_processed) {
        m_processed = false;
        QuoteChanged(m_candle, m_candleDirection);
    }
    setPriceLifeTime(0);
}

void Item::SetIsProcessedItem(bool processed)
{
    const bool cleared = m_processed && !processed;
    m_processed = processed;
    if (cleared)
        QuoteChanged(m_candle, m_candleDirection);
}

void Item::ChangeStateDeal(accounts::DealProcess state)
{
    m_dealState = state;
    QuoteChanged(m_candle, m_candleDirection);
}

void Item::SetProfitLimit(bool withoutLimit, long long value)
{
    m_withoutProfitLimit = withoutLimit;
    m_profitLimit = value;
}

void Item::SetLossLimit(bool withoutLimit, long long value)
{
    m_withoutLossLimit = withoutLimit;
    m_lossLimit = value;
}

bool Item::IsInstantMode() const
{
    auto* table = qobject_cast<components::Table*>(m_table);
    return !table || table->IsInstantMode();
}

bool Item::CheckAccount() const
{
    return m_module.IsLogined();
}

// The card stays a child of its table, so a table that goes first takes it along.
void Item::DeleteLater()
{
    disconnect(m_instrument, nullptr, this, nullptr);
    disconnect(this, &Item::dataChanged, nullptr, nullptr);
    deleteLater();
}

void Item::BuyClicked(long long lot)
{
    DealProcessFunction(TypeDealBuy, lot, m_price);
}

void Item::SellClicked(long long lot)
{
    DealProcessFunction(TypeDealSell, lot, m_price);
}

void Item::PriceRequestClicked(long long lot)
{
    if (IsInstantMode())
        return;
    DealProcessFunction(std::make_shared<TradeTable::PriceRequestDealingRequest>(), TypeDealNone, lot, 0);
}

void Item::DealProcessFunction(TypeDeal type, long long lot, double price)
{
    std::shared_ptr<TradeTable::IDealingRequest> request;
    if (IsInstantMode())
        request = std::make_shared<TradeTable::MakeDealDealingRequest>();
    else if (m_processState == ProcessState_Enabled)
        request = std::make_shared<TradeTable::PriceRequestDealingRequest>();
    else
        request = std::make_shared<TradeTable::MakeDealByPriceDealingRequest>();
    DealProcessFunction(request, type, lot, price);
}

void Item::DealProcessFunction(
    const std::shared_ptr<TradeTable::IDealingRequest>& request, TypeDeal type, long long lot, double price)
{
    if (m_dealState == accounts::DealBlocked)
        return;
    const std::shared_ptr<accounts::Item> account = m_module.ActiveAccount();
    if (!account) {
        QMessageBox::information(
            m_module.GetMainWindow(), m_module.tr("C0071Warn"), m_module.tr("Table0004"), QMessageBox::Ok);
        return;
    }
    const int points = int(std::llround(price * std::pow(10.0, m_instrument->Precision())));
    request->SetIdsObject(account->GetHandle());
    request->SetLotValue(lot);
    request->SetInstrumentIdentifier(m_instrument->GetIdentifier());
    request->SetDealDirection(type == TypeDealBuy ? DealBuy : DealSell);
    request->SetPrice(points);
    request->SetIsRequote(m_processState == ProcessState_Requote);
    request->SetProfitLimit(m_withoutProfitLimit, m_profitLimit);
    request->SetLossLimit(m_withoutLossLimit, m_lossLimit);
    if (request->Send(account->GetDealing()))
        return;
    const QString text = QStringLiteral("The dealing desk refused request %1 for %2")
                             .arg(request->Kind())
                             .arg(m_instrument->GetIdentifier());
    m_module.ShowLogInfo(LogTypeError, LogLevel3, text);
}

} // namespace model
