#include "modules/quotes/rows/item.h"

#include "common/numbers/moneysystemstring.h"
#include "common/numbers/numbers.h"
#include "core/api/transportrecords.h"
#include "framework/proxies/linkmodulewrapper.h"

#include <QWidget>

#include <limits>

namespace model {

namespace {
constexpr int kHighlightMs = 1000;
constexpr qint64 kRetryMs = 1000;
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
    m_timer.setParent(this);
    m_timer.setInterval(kHighlightMs);
    m_timer.setSingleShot(true);
    ReplaceInstrument(instrument);
}

Item::~Item() = default;

void Item::ReplaceInstrument(const Common::CommonInstrument* instrument)
{
    if (instrument == m_instrument)
        return;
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
    setRightImage(m_instrument->GetInstrumentType() == 1 && !right.isEmpty()
            ? QStringLiteral("qrc:/") + right + QStringLiteral(".png")
            : QString());
    setDescription(m_instrument->GetAlias());
    if (m_instrument->IsQuoteReceived())
        OnQuoteChanged(m_instrument->LastCandle());
}

void Item::OnQuoteChanged(const coreCalcDpa& candle, Common::QuoteDirection)
{
    m_timer.stop();
    m_previous2Middle.SetQuote(m_previous1Middle);
    m_previous1Middle.SetQuote(m_middle);
    m_middle.SetQuote(candle.close, candle.time);
    const double mid = m_middle.GetQuoteValue();
    if ((mid > m_highMiddle.GetQuoteValue() || m_lowMiddle.GetQuoteValue() > mid)
        && (!m_retryLater || m_lastRequest.elapsed() >= kRetryMs))
        UpdateExtremums();
    const double open = m_openMiddle.GetQuoteValue();
    // Without a day's open there is no change to show.
    if (Common::double_eq(open, 0, std::numeric_limits<double>::epsilon()))
        m_middleChange.Reset();
    else
        m_middleChange.SetQuote((mid / open - 1) * 100);
    m_timer.start();
}

void Item::OnQuoteChanged()
{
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
    coreNameInstrument name = m_instrument->GetInstrumentName();
    name.period.kind = 'D';
    name.period.lenPeriod = 0;
    name.period.startTimePeriod = 0;
    zqtrElstData data {};
    const bool done = LinkModuleWrapper().ZqtrGetElstData(name, data);
    m_lastRequest.start();
    m_retryLater = !done || Common::double_eq(data.high, 0, std::numeric_limits<double>::epsilon());
    if (!done)
        return;
    m_highMiddle.SetQuote(data.high, data.highTime);
    m_lowMiddle.SetQuote(data.low);
    m_lowMiddle.SetTime(data.lowTime);
    m_openMiddle.SetQuote(data.open);
}

QString Item::ValueText(double value) const
{
    const int precision = m_instrument ? m_instrument->Precision() : 0;
    return Common::MoneySystemString(value, precision, Common::MoneyString::WholeNumber).toUngroupedString();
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

void Item::setData(const QString& value, QString& text)
{
    if (text == value)
        return;
    text = value;
    emit dataChanged();
}

} // namespace model
