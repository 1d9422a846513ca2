/*
 * Puts one link's stored status into words, looking up the translated parts on every call and
 * adding the link's own text where it is connected.
 */
#include "modules/shell/statusbar/componentconnectionstatusinfo.h"

#include "framework/module/cmodule.h"

namespace Gui {

namespace {

QString Tr(const char* key)
{
    // Without a module the key itself becomes the text.
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

} // namespace

ComponentConnectionStatusInfo::ComponentConnectionStatusInfo(
    ConnectionStatus status, ConnectionStatusImportance importance, const QString& text)
    : m_status(status)
    , m_importance(importance)
    , m_text(text)
{
}

QString ComponentConnectionStatusInfo::GetStatusDescription() const
{
    switch (m_status) {
    case Disconnected:
        return Tr("ma0280");
    // Status 1 or 2 with the text "A" gives "A", a space and the translation of ma0290.
    case PartiallyConnected:
    case Connected:
        return m_text + QLatin1Char(' ') + Tr("ma0290");
    case InactiveConnected:
        return Tr("ma0281");
    default:
        return m_text;
    }
}

} // namespace Gui
