/*
 * Gives a web page the same settings from either constructor and turns one particular console
 * message into a signal.
 */
#include "closablewebpage.h"

#include <QWebEngineCertificateError>
#include <QWebEngineSettings>

namespace IdsModule {

// Compared as a whole and case-sensitively, so page scripts must log exactly this text.
const QString ClosableWebPage::m_closeWindowCommand
    = QStringLiteral("This message is sent to indicate that the window is about to close");

ClosableWebPage::ClosableWebPage(QObject* parent)
    : QWebEnginePage(parent)
{
    Setup();
}

ClosableWebPage::ClosableWebPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
    Setup();
}

void ClosableWebPage::Setup()
{
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    connect(this, &QWebEnginePage::certificateError, this,
        [](QWebEngineCertificateError error) { error.rejectCertificate(); });
}

void ClosableWebPage::javaScriptConsoleMessage(
    JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber, const QString& sourceId)
{
    // The base class gets every message first, the close command included.
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceId);
    if (message == m_closeWindowCommand)
        emit windowCloseRequested();
}

} // namespace IdsModule
