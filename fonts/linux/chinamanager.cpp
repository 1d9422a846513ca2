/*
 * Fills the table in its constructor: entries use DejaVu Sans or Liberation Mono, while codes
 * without one, such as the main buttons, take WenQuanYi Micro Hei.
 */
#include "fonts/linux/chinamanager.h"

#include "fonts/elementtable_p.h"

namespace font {
namespace Private {
namespace Linux {

ChinaManager::ChinaManager()
    : Manager(Font(QStringLiteral("WenQuanYi Micro Hei"), 10, false))
{
    AddDesignerElements(QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono"), true,
        [this](elementCode code, const QString& family, unsigned long size, bool bold) {
            AddElement(code, family, size, bold);
        });
}

} // namespace Linux
} // namespace Private
} // namespace font
