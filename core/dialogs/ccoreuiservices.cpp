/*
 * Answers the core's user-interface messages by passing each through a message table to its
 * handler. Handlers return 0 for success and 1 for failure. Help pages go to the desktop's
 * browser, after a check that a requested page really lies in the help folder.
 */
#include "core/dialogs/ccoreuiservices.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "common/utf16/fixedutf16.h"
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
    , m_messages({
          MessageTable::On(CORE_SHOW_GLOBAL_HELP, this, &CCoreUiServices::ShowGlobalHelp),
          MessageTable::On(CORE_CREATE_STYLE, this, &CCoreUiServices::CreateStyle),
          MessageTable::On(CORE_SHOW_DIALOG_CONFIG, this, &CCoreUiServices::ShowDialogConfig),
      })
{
}

int CCoreUiServices::ShowGlobalHelp(const coreHelpUrl* r)
{
    const QString folder = m_core->GetNameFolderForType(ZqFoldHelp);
    const QString start = folder + QStringLiteral("/index.htm");
    QString path = start;
    if (r) {
        // The length is given in UTF-16 units, not bytes, so a page name that fills the whole
        // field is still bounded.
        const QString page = Common::FixedUtf16Text(r->page, sizeof(r->page) / sizeof(char16_t));
        const QString candidate = folder + QLatin1Char('/') + page;
        // A page that is not an existing file is no error: the start page is opened instead.
        if (QFileInfo(candidate).isFile()) {
            // Only pages of the help folder are opened, also through links that lead out.
            const QString root = QDir(folder).canonicalPath();
            const QString real = QFileInfo(candidate).canonicalFilePath();
            // The canonical paths have links and ".." resolved, and root is empty when the folder
            // does not exist. The added slash keeps siblings out: with root /a/help,
            // /a/help2/x.htm does not match.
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
    // The factory returns null for an unknown style; otherwise the new style belongs to the
    // caller.
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (!style)
        return 1;
    *out = style;
    return 0;
}

int CCoreUiServices::ShowDialogConfig()
{
    CMyConfigDialog dialog(m_core->mainWindow(), nullptr, false, Qt::WindowFlags());
    // exec() makes the dialog modal although the constructor was given false, and returns only
    // once it is closed.
    dialog.exec();
    return 0;
}

int CCoreUiServices::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled)
{
    return m_messages.Answer(message, p1, p2, handled);
}
