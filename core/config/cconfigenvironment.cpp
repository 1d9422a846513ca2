/*
 * Passes the configuration code's requests to the global core object and answers with a fallback
 * when there is none; only the name check works without it.
 */
#include "core/config/cconfigenvironment.h"

#include "core/host/ccore.h"

QString CConfigEnvironment::Folder(ZQ_FOLDERS kind)
{
    return lpDataCore ? lpDataCore->GetNameFolderForType(kind) : QString();
}

void CConfigEnvironment::ReportError(const QString& text)
{
    if (lpDataCore)
        lpDataCore->AddMessageFile(text, 1, 5);
}

int CConfigEnvironment::GMFileVersion()
{
    return lpDataCore ? lpDataCore->gameMode().GetGMFileVersion() : -1;
}

bool CConfigEnvironment::IsPlainName(const QString& name)
{
    // Two dots are refused anywhere, so "a..b" fails as well as a real parent step.
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}
