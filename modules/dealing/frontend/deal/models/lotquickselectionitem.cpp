/*
 * Keeps one lot with its display text and reports each visible change to the model. It starts
 * disabled; the form's range signal enables it once its lot lies inside.
 */
#include "modules/dealing/frontend/deal/models/lotquickselectionitem.h"

#include "common/numbers/moneysystemstring.h"

namespace Model {

namespace {

QString LotText(long long lot)
{
    return Common::MoneySystemString(lot, Common::MoneyString::ZeroUnsigned).toString();
}

} // namespace

LotQuickSelectionItem::LotQuickSelectionItem(
    long long lot, int percentage, const QString& pattern, QObject* form)
    : QObject(form)
    , m_lot(lot)
    , m_percentage(percentage)
    , m_name(LotText(lot))
    , m_multiplier(pattern.arg(QString::number(percentage)))
{
    // Connected by name because the form is known only as a QObject here. The signal's name and
    // argument types must match this text exactly, which is checked only at run time.
    if (form)
        connect(form, SIGNAL(UpdateMinMaxLotValues(long long, long long)), this,
            SLOT(MinMaxLotValuesUpdated(long long, long long)));
}

void LotQuickSelectionItem::SetLotValue(long long lot)
{
    // The enabled state waits for the next range signal, so the new lot should be set before the
    // form announces its range.
    m_lot = lot;
    setName(LotText(lot));
}

void LotQuickSelectionItem::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit dataChanged(this);
}

void LotQuickSelectionItem::setMultiplier(const QString& multiplier)
{
    if (m_multiplier == multiplier)
        return;
    m_multiplier = multiplier;
    emit dataChanged(this);
}

void LotQuickSelectionItem::setEnabledSelector(bool enabled)
{
    if (m_enabledSelector == enabled)
        return;
    m_enabledSelector = enabled;
    emit dataChanged(this);
}

void LotQuickSelectionItem::MinMaxLotValuesUpdated(long long minLotValue, long long maxLotValue)
{
    // Both ends count as inside: a range of 1000 to 50000 enables 1000 and 50000.
    setEnabledSelector(minLotValue <= m_lot && m_lot <= maxLotValue);
}

} // namespace Model
