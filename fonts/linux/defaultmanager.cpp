/*
 * Fills the table in its constructor from the designers' rows; the lambda lets the free template
 * reach the protected AddElement, and the fallback shares the proportional family.
 */
#include "fonts/linux/defaultmanager.h"

#include "fonts/elementtable_p.h"

namespace font {
namespace Private {
namespace Linux {

DefaultManager::DefaultManager()
    : Manager(Font(QStringLiteral("DejaVu Sans"), 10, false))
{
    AddDesignerElements(QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono"), false,
        [this](elementCode code, const QString& family, unsigned long size, bool bold) {
            AddElement(code, family, size, bold);
        });
}

} // namespace Linux
} // namespace Private
} // namespace font
