/*
 * Decides whether the user level may drop while charts are open. Collect merges what the windows
 * show into four flags, and IsPossibleToChangeLevel weighs those flags for one pair of levels. The
 * flags depend on the requested level, so both calls need the same one.
 */
#include "modules/chart/module/clevelcheck.h"

#include "modules/chart/groups/crindicator.h"
#include "modules/chart/levels/cgraphlevelproperties.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/widget/crgraphwidget.h"

ChangeLevelValidateParameters CLevelCheck::Collect(const std::vector<CRGraphWidget*>& widgets, int requested)
{
    ChangeLevelValidateParameters found;
    for (CRGraphWidget* widget : widgets) {
        found.unsupportedDrawings = found.unsupportedDrawings
            || CGraphLevelProperties::GetUnsupportedLsCount(requested, widget) != 0;
        found.horizontalLines
            = found.horizontalLines || CGraphLevelProperties::GetHorizontalLinesCount(widget) != 0;
        std::vector<CRPrimitive*> lines;
        widget->GetAllPrimitives(lines, true);
        int news = 0;
        int indicators = 0;
        for (const CRPrimitive* line : lines) {
            if (line->GetType() == PRIMITIVE_NEWS)
                ++news;
            // News lines outside a root group are counted here too, so the two totals are compared
            // below. Two such news lines and one other line give 3 against 2, which sets
            // otherIndicatorsShown.
            if (!line->GetIndicator() || !line->GetIndicator()->IsRoot())
                ++indicators;
        }
        found.newsShown = found.newsShown || news != 0;
        found.otherIndicatorsShown = found.otherIndicatorsShown || indicators != news;
    }
    return found;
}

bool CLevelCheck::IsPossibleToChangeLevel(
    int current, int requested, const ChangeLevelValidateParameters& found)
{
    if (requested >= current)
        return true;
    const bool lsWithoutLines = found.unsupportedDrawings && !found.horizontalLines;
    // The pair is packed into two decimal digits: from level 4 to level 2 gives 42. A downward
    // pair without a case is allowed.
    switch (current * 10 + requested) {
    case 21:
        return !found.horizontalLines && !found.newsShown;
    case 31:
        return !found.horizontalLines && !found.newsShown && !found.unsupportedDrawings;
    case 32:
        return !lsWithoutLines;
    case 41:
        return !found.horizontalLines && !found.newsShown && !found.unsupportedDrawings
            && !found.otherIndicatorsShown;
    case 42:
        return !found.otherIndicatorsShown && !lsWithoutLines;
    case 43:
        return !found.otherIndicatorsShown;
    default:
        return true;
    }
}
