/*
 * Hands SimSun at size 10 to the base class as the fallback, then registers the shared element
 * rows through AddElement.
 */
#include "fonts/windows/chinamanager.h"

#include "fonts/windows/windowselements_p.h"

namespace font {
namespace Private {
namespace Windows {

ChinaManager::ChinaManager()
    : Manager(Font(QStringLiteral("SimSun"), 10, false))
{
    AddElements([this](elementCode code, const QString& family, unsigned long size, bool bold) {
        AddElement(code, family, size, bold);
    });
}

} // namespace Windows
} // namespace Private
} // namespace font
