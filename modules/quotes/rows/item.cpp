/*
 * Turns the quotes of one instrument into the texts, directions and images of a table row, and
 * turns clicks on that row into dealing messages. A quote shifts the earlier middles, refreshes
 * the day's extremes when needed and starts the timer that ends the highlight. Texts change
 * through setData, and a Changing guard gathers the changes of one step into a single dataChanged.
 * Accounts, digits and link states come from the shared QuotesContext, which may be absent, so
 * each use tests for it.
 */
#include "modules/quotes/rows/item.h"

#include "api/dealingmessages.h"
#include "api/transportrecords.h"
#include "common/numbers/moneysystemstring.h"
#include "common/numbers/numbers.h"
#include "common/widgets/position/maptoglobal.h"
#include "framework/proxies/linkmodulewrapper.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/quotes/context/accountitem.h"
#include "modules/quotes/context/quotescontext.h"
#include "modules/quotes/rows/feeddigits.h"
#include "modules/quotes/rows/linkstates.h"

#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include <limits>

namespace model {

namespace {
constexpr int kHighlightMs = 1000;
// The shortest wait in milliseconds before the day's data is asked for again after an unsuccessful
// answer.
constexpr qint64 kRetryMs = 1000;

QuotesContext* Quotes()
{
    return QuotesContext::Instance();
}

// Without a context the instrument's own precision is used, and without an instrument there are no
// decimals.
int FeedDigitsOf(const Common::CommonInstrument* instrument)
{
    if (!instrument)
        return 0;
    QuotesContext* quotes = Quotes();
    return quotes ? quotes->GetFeedDigits().Digits(*instrument) : instrument->Precision();
}

// The identifier as the dealing desk reads it: the local 8-bit encoding.
QByteArray LocalName(const Common::CommonInstrument* instrument)
{
    return instrument ? instrument->GetIdentifier().toLocal8Bit() : QByteArray();
}
} // namespace

Item::Item(const Common::CommonInstrument* instrument, QWidget* parent)
    : QObject(parent)
    , m_view(parent)
    , m_middle(this)
    , m_middleChange(this)
    , m_previous1Middle(this)
    , m_previous2Middle(this)
    , m_highMiddle(this)
    , m_lowMiddle(this)
    , m_openMiddle(this)
{
    // The timer is a member and also a child of the row. Members are destroyed before the QObject
    // base, so it has left the child list by then and is not deleted twice.
    m_timer.setParent(this);
    m_timer.setInterval(kHighlightMs);
    m_timer.setSingleShot(true);
    if (QuotesContext* quotes = Quotes()) {
        connect(&quotes->GetFeedDigits(), &FeedDigits::Changed, this, &Item::OnDigitsChanged);
        connect(&quotes->GetLinkStates(), &LinkStates::Changed, this, &Item::OnLinkChanged);
    }
    ReplaceInstrument(instrument);
}

Item::~Item() = default;

// Opens a group of changes. Groups nest: only the outermost clears the changed mark, so an inner
// one cannot lose what was already noted.
Item::Changing::Changing(Item& item)
    : m_item(item)
{
    if (m_item.m_changing++ == 0)
        m_item.m_changed = false;
}

Item::Changing::~Changing()
{
    // An inner group ends silently. When UpdateInstrument feeds the last candle, OnQuoteChanged
    // runs at depth 2, and one signal follows when the depth returns to 0, provided some text
    // really changed.
    if (--m_item.m_changing > 0 || !m_item.m_changed)
        return;
    m_item.m_changed = false;
    emit m_item.dataChanged();
}

void Item::ReplaceInstrument(const Common::CommonInstrument* instrument)
{
    if (instrument == m_instrument)
        return;
    // The old connections go first, or quotes of the previous instrument would still be written
    // into this row.
    if (m_instrument) {
        disconnect(&m_timer, &QTimer::timeout, this, nullptr);
        disconnect(m_instrument, &Common::CommonInstrument::QuoteChanged, this, nullptr);
    }
    m_instrument = instrument;
    m_retryLater = false;
    UpdateInstrument();
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&Item::OnQuoteChanged));
    if (m_instrument)
        connect(m_instrument, &Common::CommonInstrument::QuoteChanged, this,
            qOverload<const coreCalcDpa&, Common::QuoteDirection>(&Item::OnQuoteChanged));
}

void Item::UpdateInstrument()
{
    const Changing changing(*this);
    // The digits are set before any value is fed in, because ValueText formats with them.
    m_digits = FeedDigitsOf(m_instrument);
    m_middle.Reset();
    m_middleChange.Reset();
    m_previous1Middle.Reset();
    m_previous2Middle.Reset();
    m_highMiddle.Reset();
    m_lowMiddle.Reset();
    m_openMiddle.Reset();
    if (!m_instrument)
        return;
    const QString left = m_instrument->LeftName();
    setLeftImage(left.isEmpty() ? QString() : QStringLiteral("qrc:/") + left + QStringLiteral(".png"));
    const QString right = m_instrument->RightName();
    // The second image is shown for instrument type 1 alone; other types get an empty path even if
    // a right name exists.
    setRightImage(m_instrument->GetInstrumentType() == 1 && !right.isEmpty()
            ? QStringLiteral("qrc:/") + right + QStringLiteral(".png")
            : QString());
    setDescription(m_instrument->GetAlias());
    // A row made after quotes have begun shows the last candle at once and does not wait for the
    // next tick.
    if (m_instrument->IsQuoteReceived())
        OnQuoteChanged(m_instrument->LastCandle());
}

void Item::OnQuoteChanged(const coreCalcDpa& candle, Common::QuoteDirection)
{
    const Changing changing(*this);
    m_timer.stop();
    // The shift goes from oldest to newest. With 1.11 as the middle and 1.10 before it, a close of
    // 1.12 gives 1.12, 1.11, 1.10; in the reverse order the new close would overwrite the history.
    m_previous2Middle.SetQuote(m_previous1Middle);
    m_previous1Middle.SetQuote(m_middle);
    m_middle.SetQuote(candle.close, candle.time);
    const double mid = m_middle.GetQuoteValue();
    // The link is asked again only when the middle leaves the known day's range, not on each tick.
    // After an unsuccessful answer, requests are at least kRetryMs apart, so a row without day
    // data does not flood the link. m_retryLater is set only after m_lastRequest has been started,
    // so elapsed has a valid start.
    if ((mid > m_highMiddle.GetQuoteValue() || m_lowMiddle.GetQuoteValue() > mid)
        && (!m_retryLater || m_lastRequest.elapsed() >= kRetryMs))
        UpdateExtremums();
    const double open = m_openMiddle.GetQuoteValue();
    // Without a day's open there is no change to show.
    if (Common::double_eq(open, 0, std::numeric_limits<double>::epsilon()))
        m_middleChange.Reset();
    else
        m_middleChange.SetQuote((mid / open - 1) * 100);
    // Each quote restarts the single-shot timer, so the highlight ends one second after the latest
    // quote.
    m_timer.start();
}

// The timer's slot: it clears highlight backgrounds once no quote has come for the interval.
void Item::OnQuoteChanged()
{
    const Changing changing(*this);
    m_timer.stop();
    m_middle.ResetBackgroundDirection();
    m_previous1Middle.ResetBackgroundDirection();
    m_previous2Middle.ResetBackgroundDirection();
    m_highMiddle.ResetBackgroundDirection();
}

void Item::UpdateExtremums()
{
    if (!m_instrument)
        return;
    // This is a local copy, so setting the period to the day does not alter the instrument's own
    // name record.
    coreNameInstrument name = m_instrument->GetInstrumentName();
    name.period.kind = 'D';
    name.period.lenPeriod = 0;
    name.period.startTimePeriod = 0;
    zqtrElstData data {};
    const bool done = LinkModuleWrapper().ZqtrGetElstData(name, data);
    // Started after the call returns, so the waiting time does not include the request itself. A
    // high of zero counts as data that is not ready and is asked for again later, although the
    // received values are still shown. A failed call leaves the previous extremes in place.
    m_lastRequest.start();
    m_retryLater = !done || Common::double_eq(data.high, 0, std::numeric_limits<double>::epsilon());
    if (!done)
        return;
    m_highMiddle.SetQuote(data.high, data.highTime);
    m_lowMiddle.SetQuote(data.low);
    m_lowMiddle.SetTime(data.lowTime);
    m_openMiddle.SetQuote(data.open);
}

void Item::OnDigitsChanged()
{
    const int digits = FeedDigitsOf(m_instrument);
    if (digits == m_digits)
        return;
    // The new count is stored before the cells are set again, so that any text made from here on
    // uses it. Rows whose count stays the same return above and signal nothing.
    m_digits = digits;
    const Changing changing(*this);
    for (Table::ModelQuote* cell : std::initializer_list<Table::ModelQuote*> { &m_middle, &m_middleChange,
             &m_previous1Middle, &m_previous2Middle, &m_highMiddle, &m_lowMiddle, &m_openMiddle })
        cell->SetQuoteReceived(cell->IsQuoteReceived());
}

void Item::OnLinkChanged(const Common::CommonInstrument* instrument)
{
    // Signalled directly, not through setData: no stored text changes, but live() now gives a
    // different answer.
    if (instrument == m_instrument)
        emit dataChanged();
}

QString Item::ValueText(double value) const
{
    return Common::MoneySystemString(value, m_digits, Common::MoneyString::WholeNumber).toUngroupedString();
}

void Item::setQuote(double value, QString& text)
{
    setData(ValueText(value), text);
}

void Item::setQuote(const QString& value, QString& text)
{
    setData(value, text);
}

void Item::setTime(const QDateTime& time, QString& text)
{
    // Only the time of day is shown, in UTC, so 14:30 at an offset of +2 hours reads 12:30:00.
    setData(time.isNull() ? QStringLiteral("n/a") : time.toUTC().toString(QStringLiteral("hh:mm:ss")), text);
}

void Item::setDirection(Common::QuoteDirection direction, QString& arrow, QString& background)
{
    switch (direction) {
    case Common::QuoteUp:
        setDirection(QStringLiteral("UpDirection"), arrow, background);
        break;
    case Common::QuoteDown:
        setDirection(QStringLiteral("DownDirection"), arrow, background);
        break;
    default:
        setDirection(QStringLiteral("NoDirection"), arrow, background);
        break;
    }
}

void Item::setDirection(const QString& name, QString& arrow, QString& background)
{
    setData(name, arrow);
    setData(name, background);
}

bool Item::logined() const
{
    QuotesContext* module = Quotes();
    return module && module->ActiveAccount();
}

// Without a context there is no link state to consult, and the row counts as live.
bool Item::live() const
{
    QuotesContext* module = Quotes();
    return !module || module->GetLinkStates().IsLive(m_instrument);
}

bool Item::isPositionExists() const
{
    QuotesContext* module = Quotes();
    // The temporary byte array lives until the end of the full expression, so its pointer is valid
    // throughout the call.
    return module && m_instrument && module->IsPositionExists(LocalName(m_instrument).constData());
}

// Fills the record for a deal on the active account and returns false without an account or an
// instrument. The initial zero fill covers fields not set here and the rest of a name shorter than
// its field; the copy never exceeds the field. Operation 1 closes and 0 opens.
bool Item::CreateChangePosition(zqdChangePos& record, bool close) const
{
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    QuotesContext* module = Quotes();
    accounts::Item* account = module ? module->ActiveAccount() : nullptr;
    if (!account || !m_instrument)
        return false;
    record.session = account->GetHandle();
    const QByteArray name = LocalName(m_instrument);
    std::memcpy(record.instrument, name.constData(), std::min(size_t(name.size()), sizeof record.instrument));
    record.operation = close ? 1 : 0;
    // The last eight bytes carry the price of the last candle.
    const double price = m_instrument->LastCandle().close;
    // The price is copied as raw bytes, so the check stops the build if the field and a double
    // ever differ in size.
    static_assert(sizeof record.reserved == sizeof price, "price field");
    std::memcpy(record.reserved, &price, sizeof price);
    return true;
}

void Item::SendPosition(unsigned message, bool close) const
{
    QuotesContext* module = Quotes();
    accounts::Item* account = module ? module->ActiveAccount() : nullptr;
    ZQ_SEND_MESSAGE send = module ? module->GetSendFunction() : nullptr;
    zqdChangePos record;
    // A deal on a price whose link is down would be done at a price that no longer holds.
    if (message == ZQDEALING_SET_POSITION && !live())
        return;
    if (!account || !send || !CreateChangePosition(record, close))
        return;
    // The record is on this stack frame, so the receiver may use it only during the call.
    send(account->GetDealing(), message, reinterpret_cast<ZQ_WPARAM>(&record), 0);
}

void Item::MakeDeal()
{
    SendPosition(ZQDEALING_SET_POSITION, false);
}

void Item::ChangeDeal()
{
    SendPosition(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW, false);
}

void Item::CloseDeal()
{
    SendPosition(ZQDEALING_SET_POSITION, true);
}

// A double click toggles: it closes an existing position and otherwise opens one. Without an
// account it shows a message and sends nothing.
void Item::ItemDoubleClick()
{
    QuotesContext* module = Quotes();
    if (!module)
        return;
    if (!module->ActiveAccount()) {
        QMessageBox::information(
            module->GetMainWindow(), module->tr("ta0004"), module->tr("ta0008"), QMessageBox::Ok);
        return;
    }
    SendPosition(ZQDEALING_SET_POSITION, isPositionExists());
}

void Item::ItemContextMenuClicked(int x, int y)
{
    QuotesContext* module = Quotes();
    QWidget* window = module ? module->GetMainWindow() : nullptr;
    if (!window)
        return;
    QMenu menu(window);
    const bool position = isPositionExists();
    const bool enabled = !module->IsDealingBusy();
    const bool deal = enabled && live();
    // With an open position and simple dealing, the entry for a new deal is left out. With the
    // defaults, simple deal false and simple change true, an open position gives two entries: new
    // deal and close.
    if (!(position && module->IsSimpleDeal()))
        menu.addAction(module->tr("ta0006"), this, &Item::MakeDeal)->setEnabled(deal);
    if (position) {
        if (!module->IsSimpleChange())
            menu.addAction(module->tr("ta0009"), this, &Item::ChangeDeal)->setEnabled(enabled);
        menu.addAction(module->tr("ta0007"), this, &Item::CloseDeal)->setEnabled(deal);
    }
    const QPoint point(x, y);
    // In a graphics view the point is mapped to the screen; for any other parent x and y are taken
    // as screen coordinates already.
    auto* graphics = qobject_cast<QGraphicsView*>(m_view.data());
    menu.exec(graphics ? Common::MapToGlobal(graphics, point) : point);
}

void Item::DeleteLater()
{
    // Leaving the parent first keeps it from deleting the row as well. Quotes are disconnected
    // because the object lives on until the event loop deletes it.
    setParent(nullptr);
    if (m_instrument)
        disconnect(m_instrument, &Common::CommonInstrument::QuoteChanged, this, nullptr);
    deleteLater();
}

// An equal value is dropped without a signal. Inside a Changing group the change is only marked,
// and the end of the group sends the signal.
void Item::setData(const QString& value, QString& text)
{
    if (text == value)
        return;
    text = value;
    if (m_changing > 0)
        m_changed = true;
    else
        emit dataChanged();
}

} // namespace model
