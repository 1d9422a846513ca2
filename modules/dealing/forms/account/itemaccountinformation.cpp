/*
 * Stores the three texts of a row, which stay unchanged for its whole life.
 */
#include "modules/dealing/forms/account/itemaccountinformation.h"

namespace Gui {

ItemAccountInformation::ItemAccountInformation(
    const QString& name, const QString& value, const QString& toolTip)
    : m_name(name)
    , m_value(value)
    , m_toolTip(toolTip)
{
}

} // namespace Gui
