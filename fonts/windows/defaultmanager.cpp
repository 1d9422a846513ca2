/*
 * Hands Segoe UI at size 10 to the base class, then registers the same shared rows as the Chinese
 * table does.
 */
#include "fonts/windows/defaultmanager.h"

#include "fonts/windows/windowselements_p.h"

namespace font {
namespace Private {
namespace Windows {

DefaultManager::DefaultManager()
    : Manager(Font(QStringLiteral("Segoe UI"), 10, false))
{
    AddElements([this](elementCode code, const QString& family, unsigned long size, bool bold) {
        AddElement(code, family, size, bold);
    });
}

} // namespace Windows
} // namespace Private
} // namespace font
