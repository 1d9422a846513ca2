/*
 * Stores the values of a position model and signals each change after the new value is in place,
 * so that a slot reading the getter sees it. Equal values return early; doubles are compared with
 * a tolerance instead of exactly. No setter changes another property, so callers must keep related
 * values consistent themselves. The market range is the exception to plain storing, because the
 * session can replace the requested value.
 */
#include "modules/dealing/frontend/positions/positionmodelproperties.h"

#include "common/numbers/numbers.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace Model {

namespace {

// The tolerance that the double setters hand to double_eq, so a difference it treats as equal is
// neither stored nor announced.
constexpr double kEqualDoubles = 2.220446049250313e-16;

} // namespace

// Keeps the session pointer without owning it. Null is allowed here, as setMarketRange tests for
// it.
PositionModelProperties::PositionModelProperties(const CIdsObject* session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

// Leaves the stored market range as it is; the flag takes effect at the next setMarketRange call,
// so set it first.
void PositionModelProperties::setIsActualPrice(bool value)
{
    if (m_isActualPrice == value)
        return;
    m_isActualPrice = value;
    emit isActualPriceChanged();
}

// Changes just the flag; the stored loss limit keeps its number.
void PositionModelProperties::setIsWithoutLossLimit(bool value)
{
    if (m_isWithoutLossLimit == value)
        return;
    m_isWithoutLossLimit = value;
    emit isWithoutLossLimitChanged();
}

void PositionModelProperties::setIsWithoutProfitLimit(bool value)
{
    if (m_isWithoutProfitLimit == value)
        return;
    m_isWithoutProfitLimit = value;
    emit isWithoutProfitLimitChanged();
}

void PositionModelProperties::setIsInstrumentReady(bool value)
{
    if (m_isInstrumentReady == value)
        return;
    m_isInstrumentReady = value;
    emit isInstrumentReadyChanged();
}

// Not compared with the bottom range, so the order of the two bounds is up to the caller.
void PositionModelProperties::setTopMarketRange(int value)
{
    if (m_topMarketRange == value)
        return;
    m_topMarketRange = value;
    emit topMarketRangeChanged();
}

void PositionModelProperties::setBottomMarketRange(int value)
{
    if (m_bottomMarketRange == value)
        return;
    m_bottomMarketRange = value;
    emit bottomMarketRangeChanged();
}

// The early return compares the requested value, not the one finally stored. With a session lower
// bound of 5, asking for 10 at the actual price stores 5 and still emits, so a listener reads back
// 5.
void PositionModelProperties::setMarketRange(int value)
{
    if (m_marketRange == value)
        return;
    // At the actual price the range is the session's lower bound, whatever is asked.
    m_marketRange
        = m_isActualPrice && m_session ? int(m_session->GetMarketRanges().GetBottomMarketRange()) : value;
    emit marketRangeChanged();
}

// Does not round the prices and limits already stored.
void PositionModelProperties::setPrecision(int value)
{
    if (m_precision == value)
        return;
    m_precision = value;
    emit precisionChanged();
}

// Does not raise a loss limit that lies below the new minimum.
void PositionModelProperties::setMinLossLimit(double value)
{
    if (Common::double_eq(m_minLossLimit, value, kEqualDoubles))
        return;
    m_minLossLimit = value;
    emit minLossLimitChanged();
}

void PositionModelProperties::setMinProfitLimit(double value)
{
    if (Common::double_eq(m_minProfitLimit, value, kEqualDoubles))
        return;
    m_minProfitLimit = value;
    emit minProfitLimitChanged();
}

void PositionModelProperties::setPrice(double value)
{
    if (Common::double_eq(m_price, value, kEqualDoubles))
        return;
    m_price = value;
    emit priceChanged();
}

void PositionModelProperties::setLossLimit(double value)
{
    if (Common::double_eq(m_lossLimit, value, kEqualDoubles))
        return;
    m_lossLimit = value;
    emit lossLimitChanged();
}

void PositionModelProperties::setProfitLimit(double value)
{
    if (Common::double_eq(m_profitLimit, value, kEqualDoubles))
        return;
    m_profitLimit = value;
    emit profitLimitChanged();
}

void PositionModelProperties::setSourceInstrumentName(QString value)
{
    if (m_sourceInstrumentName == value)
        return;
    m_sourceInstrumentName = value;
    emit sourceInstrumentNameChanged();
}

void PositionModelProperties::setBaseInstrumentName(QString value)
{
    if (m_baseInstrumentName == value)
        return;
    m_baseInstrumentName = value;
    emit baseInstrumentNameChanged();
}

// Takes any number, zero and negative included; lot limits are checked elsewhere, against the
// bounds of a form.
void PositionModelProperties::setLotValue(long long value)
{
    if (m_lotValue == value)
        return;
    m_lotValue = value;
    emit lotValueChanged();
}

} // namespace Model
