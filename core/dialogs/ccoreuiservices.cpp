#include "core/dialogs/ccoreuiservices.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "core/dialogs/cmyconfigdialog.h"
#include "core/host/ccore.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStyleFactory>
#include <QUrl>

#include <cstring>

CCoreUiServices::CCoreUiServices(CCore* core)
    : m_core(core)
{
}

int CCoreUiServices::ShowGlobalHelp(const coreHelpUrl* r)
{
    const QString folder = m_core->GetNameFolderForType(ZqFoldHelp);
    const QString start = folder + QStringLiteral("/index.htm");
    QString path = start;
    if (r) {
        size_t n = 0;
        while (n < 1024 && r->page[n])
            ++n;
        const QString page = QString::fromUtf16(r->page, int(n));
        const QString candidate = folder + QLatin1Char('/') + page;
        if (QFileInfo(candidate).isFile()) {
            // Only pages of the help folder are opened, also through links that lead out.
            const QString root = QDir(folder).canonicalPath();
            const QString real = QFileInfo(candidate).canonicalFilePath();
            if (root.isEmpty() || !real.startsWith(root + QLatin1Char('/'))) {
                m_core->log()->AddMessage(
                    QStringLiteral("Help page refused: ") + page, QStringLiteral("core"), 1, 5);
                return 1;
            }
            path = candidate;
        }
    }
    return OpenBrowser(path) ? 0 : 1;
}

bool CCoreUiServices::OpenBrowser(const QString& page)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

int CCoreUiServices::CreateStyle(QStyle** out)
{
    if (!out)
        return 1;
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (!style)
        return 1;
    *out = style;
    return 0;
}

int CCoreUiServices::ShowDialogConfig()
{
    CMyConfigDialog dialog(m_core->mainWindow(), nullptr, false, Qt::WindowFlags());
    dialog.exec();
    return 0;
}

// The ids the core routes to ReceiveMessage, in numeric order.
const std::vector<unsigned>& CCoreUiServices::Messages()
{
    static const std::vector<unsigned> ids {
        CORE_SHOW_GLOBAL_HELP,
        CORE_CREATE_STYLE,
        CORE_SHOW_DIALOG_CONFIG,
    };
    return ids;
}

int CCoreUiServices::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM, bool* handled)
{
    *handled = true;
    switch (message) {
    case CORE_SHOW_GLOBAL_HELP:
        return ShowGlobalHelp(reinterpret_cast<const coreHelpUrl*>(p1));
    case CORE_CREATE_STYLE:
        return CreateStyle(reinterpret_cast<QStyle**>(p1));
    case CORE_SHOW_DIALOG_CONFIG:
        return ShowDialogConfig();
    default:
        *handled = false;
        return 0;
    }
}
