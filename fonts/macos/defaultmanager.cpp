/*
 * Fills the table in its constructor: fixed-pitch rows become Courier New, the others Lucida
 * Grande, which also serves codes without a row, at 10 pixels.
 */
#include "fonts/macos/defaultmanager.h"

#include "fonts/elementtable_p.h"

namespace font {
namespace Private {
namespace MacOS {

DefaultManager::DefaultManager()
    : Manager(Font(QStringLiteral("Lucida Grande"), 10, false))
{
    AddDesignerElements(QStringLiteral("Lucida Grande"), QStringLiteral("Courier New"), false,
        [this](elementCode code, const QString& family, unsigned long size, bool bold) {
            AddElement(code, family, size, bold);
        });
}

} // namespace MacOS
} // namespace Private
} // namespace font
