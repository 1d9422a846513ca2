/*
 * Judges a lot against inclusive bounds and words the reason when it fails; both methods depend on
 * their arguments alone.
 */
#include "modules/dealing/frontend/positions/positionmodelhelper.h"

#include "framework/module/cmodule.h"
#include "modules/dealing/forms/models/conversionmodel.h"

namespace Model {

namespace {

// Falls back to the key itself when there is no module.
QString helperText(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

} // namespace

// Expects a size without sign. With bounds 1000 and 5000, both 1000 and 5000 pass.
bool PositionModelHelper::GetIsLotValueCorrect(
    bool tradeImpossible, long long lot, long long minimal, long long maximal) const
{
    return !tradeImpossible && minimal <= lot && lot <= maximal;
}

QString PositionModelHelper::GetIncorrectLotValueWarning(
    bool tradeImpossible, long long lot, long long minimal, long long maximal) const
{
    // Bounds that cross leave no valid lot, so naming a limit would not help.
    if (tradeImpossible || maximal < minimal)
        return helperText("id0973");
    if (lot < minimal)
        return helperText("id0971").arg(ConversionModel::ToString(minimal));
    // Reached for exactly the lots that GetIsLotValueCorrect accepts.
    if (lot <= maximal)
        return QString();
    return helperText("id0972").arg(ConversionModel::ToString(maximal));
}

} // namespace Model
