/*
 * Describes positions in one line and tells what a planned deal would do to the position it meets.
 * The session and reference overloads of GetPositionDescription both end in the pointer overload,
 * which adds the module's words and calls CreatePositionDescription. The position itself is looked
 * up in the session by the instrument's id, and a failed lookup gives an empty text or a result
 * code of its own.
 */
#include "modules/dealing/session/texts/positiondescription.h"

#include "common/numbers/numbers.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

QString Text(const char* key)
{
    const CModule* module = GetModule();
    // Without a module the key itself stands in for the text.
    return module ? module->tr(key) : QString::fromLatin1(key);
}

double Round6(double value)
{
    return std::round(value * 1e6) / 1e6;
}

} // namespace

QString CreatePositionDescription(const instruments::Item* item, const CPositionNlf& position,
    const QString& bought, const QString& sold, const QString& at)
{
    const int64_t lot = position.getLot();
    if (!item || lot == 0)
        return QString();
    const int precision = item->GetPrecision();
    // Rounded and later printed with the same precision, the instrument's.
    const double rate = Common::RoundDouble(position.getRateBySumVal(), precision);
    // The sign is told by the word, so only the magnitude is printed. It is capped before
    // narrowing to int: a lot of 3000000000 gives 2147483647.
    const int amount = int(std::min<int64_t>(std::llabs(lot), std::numeric_limits<int>::max()));
    return QStringList { lot < 0 ? sold : bought, Common::GetDecimalValue(amount), item->GetAlias(), at,
        QString::number(rate, 'f', precision) }
        .join(QLatin1Char(' '));
}

int getTypeWorkOperation(const CIdsObject* session, const instruments::Item* item, double lots)
{
    if (!session || !item)
        return WorkNoSessionOrInstrument;
    CPositionNlf position;
    if (!session->GetPosition(item->GetId(), position))
        return WorkNoPosition;
    const double shown = Round6(position.getFloatLot() / 100);
    const double deal = Round6(lots);
    // With 2.5 lots held, a deal of 1 adds, -1 closes part, -2.5 closes and -4 reverses.
    if ((shown > 0 && deal > 0) || (shown < 0 && deal < 0))
        return WorkAddsToPosition;
    const double a = std::fabs(shown);
    const double b = std::fabs(deal);
    if (std::fabs(a - b) <= std::numeric_limits<double>::epsilon() * std::max(a, b))
        return WorkClosesPosition;
    return a > b ? WorkClosesPart : WorkReversesPosition;
}

namespace IdsModule {

QString GetPositionDescription(const instruments::Item* item, const CPositionNlf* position)
{
    if (!position)
        return QString();
    return CreatePositionDescription(item, *position, Text("id0820"), Text("id0807"), Text("id0809"));
}

QString GetPositionDescription(const instruments::Item* item, const CIdsObject* session)
{
    CPositionNlf position;
    if (!item || !session || !session->GetPosition(item->GetId(), position))
        return QString();
    return GetPositionDescription(item, &position);
}

QString GetPositionDescription(const CPositionNlf& position)
{
    return GetPositionDescription(position.getInstrument(), &position);
}

bool IsAvailableFundsEnoughForMinLot(const CIdsObject* session, const instruments::Item* item)
{
    if (!item)
        return true;
    CPositionNlf position;
    // An existing position answers false before the margin is asked for.
    if (!session || session->GetPosition(item->GetId(), position))
        return false;
    return double(item->GetMinLot()) > session->GetMaxDealLotForAvailableMargin(item);
}

} // namespace IdsModule
