/*
 * Fills the table in its constructor, over a SimSun fallback.
 */
#include "fonts/macos/chinamanager.h"

#include "fonts/elementtable_p.h"

namespace font {
namespace Private {
namespace MacOS {

ChinaManager::ChinaManager()
    : Manager(Font(QStringLiteral("SimSun"), 10, false))
{
    // The 21-pixel hint title goes in first, so the designers' later row cannot replace it.
    AddDesignerElements(QStringLiteral("Lucida Grande"), QStringLiteral("Courier New"), true,
        [this](elementCode code, const QString& family, unsigned long size, bool bold) {
            AddElement(code, family, size, bold);
        });
}

} // namespace MacOS
} // namespace Private
} // namespace font
