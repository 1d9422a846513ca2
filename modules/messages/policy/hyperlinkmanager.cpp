/*
 * Decides what a link does by testing it in a fixed order: list window, level switch, then web or
 * mail address. The first match settles the answer, and an action left empty makes it false.
 */
#include "modules/messages/policy/hyperlinkmanager.h"

#include "framework/module/cmodule.h"

#include <QUrl>

namespace MessageStorageModule {

namespace {
void LogRefused(const QString& text)
{
    if (CModule* module = GetModule())
        module->ShowLogInfo(LogTypeInfo, LogLevel4, QStringLiteral("Message link not opened: ") + text);
}
} // namespace

HyperLinkManager::HyperLinkManager(Actions actions)
    : m_actions(std::move(actions))
{
}

bool HyperLinkManager::OpenUrl(const QString& link) const
{
    // The text, not a parsed address: a level link written with spaces is no valid address.
    QString text = link;
    if (text.contains(QLatin1String("open-message-list-window"), Qt::CaseInsensitive))
        return m_actions.showMessageList && m_actions.showMessageList();
    text.remove(QLatin1Char(' '));
    if (text.contains(QLatin1String("command://SwitchLevel"), Qt::CaseInsensitive)) {
        const int at = text.indexOf(QLatin1String("SwitchLevel"), 0, Qt::CaseInsensitive);
        bool number = false;
        const int level = text.mid(at + int(qstrlen("SwitchLevel"))).toInt(&number, 10);
        // Text such as "12x" is no number, and a switch to the current level answers false without
        // a call.
        if (!number || !m_actions.currentLevel || level == m_actions.currentLevel()
            || !m_actions.switchToLevel)
            return false;
        m_actions.switchToLevel(level);
        return true;
    }
    // Only web and mail links leave the terminal.
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")
            && scheme != QLatin1String("mailto"))) {
        LogRefused(text);
        return false;
    }
    return m_actions.openBrowser && m_actions.openBrowser(url);
}

} // namespace MessageStorageModule
