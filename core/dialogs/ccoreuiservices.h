#pragma once

#include "api/zqtypes.h"

#include <QString>
#include <vector>

class CCore;
class QStyle;
struct coreHelpUrl;

// The core's small user-interface services: help pages (3127), a widget style (3206) and the
// configurations dialog (5511).
class CCoreUiServices
{
public:
    explicit CCoreUiServices(CCore* core);

    // 0 when a page was handed to the desktop; 1 when the page leaves the help folder or
    // nothing could open it.
    int ShowGlobalHelp(const coreHelpUrl* page);
    bool OpenBrowser(const QString& page);
    int CreateStyle(QStyle** out);
    // Runs the configurations dialog modally over the main window.
    int ShowDialogConfig();

    // The message ids the core routes to ReceiveMessage.
    static const std::vector<unsigned>& Messages();
    // Answers the messages above; handled is false for any other message.
    int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);

private:
    CCore* m_core;
};
